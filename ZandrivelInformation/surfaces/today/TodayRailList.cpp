#include "surfaces/today/TodayRailList.h"

#include "surfaces/today/TodayRailDelegate.h"
#include "surfaces/today/TodayRailModel.h"

#include <QKeyEvent>

TodayRailList::TodayRailList(TodayRailModel* rows, QWidget* parent)
    : QListView(parent), m_delegate(new TodayRailDelegate(this)) {
    setModel(rows);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(false);
    setUniformItemSizes(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT rowChosen(index.row());
    });
}

void TodayRailList::layOutRows() {
    m_delegate->setRowWidth(viewport()->width() > 0 ? viewport()->width() : width());
    doItemsLayout();
    updateGeometries();
}

QRect TodayRailList::rowRect(int row) const {
    return visualRect(model()->index(row, 0));
}

int TodayRailList::contentHeight() const {
    // The last row's gap to a next row is not part of the list.
    const int height = contentsSize().height();
    return model()->rowCount() > 0 ? std::max(0, height - TodayRailDelegate::rowGap) : 0;
}

QSize TodayRailList::sizeHint() const {
    return {0, m_contentHeight};
}

QSize TodayRailList::minimumSizeHint() const {
    return sizeHint();
}

void TodayRailList::updateGeometries() {
    QListView::updateGeometries();
    const int height = contentHeight();
    if (height != m_contentHeight) {
        m_contentHeight = height;
        updateGeometry();
    }
}

void TodayRailList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    m_delegate->setRowWidth(viewport()->width());
    // The titles wrap at the new width.
    scheduleDelayedItemsLayout();
}

void TodayRailList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid()) {
            Q_EMIT rowChosen(currentIndex().row());
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

// The rail around the list scrolls; the list itself has nothing to scroll.
void TodayRailList::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void TodayRailList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (current.isValid() && hasFocus())
        Q_EMIT rowFocused(visualRect(current));
}
