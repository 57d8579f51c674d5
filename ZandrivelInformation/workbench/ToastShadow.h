#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

// The soft shadow under a floating widget, drawn from a blurred picture made once per size. It is a
// sibling placed just under the widget it follows and lets every click through, so the widget stays
// exactly its own rectangle. A graphics effect would do the same by rendering the widget offscreen, and
// with it the whole window's pending geometry, on every repaint of anything beneath.
class ToastShadow : public QWidget {
    Q_OBJECT

public:
    // The shadow of a rounded rectangle of `cornerRadius` over `caster`, in `colour`, blurred by
    // `blurRadius`, offset by `offset`; `opacity` is read at each paint, so it fades with the caster.
    ToastShadow(QWidget* caster, qreal cornerRadius, QColor colour, int blurRadius, QPoint offset,
                std::function<qreal()> opacity);

    // Follows the caster's geometry and visibility, and stays right under it.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int margin() const;
    QImage shadowFor(QSize size) const;

    QPointer<QWidget> m_caster;
    qreal m_cornerRadius;
    QColor m_colour;
    int m_blurRadius;
    QPoint m_offset;
    std::function<qreal()> m_opacity;
    mutable QImage m_picture;
    mutable QSize m_pictureFor;
};
