#include "workbench/WindowControlButton.h"

#include "platform/InformationTheme.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

using namespace InformationTheme;

namespace {

constexpr int side = 26;
constexpr qreal glyphSide = 9;

} // namespace

WindowControlButton::WindowControlButton(Glyph glyph, QWidget* parent)
    : QAbstractButton(parent), m_glyph(glyph) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(side, side);
}

void WindowControlButton::setGlyph(Glyph glyph) {
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    update();
}

QSize WindowControlButton::sizeHint() const {
    return {side, side};
}

void WindowControlButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = underMouse();
    const bool pressed = isDown();
    const bool warning = m_glyph == Glyph::close && (hovered || pressed);
    QColor disc = withOpacity(secondary(palette()), pressed ? 0.16 : hovered ? 0.12 : 0.07);
    QColor ink = hovered || pressed ? primary(palette()) : secondary(palette());
    if (warning) {
        disc = withOpacity(agate(), pressed ? 0.78 : 1.0);
        ink = Qt::white;
    }
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(bounds);
    if (hasFocus() && m_keyboardFocus) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(palette().color(QPalette::Highlight), 0.8), 2.0));
        painter.drawEllipse(bounds);
    }
    const QPointF centre = bounds.center();
    paintGlyph(painter, QRectF(centre.x() - glyphSide / 2, centre.y() - glyphSide / 2, glyphSide, glyphSide),
               ink);
}

void WindowControlButton::paintGlyph(QPainter& painter, const QRectF& box, const QColor& ink) const {
    QPen pen(ink, 1.3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (m_glyph) {
    case Glyph::minimize:
        painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        break;
    case Glyph::maximize:
        painter.drawRoundedRect(box, 1.5, 1.5);
        break;
    case Glyph::restore: {
        // Two overlapping frames: the front one lower left, the back one showing its top and right edges.
        const qreal step = 2.5;
        const QRectF front(box.left(), box.top() + step, box.width() - step, box.height() - step);
        painter.drawRoundedRect(front, 1.2, 1.2);
        QPainterPath back;
        back.moveTo(box.left() + step, box.top() + step);
        back.lineTo(box.left() + step, box.top());
        back.lineTo(box.right(), box.top());
        back.lineTo(box.right(), box.bottom() - step);
        back.lineTo(box.right() - step, box.bottom() - step);
        painter.drawPath(back);
        break;
    }
    case Glyph::close:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

void WindowControlButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void WindowControlButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}
