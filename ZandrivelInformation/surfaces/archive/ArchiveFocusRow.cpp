#include "surfaces/archive/ArchiveFocusRow.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"
#include "platform/WrappedText.h"
#include "surfaces/archive/ArchiveSignalLabels.h"
#include "widgets/CardOutline.h"
#include "widgets/SignalStrataView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr qreal padding = 12;
constexpr qreal numberColumn = 22;
constexpr qreal gap = 12;
constexpr qreal strataSide = 30;
constexpr qreal chevronSide = 9;
constexpr qreal lineGap = 2;

QFont numberFont() {
    return InformationTextStyle::monospaced(10, QFont::Bold);
}
WrappedText::Style titleStyle() {
    return {InformationTextStyle::system(13, QFont::DemiBold), 0, 2};
}
QFont laneFont() {
    return InformationTextStyle::system(10);
}

} // namespace

ArchiveFocusRow::ArchiveFocusRow(const InformationSignal& signal, int number, const QString& monthDay,
                                 QWidget* parent)
    : QAbstractButton(parent), m_signal(signal), m_number(number),
      m_laneAndKind(ArchiveSignalLabels::laneAndKind(signal)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("查看%1精选：%2").arg(monthDay, signal.title));
}

QString ArchiveFocusRow::numberText() const {
    return QString::asprintf("%02d", m_number);
}

qreal ArchiveFocusRow::textWidth(int width) const {
    return std::max<qreal>(width - 2 * padding - numberColumn - strataSide - chevronSide - 3 * gap, 1);
}

int ArchiveFocusRow::heightForWidth(int width) const {
    return m_heights.height(width, [this](int w) { return measuredHeight(w); });
}

int ArchiveFocusRow::measuredHeight(int width) const {
    const qreal text = WrappedText::height(titleStyle(), m_signal.title, textWidth(width)) + lineGap +
                       QFontMetricsF(laneFont()).height();
    return int(std::ceil(2 * padding + std::max(strataSide, text)));
}

QSize ArchiveFocusRow::sizeHint() const {
    const int width = std::max(this->width(), 480);
    return {width, heightForWidth(width)};
}

QSize ArchiveFocusRow::minimumSizeHint() const {
    return {160, heightForWidth(4000)};
}

void ArchiveFocusRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QRectF bounds = rect();
    painter.fillPath(ContinuousShape::roundedRect(bounds, 13), card(colours));
    if (isDown())
        painter.fillPath(ContinuousShape::roundedRect(bounds, 13), withOpacity(secondary(colours), 0.06));

    const qreal middle = bounds.height() / 2;
    const QFontMetricsF number(numberFont());
    painter.setFont(numberFont());
    painter.setPen(tertiary(colours));
    painter.drawText(QPointF(padding, middle - number.height() / 2 + number.ascent()), numberText());

    const qreal strataLeft = padding + numberColumn + gap;
    SignalStrataView::paint(painter, QRectF(strataLeft, middle - strataSide / 2, strataSide, strataSide),
                            m_signal.id, m_signal.lane);

    const qreal textLeft = strataLeft + strataSide + gap;
    const qreal width = textWidth(this->width());
    const QFontMetricsF lane(laneFont());
    const qreal titleHeight = WrappedText::height(titleStyle(), m_signal.title, width);
    const qreal textTop = middle - (titleHeight + lineGap + lane.height()) / 2;
    WrappedText::paint(painter, titleStyle(), m_signal.title, QPointF(textLeft, textTop), width,
                       primary(colours));
    painter.setFont(laneFont());
    painter.setPen(tertiary(colours));
    painter.drawText(QPointF(textLeft, textTop + titleHeight + lineGap + lane.ascent()),
                     lane.elidedText(m_laneAndKind, Qt::ElideRight, width));

    SymbolPainter::paint(
        painter, u"chevron.right",
        QRectF(bounds.width() - padding - chevronSide, middle - chevronSide / 2, chevronSide, chevronSide),
        tertiary(colours), SymbolPainter::weightFor(QFont::DemiBold));
    CardOutline::paint(painter, bounds, 13, 0.15, colours);
    if (hasFocus())
        painter.strokePath(ContinuousShape::roundedRect(bounds.adjusted(1, 1, -1, -1), 12),
                           QPen(withOpacity(citrine(), 0.8), 2));
}
