#include "workbench/WindowEdgeResizer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

WindowEdgeResizer::WindowEdgeResizer(QWidget* window) : QObject(window), m_window(window) {
    // The platform window exists only once the widget is shown; watch for it.
    window->installEventFilter(this);
}

Qt::Edges WindowEdgeResizer::edgesAt(QPoint position, QSize windowSize) {
    Qt::Edges edges;
    if (position.x() < grip)
        edges |= Qt::LeftEdge;
    if (position.x() >= windowSize.width() - grip)
        edges |= Qt::RightEdge;
    if (position.y() < grip)
        edges |= Qt::TopEdge;
    if (position.y() >= windowSize.height() - grip)
        edges |= Qt::BottomEdge;
    return edges;
}

QRect WindowEdgeResizer::resized(const QRect& start, Qt::Edges edges, QPoint travelled, QSize minimum) {
    QRect geometry = start;
    if (edges & Qt::LeftEdge)
        geometry.setLeft(std::min(start.left() + travelled.x(), start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        geometry.setRight(std::max(start.right() + travelled.x(), start.left() - 1 + minimum.width()));
    if (edges & Qt::TopEdge)
        geometry.setTop(std::min(start.top() + travelled.y(), start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        geometry.setBottom(std::max(start.bottom() + travelled.y(), start.top() - 1 + minimum.height()));
    return geometry;
}

void WindowEdgeResizer::showCursorFor(Qt::Edges edges) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        shape = Qt::SizeFDiagCursor;
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        shape = Qt::SizeHorCursor;
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        shape = Qt::SizeVerCursor;

    if (edges && !m_cursorOverridden) {
        QGuiApplication::setOverrideCursor(shape);
        m_cursorOverridden = true;
    } else if (edges) {
        QGuiApplication::changeOverrideCursor(shape);
    } else if (m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

bool WindowEdgeResizer::startResize(Qt::Edges edges, QPoint globalPosition) {
    showCursorFor({});
    if (m_window->windowHandle()->startSystemResize(edges))
        return true;
    // Our own drag keeps the resize cursor until the button comes up.
    showCursorFor(edges);
    m_dragEdges = edges;
    m_dragStart = globalPosition;
    m_startGeometry = m_window->geometry();
    return true;
}

bool WindowEdgeResizer::eventFilter(QObject* watched, QEvent* event) {
    if (!m_window)
        return false;
    if (watched == m_window) {
        if (event->type() == QEvent::Show && m_window->windowHandle() &&
            m_watched != m_window->windowHandle()) {
            m_watched = m_window->windowHandle();
            m_watched->installEventFilter(this);
        }
        return false;
    }
    if (watched != m_watched)
        return false;
    const bool resizable = !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragEdges && (mouse->buttons() & Qt::LeftButton)) {
            const QSize minimum = m_window->minimumSize().expandedTo(m_window->minimumSizeHint());
            m_window->setGeometry(resized(m_startGeometry, m_dragEdges,
                                          mouse->globalPosition().toPoint() - m_dragStart, minimum));
            return true;
        }
        // The button came up where we could not see it.
        m_dragEdges = {};
        if (mouse->buttons() == Qt::NoButton)
            showCursorFor(resizable ? edgesAt(mouse->position().toPoint(), m_window->size()) : Qt::Edges());
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->position().toPoint(), m_window->size());
        if (resizable && edges && mouse->button() == Qt::LeftButton)
            return startResize(edges, mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragEdges && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dragEdges = {};
            showCursorFor({});
            return true;
        }
        break;
    case QEvent::Leave:
        showCursorFor({});
        break;
    default:
        break;
    }
    return false;
}
