#include "platform/SymbolPainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

// Every symbol the views use, drawn into a transparent square: something must be drawn, only inside
// the square, and only in the colour asked for.
class SymbolPainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyNameTheViewsUseIsKnown();
    void drawsInsideItsBoxInItsColour_data();
    void drawsInsideItsBoxInItsColour();
    void unknownNameDrawsNothing();
    void sheetForReview();
};

namespace {

const QStringList usedNames{
    u"sparkles"_qs,
    u"square.stack"_qs,
    u"calendar"_qs,
    u"clock.arrow.circlepath"_qs,
    u"antenna.radiowaves.left.and.right"_qs,
    u"arrow.triangle.2.circlepath"_qs,
    u"arrow.down.circle"_qs,
    u"arrow.down.circle.fill"_qs,
    u"arrow.down.to.line.compact"_qs,
    u"arrow.up.right"_qs,
    u"plus"_qs,
    u"xmark"_qs,
    u"chevron.down"_qs,
    u"chevron.up"_qs,
    u"chevron.right"_qs,
    u"slider.horizontal.3"_qs,
    u"checkmark.shield"_qs,
    u"circle.fill"_qs,
};

QImage drawn(const QString& name, int side, QColor color, QRectF box) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SymbolPainter::paint(painter, name, box, color);
    return image;
}

} // namespace

void SymbolPainterTest::everyNameTheViewsUseIsKnown() {
    for (const QString& name : usedNames)
        QVERIFY2(SymbolPainter::knows(name), qPrintable(name));
    QVERIFY(!SymbolPainter::knows(u"no.such.symbol"));
}

void SymbolPainterTest::drawsInsideItsBoxInItsColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    for (const QString& name : usedNames) {
        for (const int side : {4, 9, 15, 64})
            QTest::addRow("%s at %d", qPrintable(name), side) << name << side;
    }
}

void SymbolPainterTest::drawsInsideItsBoxInItsColour() {
    QFETCH(QString, name);
    QFETCH(int, side);
    const QColor color(40, 120, 200);
    // A margin around the box shows whether anything spills out of it.
    const int margin = 4;
    const QImage image = drawn(name, side + 2 * margin, color, QRectF(margin, margin, side, side));
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++painted;
            const bool inside =
                x >= margin - 1 && y >= margin - 1 && x <= margin + side && y <= margin + side;
            QVERIFY2(inside, qPrintable(u"%1 spills out at %2,%3"_qs.arg(name).arg(x).arg(y)));
            if (pixel.alpha() == 255)
                QCOMPARE(pixel.rgb(), color.rgb());
        }
    }
    QVERIFY2(painted > 0, qPrintable(name));
}

void SymbolPainterTest::unknownNameDrawsNothing() {
    const QImage image = drawn(u"no.such.symbol"_qs, 32, Qt::black, QRectF(0, 0, 32, 32));
    QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QCOMPARE(image, blank);
}

void SymbolPainterTest::sheetForReview() {
    const QList<int> sides{10, 13, 17, 32, 96};
    const int cell = 104;
    QImage sheet(cell * sides.size(), cell * int(usedNames.size()), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < usedNames.size(); ++row) {
        for (int column = 0; column < sides.size(); ++column) {
            const int side = sides[column];
            const QRectF box(column * cell + (cell - side) / 2.0, row * cell + (cell - side) / 2.0, side,
                             side);
            SymbolPainter::paint(painter, usedNames[row], box, QColor(30, 30, 30));
        }
    }
    painter.end();
    QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
    QVERIFY(sheet.save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR "/symbols.png")));
}

QTEST_MAIN(SymbolPainterTest)
#include "SymbolPainterTest.moc"
