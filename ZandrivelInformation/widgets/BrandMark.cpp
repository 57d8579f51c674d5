#include "widgets/BrandMark.h"

#include "platform/ContinuousShape.h"
#include "platform/InformationTheme.h"
#include "platform/SymbolPainter.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>

BrandMark::BrandMark(QWidget* parent) : QWidget(parent) {
    setFixedSize(34, 34);
    auto* glow = new QGraphicsDropShadowEffect(this);
    glow->setColor(InformationTheme::withOpacity(InformationTheme::citrine(), 0.45));
    glow->setBlurRadius(14);
    glow->setOffset(0, 3);
    setGraphicsEffect(glow);
}

void BrandMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintTile(painter, rect());
}

QIcon BrandMark::icon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal margin = side / 16.0;
        // The tile's 34 unit design, scaled to the icon.
        painter.translate(margin, margin);
        painter.scale((side - 2 * margin) / 34.0, (side - 2 * margin) / 34.0);
        paintTile(painter, QRectF(0, 0, 34, 34));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void BrandMark::paintTile(QPainter& painter, const QRectF& tile) {
    QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
    gradient.setColorAt(0, InformationTheme::agateStrong());
    gradient.setColorAt(1, InformationTheme::agate());
    painter.fillPath(ContinuousShape::roundedRect(tile, 9), gradient);
    const QRectF symbol(tile.center().x() - 8.5, tile.center().y() - 8.5, 17, 17);
    SymbolPainter::paint(painter, u"arrow.down.to.line.compact", symbol, Qt::white,
                         SymbolPainter::weightFor(QFont::Bold));
}
