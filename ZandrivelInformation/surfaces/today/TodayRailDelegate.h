#pragma once

#include <QHash>
#include <QStyledItemDelegate>

// Paints one rail row: its number ("01"), the signal's strata, its title on at most two lines, and the
// badge ("已看过", "更" or "新"). Rows are as high as their title needs; each is followed by the gap to the
// next one (rowGap), which belongs to the row, so the list needs no spacing of its own.
class TodayRailDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int rowGap = 6;

    // The width every row is laid out at: the list's own width.
    void setRowWidth(int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The number as shown: two digits below 100, all digits from there.
    static QString numberText(int position);
    static QString badgeText(const QModelIndex& index);

private:
    struct Layout {
        QRectF number;
        QRectF strata;
        QRectF title;
        QRectF badge;
    };
    Layout layout(const QRect& rowRect, const QModelIndex& index) const;
    int titleLines(const QString& title, qreal width) const;

    int m_rowWidth = 0;
    // Lines of each title at the current width; the rail's titles are measured once.
    mutable QHash<QString, int> m_lines;
};
