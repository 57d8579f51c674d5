#include "platform/SyncButtonStyle.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

using namespace InformationTheme;

ButtonLook SyncButtonStyle::look(const QPalette& palette, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(12, QFont::DemiBold);
    look.label = pressed ? primary(palette) : secondary(palette);
    look.fill = withOpacity(secondary(palette), pressed ? 0.14 : 0.07);
    look.outline = withOpacity(secondary(palette), 0.18);
    look.horizontalPadding = 12;
    look.minimumHeight = 34;
    look.shape = ButtonLook::Shape::roundedRect;
    look.cornerRadius = 9;
    return look;
}
