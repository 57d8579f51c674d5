#pragma once

#include "platform/ButtonLook.h"

// The primary action of a block: dark label on an amber fill that dims while pressed.
struct CitrineButtonStyle {
    static ButtonLook look(const QPalette& palette, bool pressed);
};
