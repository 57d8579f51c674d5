#include "WindowEdgeResizer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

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
        if (mouse->buttons() == Qt::NoButton)
            showCursorFor(resizable ? edgesAt(mouse->position().toPoint(), m_window->size()) : Qt::Edges());
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->position().toPoint(), m_window->size());
        if (resizable && edges && mouse->button() == Qt::LeftButton) {
            showCursorFor({});
            if (m_window->windowHandle()->startSystemResize(edges))
                return true;
        }
        break;
    }
    case QEvent::Leave:
        showCursorFor({});
        break;
    default:
        break;
    }
    return false;
}
