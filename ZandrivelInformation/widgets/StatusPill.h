#pragma once

#include <QWidget>
#include <optional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// A small capsule that shows a one-line status and fades in and out as the status comes and goes.
class StatusPill : public QWidget {
    Q_OBJECT

public:
    explicit StatusPill(QWidget* parent = nullptr);

    // Absent hides the pill (fading out); text shows it (fading in when it was hidden).
    void setStatus(const std::optional<QString>& status);
    QString text() const { return m_text; }
    bool isShowing() const { return m_showing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(qreal opacity);

    QString m_text;
    bool m_showing = false;
    QGraphicsOpacityEffect* m_opacity;
    QVariantAnimation* m_fade;
};
