#pragma once

#include <QAccessibleWidget>
#include <QList>

class SegmentedPicker;

// The picker as a screen reader meets the desktop's segmented control: a list of selectable segments,
// each with its title, the current one selected, and a press that picks it.
class SegmentedPickerAccessible : public QAccessibleWidget {
public:
    explicit SegmentedPickerAccessible(SegmentedPicker* picker);
    ~SegmentedPickerAccessible() override;

    // Makes the interface that QAccessible hands out for every SegmentedPicker.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    SegmentedPicker* picker() const;

    mutable QList<QAccessible::Id> m_segments;
};
