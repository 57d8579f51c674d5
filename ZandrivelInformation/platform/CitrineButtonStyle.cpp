#include "platform/CitrineButtonStyle.h"

#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"

ButtonLook CitrineButtonStyle::look(const QPalette&, bool pressed) {
    ButtonLook look;
    look.font = InformationTextStyle::system(13, QFont::DemiBold);
    look.label = QColor::fromRgbF(0.14f, 0.09f, 0.05f);
    look.fill = InformationTheme::withOpacity(InformationTheme::citrine(), pressed ? 0.78 : 1.0);
    look.horizontalPadding = 14;
    look.minimumHeight = 38;
    look.shape = ButtonLook::Shape::roundedRect;
    look.cornerRadius = 10;
    return look;
}
