#pragma once

#include "platform/ButtonLook.h"

// Secondary actions: an outlined button that fills faintly and turns amber-labelled while pressed.
struct QuietButtonStyle {
    static ButtonLook look(const QPalette& palette, bool pressed);
};
