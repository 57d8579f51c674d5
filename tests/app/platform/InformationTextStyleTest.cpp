#include "platform/InformationTextStyle.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

// The desktop text styles in their sizes and weights; the interface font has the Chinese glyphs the window
// shows, and the monospaced design is fixed-pitch.
class InformationTextStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void styles_data();
    void styles();
    void interfaceFontDrawsChinese();
    void monospacedIsFixedPitch();
};

void InformationTextStyleTest::styles_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::newRow("body") << InformationTextStyle::body() << 13 << int(QFont::Normal);
    QTest::newRow("headline") << InformationTextStyle::headline() << 13 << int(QFont::DemiBold);
    QTest::newRow("subheadline") << InformationTextStyle::subheadline() << 11 << int(QFont::Normal);
    QTest::newRow("caption") << InformationTextStyle::caption() << 10 << int(QFont::Normal);
    QTest::newRow("title") << InformationTextStyle::title() << 22 << int(QFont::Normal);
    QTest::newRow("title2") << InformationTextStyle::title2() << 17 << int(QFont::Normal);
    QTest::newRow("rounded bold") << InformationTextStyle::rounded(15, QFont::Bold) << 15 << int(QFont::Bold);
    QTest::newRow("monospaced") << InformationTextStyle::monospaced(11, QFont::Medium) << 11
                                << int(QFont::Medium);
}

void InformationTextStyleTest::styles() {
    QFETCH(QFont, font);
    QFETCH(int, size);
    QFETCH(int, weight);
    QCOMPARE(font.pixelSize(), size);
    QCOMPARE(font.weight(), weight);
}

void InformationTextStyleTest::interfaceFontDrawsChinese() {
    const QFontMetricsF metrics(InformationTextStyle::body());
    for (const QChar character : u"今天已收下周报往期信源同步站点添加信息撤销"_qs)
        QVERIFY2(metrics.inFont(character), qPrintable(QString(character)));
}

void InformationTextStyleTest::monospacedIsFixedPitch() {
    const QFontMetricsF metrics(InformationTextStyle::monospaced(12));
    QCOMPARE(metrics.horizontalAdvance(u"iiii"_qs), metrics.horizontalAdvance(u"MMMM"_qs));
}

QTEST_MAIN(InformationTextStyleTest)
#include "InformationTextStyleTest.moc"
