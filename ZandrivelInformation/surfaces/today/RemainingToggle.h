#pragma once

#include "platform/AccessibleButton.h"

#include <QAbstractButton>

class QVariantAnimation;

// The button that folds and unfolds the remaining cards: the count over a short hint, and a chevron that
// turns half a turn (over 0.18 s) while the cards are unfolded. A click is only reported; the owner
// decides whether the cards show.
class RemainingToggle : public QAbstractButton, public AccessibleButtonState {
    Q_OBJECT

public:
    explicit RemainingToggle(QWidget* parent = nullptr);

    void setCount(int count);
    int count() const { return m_count; }
    bool isUnfolded() const { return m_unfolded; }
    void setUnfolded(bool unfolded);
    // Degrees the chevron has turned: 0 folded, 180 unfolded.
    qreal chevronRotation() const { return m_rotation; }

    // "已展开" or "已收起".
    QString accessibleValue() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateAccessibleTexts();
    QRectF chevronBox() const;

    int m_count = 0;
    bool m_unfolded = false;
    qreal m_rotation = 0;
    QVariantAnimation* m_turn;
};
