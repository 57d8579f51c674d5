#include "platform/PlainButtonStyle.h"

ButtonStyle PlainButtonStyle::make(const QFont& font, InformationTheme::Tone tone, int horizontalPadding) {
    return [font, tone = std::move(tone), horizontalPadding](const QPalette& palette, bool pressed) {
        ButtonLook look;
        look.font = font;
        look.label = InformationTheme::withOpacity(tone(palette), pressed ? 0.55 : 1.0);
        look.horizontalPadding = horizontalPadding;
        return look;
    };
}
