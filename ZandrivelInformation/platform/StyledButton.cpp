#include "platform/StyledButton.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

StyledButton::StyledButton(ButtonStyle style, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_style(std::move(style)) {
    setText(text);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StyledButton::setButtonStyle(ButtonStyle style) {
    m_style = std::move(style);
    updateGeometry();
    update();
}

void StyledButton::setSymbol(const QString& name, SymbolPlacement placement) {
    if (m_symbol == name && m_placement == placement)
        return;
    m_symbol = name;
    m_placement = placement;
    updateGeometry();
    update();
}

void StyledButton::setSpacing(int spacing) {
    m_spacing = spacing;
    updateGeometry();
    update();
}

void StyledButton::setSymbolRotation(qreal degrees) {
    m_symbolRotation = degrees;
    update();
}

ButtonLook StyledButton::currentLook() const {
    return m_style(palette(), isDown());
}

qreal StyledButton::symbolSide(const ButtonLook& look) const {
    if (m_symbol.isEmpty())
        return 0;
    return std::ceil(QFontMetricsF(look.font).capHeight() * 1.45);
}

int StyledButton::contentWidth(const ButtonLook& look) const {
    const qreal textWidth = text().isEmpty() ? 0 : QFontMetricsF(look.font).horizontalAdvance(text());
    const qreal side = symbolSide(look);
    const qreal gap = (side > 0 && textWidth > 0) ? m_spacing : 0;
    return int(std::ceil(textWidth + gap + side));
}

QSize StyledButton::sizeHint() const {
    const ButtonLook look = currentLook();
    const QFontMetricsF metrics(look.font);
    const int contentHeight = int(std::ceil(std::max(metrics.height(), symbolSide(look))));
    return {contentWidth(look) + 2 * look.horizontalPadding, std::max(look.minimumHeight, contentHeight)};
}

QSize StyledButton::minimumSizeHint() const {
    return sizeHint();
}

void StyledButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

void StyledButton::paintEvent(QPaintEvent*) {
    const ButtonLook look = currentLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);

    const QRectF bounds = rect();
    QPainterPath shape;
    switch (look.shape) {
    case ButtonLook::Shape::rectangle:
        shape.addRect(bounds);
        break;
    case ButtonLook::Shape::roundedRect:
        shape = ContinuousShape::roundedRect(bounds, look.cornerRadius);
        break;
    case ButtonLook::Shape::capsule:
        shape = ContinuousShape::capsule(bounds);
        break;
    }
    if (look.fill.alpha() > 0)
        painter.fillPath(shape, look.fill);

    // The label, centred; the text's box is its font's line height so glyphs sit on a common baseline.
    const QFontMetricsF metrics(look.font);
    const qreal side = symbolSide(look);
    const qreal textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const qreal gap = (side > 0 && textWidth > 0) ? m_spacing : 0;
    const qreal width = textWidth + gap + side;
    qreal x = bounds.center().x() - width / 2;
    const qreal centreY = bounds.center().y();

    QRectF symbolBox;
    QRectF textBox;
    if (m_placement == SymbolPlacement::leading) {
        symbolBox = QRectF(x, centreY - side / 2, side, side);
        textBox = QRectF(x + side + gap, centreY - metrics.height() / 2, textWidth, metrics.height());
    } else {
        textBox = QRectF(x, centreY - metrics.height() / 2, textWidth, metrics.height());
        symbolBox = QRectF(x + textWidth + gap, centreY - side / 2, side, side);
    }
    if (side > 0) {
        painter.save();
        painter.translate(symbolBox.center());
        painter.rotate(m_symbolRotation);
        painter.translate(-symbolBox.center());
        SymbolPainter::paint(painter, m_symbol, symbolBox, look.label,
                             SymbolPainter::weightFor(QFont::Weight(look.font.weight())));
        painter.restore();
    }
    if (textWidth > 0) {
        painter.setFont(look.font);
        painter.setPen(look.label);
        painter.drawText(textBox, Qt::AlignCenter | Qt::TextSingleLine, text());
    }

    if (look.outline.alpha() > 0) {
        // Inset by half the line so the whole 1-unit line lies on the button's rim.
        const QRectF rim = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath outline = look.shape == ButtonLook::Shape::capsule
                                         ? ContinuousShape::capsule(rim)
                                         : ContinuousShape::roundedRect(rim, look.cornerRadius);
        painter.strokePath(outline, QPen(look.outline, 1.0));
    }
    if (hasFocus() && m_keyboardFocus) {
        const QRectF ring = bounds.adjusted(1, 1, -1, -1);
        painter.strokePath(
            ContinuousShape::roundedRect(ring, std::max<qreal>(look.cornerRadius, 4)),
            QPen(InformationTheme::withOpacity(palette().color(QPalette::Highlight), 0.8), 2.0));
    }
}

void StyledButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void StyledButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}
