#pragma once

#include "platform/AccessibleButton.h"

#include <QAbstractButton>

class QVariantAnimation;

// One lane filter chip: a capsule with its label, filled while selected. The change of selection blends
// the colours over 0.15 s. A click is only reported; the owner decides what is selected.
class LaneChip : public QAbstractButton, public AccessibleButtonState {
    Q_OBJECT

public:
    explicit LaneChip(const QString& label, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Assistive technology hears the selected trait.
    bool isAccessibleSelected() const override { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;

    bool m_selected = false;
    // 0 unselected, 1 selected; between the two while the selection changes.
    qreal m_selection = 0;
    QVariantAnimation* m_blend;
};
