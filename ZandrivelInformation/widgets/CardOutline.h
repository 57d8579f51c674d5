#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

// The thin rounded line that cards, rows and editors draw on their rim: 1 unit wide, in the secondary
// colour at the given opacity. apply() lays it over a widget and keeps it on the widget's bounds.
class CardOutline : public QWidget {
    Q_OBJECT

public:
    static CardOutline* apply(QWidget* target, qreal cornerRadius, qreal opacity);
    // For views that paint themselves: strokes the outline on the rim of bounds.
    static void paint(QPainter& painter, const QRectF& bounds, qreal cornerRadius, qreal opacity,
                      const QPalette& palette);

    qreal cornerRadius() const { return m_cornerRadius; }
    qreal opacity() const { return m_opacity; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CardOutline(QWidget* target, qreal cornerRadius, qreal opacity);
    void fitTo(const QRect& bounds);

    qreal m_cornerRadius;
    qreal m_opacity;
};
