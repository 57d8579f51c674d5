#include "widgets/TintBox.h"

#include <QPainter>
#include <QVBoxLayout>

TintBox::TintBox(const QColor& tint, int padding, QWidget* parent)
    : QWidget(parent), m_tint(tint), m_content(new QVBoxLayout(this)) {
    m_content->setContentsMargins(padding, padding, padding, padding);
}

void TintBox::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), m_tint);
}
