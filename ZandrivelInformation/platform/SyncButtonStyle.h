#pragma once

#include "platform/ButtonLook.h"

// The header's sync button: always faintly filled, darker while pressed.
struct SyncButtonStyle {
    static ButtonLook look(const QPalette& palette, bool pressed);
};
