#include "widgets/RoundedPanel.h"

#include "platform/ContinuousShape.h"

#include <QPainter>

RoundedPanel::RoundedPanel(InformationTheme::Tone fill, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_cornerRadius(cornerRadius) {}

void RoundedPanel::setOutline(InformationTheme::Tone outline) {
    m_outline = std::move(outline);
    update();
}

void RoundedPanel::setLeadingBar(InformationTheme::Tone bar, qreal width) {
    m_bar = std::move(bar);
    m_barWidth = width;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QPainterPath shape =
        m_cornerRadius > 0 ? ContinuousShape::roundedRect(bounds, m_cornerRadius) : [&] {
            QPainterPath path;
            path.addRect(bounds);
            return path;
        }();
    painter.fillPath(shape, m_fill(palette()));
    if (m_bar && m_barWidth > 0) {
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(QRectF(0, 0, m_barWidth, bounds.height()), m_bar(palette()));
        painter.restore();
    }
    if (m_outline) {
        const QRectF rim = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.strokePath(ContinuousShape::roundedRect(rim, std::max<qreal>(m_cornerRadius - 0.5, 0)),
                           QPen(m_outline(palette()), 1.0));
    }
}
