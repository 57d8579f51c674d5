#include "widgets/SegmentedPickerAccessible.h"

#include "widgets/SegmentedPicker.h"

namespace {

class SegmentAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SegmentAccessible(SegmentedPicker* picker, int index) : m_picker(picker), m_index(index) {}

    bool isValid() const override { return m_picker && m_index < m_picker->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_picker); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? m_picker->title(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect segment = m_picker->segmentRect(m_index);
        return QRect(m_picker->mapToGlobal(segment.topLeft()), segment.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = m_picker->currentIndex() == m_index;
        state.focusable = true;
        state.disabled = !m_picker->isEnabled();
        state.invisible = !m_picker->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == setFocusAction())
            m_picker->pick(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SegmentedPicker* m_picker;
    int m_index;
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == u"SegmentedPicker")
        return new SegmentedPickerAccessible(static_cast<SegmentedPicker*>(object));
    return nullptr;
}

} // namespace

SegmentedPickerAccessible::SegmentedPickerAccessible(SegmentedPicker* picker)
    : QAccessibleWidget(picker, QAccessible::PageTabList) {}

SegmentedPickerAccessible::~SegmentedPickerAccessible() {
    for (const QAccessible::Id id : std::as_const(m_segments))
        QAccessible::deleteAccessibleInterface(id);
}

void SegmentedPickerAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

SegmentedPicker* SegmentedPickerAccessible::picker() const {
    return static_cast<SegmentedPicker*>(widget());
}

int SegmentedPickerAccessible::childCount() const {
    return picker()->count();
}

// Each segment keeps one interface, made when first asked for, as the accessibility cache expects.
QAccessibleInterface* SegmentedPickerAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    while (m_segments.size() < childCount()) {
        m_segments.append(QAccessible::registerAccessibleInterface(
            new SegmentAccessible(picker(), int(m_segments.size()))));
    }
    return QAccessible::accessibleInterface(m_segments[index]);
}

int SegmentedPickerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        if (this->child(index) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* SegmentedPickerAccessible::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* segment = child(index);
        if (segment->rect().contains(x, y))
            return segment;
    }
    return nullptr;
}
