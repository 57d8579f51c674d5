#include "surfaces/weekly/WeeklyFocusLine.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/WrappedText.h"
#include "widgets/SignalStrataView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr qreal verticalPadding = 2;
constexpr qreal side = 26;
constexpr qreal gap = 10;
constexpr qreal lineGap = 2;

WrappedText::Style titleStyle() {
    return {InformationTextStyle::system(12, QFont::Medium), 0, 2};
}
QFont laneFont() {
    return InformationTextStyle::system(10);
}
QFont placeholderFont() {
    return InformationTextStyle::system(11);
}

} // namespace

WeeklyFocusLine::WeeklyFocusLine(const QString& id, const std::optional<InformationSignal>& signal,
                                 QWidget* parent)
    : QWidget(parent), m_id(id), m_signal(signal) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_signal ? m_signal->title + u"，"_qs + displayName(m_signal->lane) : text());
}

QString WeeklyFocusLine::text() const {
    return m_signal ? m_signal->title : QStringLiteral("已归档条目（%1）").arg(m_id);
}

int WeeklyFocusLine::heightForWidth(int width) const {
    return m_heights.height(width, [this](int w) { return measuredHeight(w); });
}

int WeeklyFocusLine::measuredHeight(int width) const {
    qreal content = side;
    if (m_signal) {
        content = std::max(content, WrappedText::height(titleStyle(), m_signal->title, width - side - gap) +
                                        lineGap + QFontMetricsF(laneFont()).height());
    }
    return int(std::ceil(content + 2 * verticalPadding));
}

QSize WeeklyFocusLine::sizeHint() const {
    const int width = std::max(this->width(), 400);
    return {width, heightForWidth(width)};
}

QSize WeeklyFocusLine::minimumSizeHint() const {
    return {120, heightForWidth(4000)};
}

void WeeklyFocusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const qreal textLeft = side + gap;
    const qreal textWidth = std::max<qreal>(width() - textLeft, 1);
    if (!m_signal) {
        // Centred on the square.
        const qreal top = (height() - side) / 2;
        painter.fillPath(ContinuousShape::roundedRect(QRectF(0, top, side, side), 5),
                         withOpacity(secondary(colours), 0.15));
        const QFontMetricsF metrics(placeholderFont());
        painter.setFont(placeholderFont());
        painter.setPen(tertiary(colours));
        painter.drawText(QPointF(textLeft, height() / 2.0 - metrics.height() / 2 + metrics.ascent()),
                         metrics.elidedText(text(), Qt::ElideRight, textWidth));
        return;
    }
    // Aligned at the top.
    SignalStrataView::paint(painter, QRectF(0, verticalPadding, side, side), m_signal->id, m_signal->lane);
    const qreal titleHeight =
        WrappedText::paint(painter, titleStyle(), m_signal->title, QPointF(textLeft, verticalPadding),
                           textWidth, primary(colours));
    const QFontMetricsF lane(laneFont());
    painter.setFont(laneFont());
    painter.setPen(tertiary(colours));
    painter.drawText(QPointF(textLeft, verticalPadding + titleHeight + lineGap + lane.ascent()),
                     displayName(m_signal->lane));
}
