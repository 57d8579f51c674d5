#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

// A box on a fixed tint, padded around what it holds: square, or rounded with a 1-unit rim.
class TintBox : public QWidget {
    Q_OBJECT

public:
    TintBox(const QColor& tint, int padding, QWidget* parent = nullptr);
    // Rounded to `cornerRadius`, the rim stroked in `rim`.
    void setRim(qreal cornerRadius, const QColor& rim);

    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
    qreal m_cornerRadius = 0;
    QColor m_rim = Qt::transparent;
    QVBoxLayout* m_content;
};
