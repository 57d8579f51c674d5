#pragma once

#include "platform/ButtonLook.h"

#include <QAbstractButton>

// A push button drawn by a ButtonStyle: a label of text and an optional symbol, the style's fill
// clipped to its shape, and its outline on top. The pressed look switches instantly.
class StyledButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(qreal symbolRotation READ symbolRotation WRITE setSymbolRotation)

public:
    enum class SymbolPlacement { leading, trailing };

    StyledButton(ButtonStyle style, const QString& text, QWidget* parent = nullptr);

    void setButtonStyle(ButtonStyle style);
    void setSymbol(const QString& name, SymbolPlacement placement = SymbolPlacement::leading);
    QString symbol() const { return m_symbol; }
    void setSpacing(int spacing);
    // Degrees clockwise about the symbol's centre, for a symbol that turns.
    qreal symbolRotation() const { return m_symbolRotation; }
    void setSymbolRotation(qreal degrees);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ButtonLook currentLook() const;
    qreal symbolSide(const ButtonLook& look) const;
    int contentWidth(const ButtonLook& look) const;

    ButtonStyle m_style;
    QString m_symbol;
    SymbolPlacement m_placement = SymbolPlacement::leading;
    int m_spacing = 6;
    qreal m_symbolRotation = 0;
    // The focus ring shows only when the keyboard brought the focus here.
    bool m_keyboardFocus = false;
};
