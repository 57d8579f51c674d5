#include "cards/kept/KeptRowFrame.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"
#include "widgets/CardOutline.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr qreal cornerRadius = 15;

} // namespace

KeptRowFrame::KeptRowFrame(QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this)) {
    m_row->setContentsMargins(20, 20, 20, 20);
    m_row->setSpacing(24);
}

void KeptRowFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::roundedRect(rect(), cornerRadius), InformationTheme::card(palette()));
    CardOutline::paint(painter, rect(), cornerRadius, 0.16, palette());
}
