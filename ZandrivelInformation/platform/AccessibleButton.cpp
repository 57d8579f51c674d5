#include "platform/AccessibleButton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

class ButtonInterface : public QAccessibleWidget {
public:
    ButtonInterface(QAbstractButton* button, const AccessibleButtonState* buttonState)
        : QAccessibleWidget(button, QAccessible::Button), m_buttonState(buttonState) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        switch (kind) {
        case QAccessible::Name:
            return own.isEmpty() ? button()->text() : own;
        case QAccessible::Value:
            return m_buttonState->accessibleValue();
        default:
            return own;
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = m_buttonState->isAccessibleSelected();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    const AccessibleButtonState* m_buttonState;
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    const auto* buttonState = dynamic_cast<const AccessibleButtonState*>(object);
    if (!button || !buttonState)
        return nullptr;
    return new ButtonInterface(button, buttonState);
}

} // namespace

namespace AccessibleButton {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyStateChanged(QAbstractButton* button) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void notifyValueChanged(QAbstractButton* button) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(button, QVariant());
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleButton
