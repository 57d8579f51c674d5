#include "platform/LinkButton.h"

#include <QAccessibleWidget>

namespace {

class LinkButtonAccessible : public QAccessibleWidget {
public:
    explicit LinkButtonAccessible(LinkButton* button) : QAccessibleWidget(button, QAccessible::Link) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return button()->text();
        return own;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
    }

private:
    LinkButton* button() const { return static_cast<LinkButton*>(widget()); }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == u"LinkButton")
        return new LinkButtonAccessible(static_cast<LinkButton*>(object));
    return nullptr;
}

} // namespace

LinkButton::LinkButton(ButtonStyle style, const QString& text, QWidget* parent)
    : StyledButton(std::move(style), text, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
