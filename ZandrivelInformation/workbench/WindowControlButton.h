#pragma once

#include <QAbstractButton>

// One round window button with a drawn glyph: a faint disc at rest that darkens under the pointer and
// while pressed; the close button turns agate red under the pointer.
class WindowControlButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Glyph { minimize, maximize, restore, close };

    WindowControlButton(Glyph glyph, QWidget* parent = nullptr);

    Glyph glyph() const { return m_glyph; }
    void setGlyph(Glyph glyph);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintGlyph(QPainter& painter, const QRectF& box, const QColor& ink) const;

    Glyph m_glyph;
    bool m_keyboardFocus = false;
};
