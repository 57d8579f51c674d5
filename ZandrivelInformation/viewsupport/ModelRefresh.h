#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

// How a surface or a sheet follows the model. One model operation emits several change signals in a row
// (a keep: canUndo, receipt, workspace, canUndo); the view redraws once, on the next turn of the event loop,
// and only while it is visible. A hidden view only notes that it went stale and redraws when it is shown
// again, before its first paint.
class ModelRefresh : public QObject {
    Q_OBJECT

public:
    // `refresh` redraws `view` from the model. The view starts stale, so it is first drawn when first shown
    // (or flushed): a surface built but never shown computes nothing.
    ModelRefresh(QWidget& view, std::function<void()> refresh);

    // Each signal of `sender` listed marks the view stale.
    template <typename Sender, typename... Signals> void follow(const Sender* sender, Signals... changes) {
        (connect(sender, changes, this, &ModelRefresh::markStale), ...);
    }

    // The view has changed on its own (a filter, a toggle) and wants one more redraw.
    void markStale();
    // Redraws now if anything is pending; tests and the view's own handlers use it to skip the wait.
    void flush();

    bool isStale() const { return m_stale; }
    int refreshCount() const { return m_refreshCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    void refreshNow();

    QWidget& m_view;
    std::function<void()> m_refresh;
    bool m_stale = true;
    bool m_scheduled = false;
    int m_refreshCount = 0;
};
