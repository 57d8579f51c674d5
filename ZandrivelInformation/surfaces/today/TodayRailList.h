#pragma once

#include <QListView>

class TodayRailDelegate;
class TodayRailModel;

// The rail's rows as a list that is as tall as its rows and scrolls with the rail around it: it paints only
// the rows in view, and reports a row chosen by a click, Return or the space bar.
class TodayRailList : public QListView {
    Q_OBJECT

public:
    explicit TodayRailList(TodayRailModel* rows, QWidget* parent = nullptr);

    // Lays the rows out now, so the list's height is right before the next paint.
    void layOutRows();
    QRect rowRect(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void rowChosen(int row);
    // The keyboard moved to a row; the rail scrolls to show it.
    void rowFocused(const QRect& rectInList);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int contentHeight() const;

    TodayRailDelegate* m_delegate;
    int m_contentHeight = 0;
};
