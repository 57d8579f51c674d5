#pragma once

#include "platform/ButtonLook.h"
#include "platform/InformationTheme.h"

// A bare label that dims while pressed; the caller chooses its font and colour.
struct PlainButtonStyle {
    static ButtonStyle make(const QFont& font, InformationTheme::Tone tone, int horizontalPadding = 0);
};
