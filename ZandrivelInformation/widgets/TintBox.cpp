#include "widgets/TintBox.h"

#include "platform/ContinuousShape.h"

#include <QPainter>
#include <QVBoxLayout>

TintBox::TintBox(const QColor& tint, int padding, QWidget* parent)
    : QWidget(parent), m_tint(tint), m_content(new QVBoxLayout(this)) {
    m_content->setContentsMargins(padding, padding, padding, padding);
}

void TintBox::setRim(qreal cornerRadius, const QColor& rim) {
    m_cornerRadius = cornerRadius;
    m_rim = rim;
    update();
}

void TintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_cornerRadius <= 0) {
        painter.fillRect(rect(), m_tint);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::roundedRect(rect(), m_cornerRadius), m_tint);
    const QRectF rim = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.strokePath(ContinuousShape::roundedRect(rim, m_cornerRadius - 0.5), QPen(m_rim, 1.0));
}
