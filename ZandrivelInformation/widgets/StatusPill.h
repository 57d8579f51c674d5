#pragma once

#include <QWidget>
#include <optional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// A small capsule that shows a one-line status and fades in and out as the status comes and goes; a new
// text cross-fades with the old one while the capsule takes its new width.
class StatusPill : public QWidget {
    Q_OBJECT

public:
    explicit StatusPill(QWidget* parent = nullptr);

    // Absent hides the pill (fading out); text shows it (fading in when it was hidden).
    void setStatus(const std::optional<QString>& status);
    QString text() const { return m_text; }
    bool isShowing() const { return m_showing; }
    bool isChangingText() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The wanted size changes while a new text takes the old one's place.
    void sizeHintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(qreal opacity);
    void changeText(const QString& text);
    QSize sizeFor(const QString& text) const;

    QString m_text;
    QString m_previousText;
    qreal m_change = 1; // 0: the previous text, 1: the current one
    bool m_showing = false;
    QGraphicsOpacityEffect* m_opacity;
    QVariantAnimation* m_fade;
    QVariantAnimation* m_textChange;
};
