#include "platform/InformationTextStyle.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// The desktop text styles in their sizes and weights; the interface font has the Chinese glyphs the window
// shows, and the monospaced design is fixed-pitch.
class InformationTextStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void styles_data();
    void styles();
    void roundedDesignIsARoundedLatinFace_data();
    void roundedDesignIsARoundedLatinFace();
    void interfaceFontDrawsChinese();
    void monospacedIsFixedPitch();
};

void InformationTextStyleTest::styles_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("face");
    // Each weight is drawn on a face that is there: Regular up to medium, Bold from semibold.
    QTest::newRow("body") << InformationTextStyle::body() << 13 << int(QFont::Normal) << u"Regular"_qs;
    QTest::newRow("medium") << InformationTextStyle::system(12, QFont::Medium) << 12 << int(QFont::Medium)
                            << u"Regular"_qs;
    QTest::newRow("headline") << InformationTextStyle::headline() << 13 << int(QFont::DemiBold) << u"Bold"_qs;
    QTest::newRow("bold") << InformationTextStyle::system(15, QFont::Bold) << 15 << int(QFont::Bold)
                          << u"Bold"_qs;
    QTest::newRow("subheadline") << InformationTextStyle::subheadline() << 11 << int(QFont::Normal)
                                 << u"Regular"_qs;
    QTest::newRow("caption") << InformationTextStyle::caption() << 10 << int(QFont::Normal) << u"Regular"_qs;
    QTest::newRow("title") << InformationTextStyle::title() << 22 << int(QFont::Normal) << u"Regular"_qs;
    QTest::newRow("title2") << InformationTextStyle::title2() << 17 << int(QFont::Normal) << u"Regular"_qs;
    QTest::newRow("monospaced") << InformationTextStyle::monospaced(11, QFont::Medium) << 11
                                << int(QFont::Medium) << QString();
}

void InformationTextStyleTest::styles() {
    QFETCH(QFont, font);
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(QString, face);
    QCOMPARE(font.pixelSize(), size);
    QCOMPARE(font.weight(), weight);
    if (!face.isEmpty())
        QCOMPARE(QRawFont::fromFont(font).styleName(), face);
}

// Letters and digits of the rounded design come from a rounded face; Chinese from the CJK face behind it.
void InformationTextStyleTest::roundedDesignIsARoundedLatinFace_data() {
    QTest::addColumn<int>("weight");
    QTest::newRow("regular") << int(QFont::Normal);
    QTest::newRow("medium") << int(QFont::Medium);
    QTest::newRow("bold") << int(QFont::Bold);
}

void InformationTextStyleTest::roundedDesignIsARoundedLatinFace() {
    QFETCH(int, weight);
    const QFont font = InformationTextStyle::rounded(15, QFont::Weight(weight));
    const QFontInfo face(font);
    QCOMPARE(face.family(), u"Quicksand"_qs);
    // Quicksand's Regular and Bold faces carry the family name; medium is drawn on Regular.
    QCOMPARE(QRawFont::fromFont(font).styleName(), weight == QFont::Bold ? u"Bold"_qs : u"Regular"_qs);
    QVERIFY(QFontMetricsF(font).inFont(u'z'));
    QVERIFY(font.families().contains(u"Noto Sans CJK SC"_qs));
    // The CJK face draws what the rounded one lacks.
    QTextLayout line(u"周报精选 2026"_qs, font);
    line.beginLayout();
    line.createLine();
    line.endLayout();
    QStringList families;
    for (const QGlyphRun& run : line.glyphRuns())
        families.append(run.rawFont().familyName());
    QVERIFY2(families.contains(u"Noto Sans CJK SC"_qs), qPrintable(families.join(u", ")));
    QVERIFY2(families.contains(u"Quicksand"_qs), qPrintable(families.join(u", ")));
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
