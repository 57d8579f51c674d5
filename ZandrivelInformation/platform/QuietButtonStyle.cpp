#include "platform/QuietButtonStyle.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

using namespace InformationTheme;

ButtonLook QuietButtonStyle::look(const QPalette& palette, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(13, QFont::Medium);
    look.label = pressed ? citrineDark() : secondary(palette);
    look.fill = pressed ? withOpacity(secondary(palette), 0.08) : QColor(Qt::transparent);
    look.outline = withOpacity(secondary(palette), 0.25);
    look.horizontalPadding = 12;
    look.minimumHeight = 36;
    look.shape = ButtonLook::Shape::roundedRect;
    look.cornerRadius = 9;
    return look;
}
