#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Lets a window without the system's frame be resized from its edges and corners: near an edge the
// pointer shows the resize cursor, and a press there hands the drag to the window system.
class WindowEdgeResizer : public QObject {
    Q_OBJECT

public:
    explicit WindowEdgeResizer(QWidget* window);

    static constexpr int grip = 6;
    // The edges under a position in window coordinates, or none.
    static Qt::Edges edgesAt(QPoint position, QSize windowSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCursorFor(Qt::Edges edges);

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_watched;
    bool m_cursorOverridden = false;
};
