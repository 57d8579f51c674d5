#pragma once

#include <QWidget>
#include <optional>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPropertyAnimation;
class StyledButton;
class ToneLabel;

// The receipt of the last operation: a dark pill in the parent's bottom trailing corner with the receipt,
// an undo button while undo is offered, and a close button. It slides up and fades in when a receipt
// arrives and leaves the same way when it is cleared.
class ReceiptToast : public QWidget {
    Q_OBJECT

public:
    explicit ReceiptToast(QWidget* parent);

    void present(const std::optional<QString>& receipt, bool canUndo);
    bool isPresented() const { return m_presented; }
    QString text() const;
    StyledButton* undoButton() const { return m_undo; }
    StyledButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void undoRequested();
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect restingGeometry() const;
    QRect hiddenGeometry() const;
    void animateTo(const QRect& geometry, qreal opacity);
    void enableLayouts();

    QWidget* m_pill;
    ToneLabel* m_text;
    StyledButton* m_undo;
    StyledButton* m_close;
    QGraphicsOpacityEffect* m_opacity;
    QPropertyAnimation* m_move;
    QPropertyAnimation* m_fade;
    QParallelAnimationGroup* m_motion;
    bool m_presented = false;
};
