#pragma once

#include <QString>

class QAbstractButton;

// What a button of ours tells assistive technology beyond its name: the selected trait, and a value
// (such as "已展开"). Qt's own button interface reports neither, so buttons that carry them implement this
// and get an interface of ours once install() has run.
class AccessibleButtonState {
public:
    virtual ~AccessibleButtonState() = default;
    virtual bool isAccessibleSelected() const { return false; }
    virtual QString accessibleValue() const { return {}; }
};

namespace AccessibleButton {

// Registers the interface factory; any number of calls register it once.
void install();
// Tells an active screen reader that the button's selection or its value changed.
void notifyStateChanged(QAbstractButton* button);
void notifyValueChanged(QAbstractButton* button);

} // namespace AccessibleButton
