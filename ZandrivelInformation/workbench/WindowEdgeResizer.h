#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Lets a window without the system's frame be resized from its edges and corners: near an edge the
// pointer shows the resize cursor, and a press there hands the drag to the window system, or, where
// the window system cannot take it, resizes the window itself (never below its minimum size).
class WindowEdgeResizer : public QObject {
    Q_OBJECT

public:
    explicit WindowEdgeResizer(QWidget* window);

    static constexpr int grip = 6;
    // The edges under a position in window coordinates, or none.
    static Qt::Edges edgesAt(QPoint position, QSize windowSize);
    // The geometry after dragging the given edges of start by travelled, kept at least minimum large.
    static QRect resized(const QRect& start, Qt::Edges edges, QPoint travelled, QSize minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCursorFor(Qt::Edges edges);
    bool startResize(Qt::Edges edges, QPoint globalPosition);

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_watched;
    bool m_cursorOverridden = false;
    // A resize that the window system did not take: the dragged edges and where the drag began.
    Qt::Edges m_dragEdges;
    QPoint m_dragStart;
    QRect m_startGeometry;
};
