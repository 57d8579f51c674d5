#include "widgets/CardOutline.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>
#include <cmath>

CardOutline* CardOutline::apply(QWidget* target, qreal cornerRadius, qreal opacity) {
    return new CardOutline(target, cornerRadius, opacity);
}

CardOutline::CardOutline(QWidget* target, qreal cornerRadius, qreal opacity)
    : QWidget(target), m_cornerRadius(cornerRadius), m_opacity(opacity) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    fitTo(target->rect());
    target->installEventFilter(this);
    raise();
    show();
}

void CardOutline::paint(QPainter& painter, const QRectF& bounds, qreal cornerRadius, qreal opacity,
                        const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rim = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.strokePath(
        ContinuousShape::roundedRect(rim, cornerRadius - 0.5),
        QPen(InformationTheme::withOpacity(InformationTheme::secondary(palette), opacity), 1.0));
    painter.restore();
}

bool CardOutline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            fitTo(parentWidget()->rect());
            break;
        case QEvent::ChildAdded:
            // Children added later would cover the line; stay on top of them.
            if (static_cast<QChildEvent*>(event)->child() != this)
                raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only the rim belongs to the overlay, so updates of the content underneath never repaint it.
void CardOutline::fitTo(const QRect& bounds) {
    setGeometry(bounds);
    const QRect local(QPoint(0, 0), bounds.size());
    const int corner = int(std::ceil(m_cornerRadius * 1.53)) + 2;
    QRegion rim = QRegion(local).subtracted(QRegion(local.adjusted(2, 2, -2, -2)));
    for (const QPoint& origin :
         {local.topLeft(), QPoint(local.right() - corner + 1, 0), QPoint(0, local.bottom() - corner + 1),
          QPoint(local.right() - corner + 1, local.bottom() - corner + 1)})
        rim += QRect(origin, QSize(corner, corner));
    setMask(rim.intersected(local));
}

void CardOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), m_cornerRadius, m_opacity, palette());
}
