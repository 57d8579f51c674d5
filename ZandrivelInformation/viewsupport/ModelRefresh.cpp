#include "viewsupport/ModelRefresh.h"

#include <QEvent>
#include <QTimer>

ModelRefresh::ModelRefresh(QWidget& view, std::function<void()> refresh)
    : QObject(&view), m_view(view), m_refresh(std::move(refresh)) {
    view.installEventFilter(this);
}

void ModelRefresh::markStale() {
    m_stale = true;
    if (m_view.isVisible())
        schedule();
}

void ModelRefresh::flush() {
    if (m_stale)
        refreshNow();
}

void ModelRefresh::schedule() {
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        // Hidden since it was scheduled: the show event will redraw it.
        if (m_stale && m_view.isVisible())
            refreshNow();
    });
}

void ModelRefresh::refreshNow() {
    m_stale = false;
    ++m_refreshCount;
    m_refresh();
}

// The show event comes before the first paint, so a view that went stale while hidden never shows old
// content.
bool ModelRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Show && m_stale)
        refreshNow();
    return QObject::eventFilter(watched, event);
}
