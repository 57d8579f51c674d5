#include "surfaces/today/TodayRailDelegate.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "records/InformationLane.h"
#include "records/InformationSignalKind.h"
#include "surfaces/today/TodayRailModel.h"
#include "widgets/SignalStrataView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

using namespace InformationTheme;

namespace {

constexpr int verticalPadding = 5;
constexpr int horizontalPadding = 6;
constexpr int spacing = 8;
constexpr int numberWidth = 20;
constexpr int strataSide = 16;
constexpr int maximumTitleLines = 2;

QFont numberFont() {
    return InformationTextStyle::monospaced(9, QFont::Bold);
}

QFont titleFont() {
    return InformationTextStyle::system(11);
}

QFont badgeFont(bool seen) {
    return InformationTextStyle::system(8, seen ? QFont::DemiBold : QFont::Bold);
}

QColor badgeColour(const QModelIndex& index, const QPalette& palette) {
    if (index.data(TodayRailModel::SeenRole).toBool())
        return tertiary(palette);
    return InformationSignalKind(index.data(TodayRailModel::KindRole).toInt()) ==
                   InformationSignalKind::update
               ? agateStrong()
               : malachite();
}

// The title wrapped to the width, its second line cut with an ellipsis when more would follow.
void drawTitle(QPainter& painter, const QString& title, const QRectF& box) {
    const QFont font = titleFont();
    QTextLayout text(title, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);
    text.beginLayout();
    QList<QTextLine> lines;
    qreal y = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.append(line);
        if (lines.size() == maximumTitleLines)
            break;
    }
    text.endLayout();
    const qreal top = box.top() + (box.height() - y) / 2;
    const bool cut = !lines.isEmpty() && lines.last().textStart() + lines.last().textLength() < title.size();
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QTextLine& line = lines[at];
        if (cut && at == lines.size() - 1) {
            const QFontMetricsF metrics(font);
            const QString rest = metrics.elidedText(title.mid(line.textStart()), Qt::ElideRight, box.width());
            painter.drawText(QPointF(box.left(), top + line.y() + line.ascent()), rest);
        } else {
            line.draw(&painter, QPointF(box.left(), top));
        }
    }
}

} // namespace

void TodayRailDelegate::setRowWidth(int width) {
    if (m_rowWidth == width)
        return;
    m_rowWidth = width;
    m_lines.clear();
}

QString TodayRailDelegate::numberText(int position) {
    return QString::asprintf("%02d", position);
}

QString TodayRailDelegate::badgeText(const QModelIndex& index) {
    if (index.data(TodayRailModel::SeenRole).toBool())
        return QStringLiteral("已看过");
    return InformationSignalKind(index.data(TodayRailModel::KindRole).toInt()) ==
                   InformationSignalKind::update
               ? QStringLiteral("更")
               : QStringLiteral("新");
}

// A title that fits the width on one line takes one line; any longer one wraps, and shows at most two.
int TodayRailDelegate::titleLines(const QString& title, qreal width) const {
    const auto found = m_lines.constFind(title);
    if (found != m_lines.constEnd())
        return *found;
    const int lines = QFontMetricsF(titleFont()).horizontalAdvance(title) <= width ? 1 : maximumTitleLines;
    m_lines.insert(title, lines);
    return lines;
}

TodayRailDelegate::Layout TodayRailDelegate::layout(const QRect& rowRect, const QModelIndex& index) const {
    const QRectF content = QRectF(rowRect).adjusted(horizontalPadding, verticalPadding, -horizontalPadding,
                                                    -verticalPadding - rowGap);
    const bool seen = index.data(TodayRailModel::SeenRole).toBool();
    const qreal badgeWidth = std::ceil(QFontMetricsF(badgeFont(seen)).horizontalAdvance(badgeText(index)));
    Layout parts;
    qreal x = content.left();
    parts.number = QRectF(x, content.top(), numberWidth, content.height());
    x += numberWidth + spacing;
    parts.strata = QRectF(x, content.center().y() - strataSide / 2.0, strataSide, strataSide);
    x += strataSide + spacing;
    parts.badge = QRectF(content.right() - badgeWidth, content.top(), badgeWidth, content.height());
    parts.title =
        QRectF(x, content.top(), std::max<qreal>(0, parts.badge.left() - spacing - x), content.height());
    return parts;
}

QSize TodayRailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = m_rowWidth > 0 ? m_rowWidth : option.rect.width();
    const Layout parts = layout(QRect(0, 0, width, 0), index);
    const int lines = titleLines(index.data(Qt::DisplayRole).toString(), parts.title.width());
    const qreal titleHeight = lines * QFontMetricsF(titleFont()).height();
    return {width, int(std::ceil(std::max<qreal>(titleHeight, strataSide))) + 2 * verticalPadding + rowGap};
}

void TodayRailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const Layout parts = layout(option.rect, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setFont(numberFont());
    painter->setPen(tertiary(palette));
    painter->drawText(parts.number, Qt::AlignLeft | Qt::AlignVCenter, numberText(index.row() + 1));

    SignalStrataView::paint(*painter, parts.strata, index.data(TodayRailModel::SignalIdRole).toString(),
                            InformationLane(index.data(TodayRailModel::LaneRole).toInt()));

    painter->setPen(primary(palette));
    drawTitle(*painter, index.data(Qt::DisplayRole).toString(), parts.title);

    const bool seen = index.data(TodayRailModel::SeenRole).toBool();
    painter->setFont(badgeFont(seen));
    painter->setPen(badgeColour(index, palette));
    painter->drawText(parts.badge, Qt::AlignRight | Qt::AlignVCenter, badgeText(index));

    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(withOpacity(palette.color(QPalette::Highlight), 0.8), 2.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1 - rowGap), 6, 6);
    }
    painter->restore();
}
