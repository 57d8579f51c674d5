#pragma once

#include "platform/StyledButton.h"

// A styled button that opens a page: a screen reader meets it as a link, not as a push button.
class LinkButton : public StyledButton {
    Q_OBJECT

public:
    LinkButton(ButtonStyle style, const QString& text, QWidget* parent = nullptr);
};
