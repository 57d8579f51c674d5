#include "platform/InformationTheme.h"

#include <QTest>

using namespace InformationTheme;

// The fixed colours, and the colours that follow the window's palette in light and dark appearance.
class InformationThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedColours_data();
    void fixedColours();
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();
};

namespace {

QPalette paletteOf(QColor window, QColor base, QColor text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

void InformationThemeTest::fixedColours_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::newRow("agate") << agate() << 0.71 << 0.20 << 0.24;
    QTest::newRow("agateStrong") << agateStrong() << 0.95 << 0.43 << 0.47;
    QTest::newRow("citrine") << citrine() << 0.95 << 0.73 << 0.34;
    QTest::newRow("citrineDark") << citrineDark() << 0.54 << 0.35 << 0.04;
    QTest::newRow("malachite") << malachite() << 0.47 << 0.74 << 0.59;
}

void InformationThemeTest::fixedColours() {
    QFETCH(QColor, colour);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QCOMPARE(colour.spec(), QColor::Rgb);
    QCOMPARE(qRound(colour.redF() * 1000), qRound(red * 1000));
    QCOMPARE(qRound(colour.greenF() * 1000), qRound(green * 1000));
    QCOMPARE(qRound(colour.blueF() * 1000), qRound(blue * 1000));
    QCOMPARE(colour.alphaF(), 1.0f);
}

void InformationThemeTest::systemColoursFollowThePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << paletteOf(QColor(0xec, 0xec, 0xec), Qt::white, Qt::black) << false;
    QTest::newRow("dark") << paletteOf(QColor(0x26, 0x26, 0x28), QColor(0x1e, 0x1e, 0x20),
                                       QColor(0xf2, 0xf2, 0xf2))
                          << true;
}

void InformationThemeTest::systemColoursFollowThePalette() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    // Cards take the control background, the canvas the window background.
    QCOMPARE(card(palette), palette.color(QPalette::Base));
    QCOMPARE(canvas(palette), palette.color(QPalette::Window));
    QCOMPARE(primary(palette), palette.color(QPalette::WindowText));
    // The hierarchical styles are the label colour, fainter.
    QCOMPARE(secondary(palette).rgb(), primary(palette).rgb());
    QCOMPARE(qRound(secondary(palette).alphaF() * 100), 50);
    QCOMPARE(qRound(tertiary(palette).alphaF() * 100), 26);
    QCOMPARE(isDark(palette), dark);
    // Layered opacities multiply.
    QCOMPARE(qRound(withOpacity(secondary(palette), 0.14).alphaF() * 1000), 70);
}

QTEST_MAIN(InformationThemeTest)
#include "InformationThemeTest.moc"
