#include "surfaces/today/BaselineRow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

BaselineRow::BaselineRow(Part leading, Part trailing, Placement placement, int leadingWidth, int spacing,
                         QWidget* parent)
    : QWidget(parent), m_leading(std::move(leading)), m_trailing(std::move(trailing)), m_placement(placement),
      m_leadingWidth(leadingWidth), m_spacing(spacing) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateAccessibleName();
}

void BaselineRow::setLeadingText(const QString& text) {
    if (m_leading.text == text)
        return;
    m_leading.text = text;
    updateAccessibleName();
    updateGeometry();
    update();
}

void BaselineRow::setTrailingText(const QString& text) {
    if (m_trailing.text == text)
        return;
    m_trailing.text = text;
    updateAccessibleName();
    update();
}

void BaselineRow::updateAccessibleName() {
    setAccessibleName(m_leading.text + u' ' + m_trailing.text);
}

qreal BaselineRow::ascent() const {
    return std::max(QFontMetricsF(m_leading.font).ascent(), QFontMetricsF(m_trailing.font).ascent());
}

QSize BaselineRow::sizeHint() const {
    const QFontMetricsF leading(m_leading.font);
    const QFontMetricsF trailing(m_trailing.font);
    const qreal descent = std::max(leading.descent(), trailing.descent());
    const qreal leadingWidth =
        m_leadingWidth > 0 ? m_leadingWidth : leading.horizontalAdvance(m_leading.text);
    return {int(std::ceil(leadingWidth + m_spacing + trailing.horizontalAdvance(m_trailing.text))),
            int(std::ceil(ascent() + descent))};
}

void BaselineRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetricsF leading(m_leading.font);
    const QFontMetricsF trailing(m_trailing.font);
    const qreal baseline = ascent();
    const qreal leadingAdvance = leading.horizontalAdvance(m_leading.text);
    const qreal leadingWidth = m_leadingWidth > 0 ? m_leadingWidth : leadingAdvance;

    painter.setFont(m_leading.font);
    painter.setPen(m_leading.tone(palette()));
    painter.drawText(QPointF(leadingWidth - leadingAdvance, baseline), m_leading.text);

    painter.setFont(m_trailing.font);
    painter.setPen(m_trailing.tone(palette()));
    const qreal trailingAdvance = trailing.horizontalAdvance(m_trailing.text);
    const qreal x =
        m_placement == Placement::afterLeading ? leadingWidth + m_spacing : width() - trailingAdvance;
    painter.drawText(QPointF(x, baseline), m_trailing.text);
}
