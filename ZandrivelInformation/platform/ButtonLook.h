#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <functional>

// What a button style gives a button for one state: label font and colour, the fill behind it,
// the shape it is clipped to and the outline laid over it.
struct ButtonLook {
    enum class Shape { rectangle, roundedRect, capsule };

    QFont font;
    QColor label;
    QColor fill = Qt::transparent;
    QColor outline = Qt::transparent; // transparent: no outline
    int horizontalPadding = 0;
    int minimumHeight = 0;
    Shape shape = Shape::rectangle;
    qreal cornerRadius = 0;
};

// A button style: the look for the button's palette and pressed state.
using ButtonStyle = std::function<ButtonLook(const QPalette& palette, bool pressed)>;
