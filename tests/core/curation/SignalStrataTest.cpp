#include "curation/SignalStrata.h"

#include <QString>
#include <QTest>

using namespace SignalStrata;

class SignalStrataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The published FNV-1a 32-bit vectors, and multi-byte UTF-8 hashed byte by byte.
    void fnv1aVectors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("empty") << QString() << quint32(0x811c9dc5);
        QTest::newRow("a") << u"a"_qs << quint32(0xe40c292c);
        QTest::newRow("b") << u"b"_qs << quint32(0xe70c2de5);
        QTest::newRow("c") << u"c"_qs << quint32(0xe60c2c52);
        QTest::newRow("fo") << u"fo"_qs << quint32(0x6222e842);
        QTest::newRow("foo") << u"foo"_qs << quint32(0xa9f37ed7);
        QTest::newRow("foob") << u"foob"_qs << quint32(0x3f5076ef);
        QTest::newRow("fooba") << u"fooba"_qs << quint32(0x39aaa18a);
        QTest::newRow("foobar") << u"foobar"_qs << quint32(0xbf9cf968);
        QTest::newRow("Chinese") << u"信号"_qs << quint32(0x0f346f6c);
        QTest::newRow("astral") << u"😀"_qs << quint32(0x33a29608);
    }
    void fnv1aVectors() {
        QFETCH(QString, text);
        QFETCH(quint32, hash);
        QCOMPARE(fnv1a(text), hash);
    }

    void specsFromTheHash_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<int>("accentBand");
        QTest::addColumn<int>("breakBand");
        QTest::addColumn<int>("shift");
        QTest::addColumn<double>("baseOpacity");
        QTest::newRow("break on accent") << u"signal-4"_qs << 4 << 2 << 2 << -2 << 0.32; // 0x66bc6148
        QTest::newRow("zero shift") << u"signal-27"_qs << 7 << 6 << 1 << 0 << 0.38;      // 0xb99bbbf7
        QTest::newRow("shift -3") << u"signal-35"_qs << 4 << 2 << 3 << -3 << 0.24;       // 0x379ec0e8
        QTest::newRow("shift 4") << u"signal-45"_qs << 7 << 2 << 1 << 4 << 0.36;         // 0x378d77c7
    }
    void specsFromTheHash() {
        QFETCH(QString, id);
        QFETCH(int, bandCount);
        QFETCH(int, accentBand);
        QFETCH(int, breakBand);
        QFETCH(int, shift);
        QFETCH(double, baseOpacity);
        const Spec pattern = spec(id);
        QCOMPARE(pattern.bandCount, bandCount);
        QCOMPARE(pattern.accentBand, accentBand);
        QCOMPARE(pattern.breakBand, breakBand);
        QCOMPARE(pattern.shift, shift);
        QCOMPARE(pattern.baseOpacity, baseOpacity);
    }

    void brokenBandGeometry_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("brokenX"); // of the break band
        QTest::addColumn<double>("brokenWidth");
        QTest::newRow("break on accent stays whole") << u"signal-4"_qs << 0.0 << 48.0;
        QTest::newRow("zero shift stays whole") << u"signal-27"_qs << 0.0 << 48.0;
        QTest::newRow("shift -3 shortens from the right") << u"signal-35"_qs << 0.0 << 45.0;
        QTest::newRow("shift 4 moves right") << u"signal-45"_qs << 4.0 << 44.0;
    }
    void brokenBandGeometry() {
        QFETCH(QString, id);
        QFETCH(double, brokenX);
        QFETCH(double, brokenWidth);
        const Spec pattern = spec(id);
        const QList<Band> strata = bands(id);
        for (const Band& band : strata) {
            const bool broken = band.index == pattern.breakBand;
            QCOMPARE(band.x, broken ? brokenX : 0.0);
            QCOMPARE(band.width, broken ? brokenWidth : 48.0);
        }
    }

    void bandHeights() {
        const QList<Band> four = bands(u"signal-35");
        QCOMPARE(four.size(), 4);
        QCOMPARE(four[0].y, 36.0);
        QCOMPARE(four[0].height, 10.5);
        QCOMPARE(four[3].y, 0.0);
        const QList<Band> seven = bands(u"signal-45");
        QCOMPARE(seven.size(), 7);
        QCOMPARE(seven[0].height, 48.0 / 7 - 1.5);
    }

    void opacities() {
        const Spec pattern = spec(u"signal-45"); // accent 2, base 0.36
        QCOMPARE(bandOpacity(pattern, 2), 0.95);
        QCOMPARE(bandOpacity(pattern, 0), 0.56); // 0.36 + 2 * 0.1
        QCOMPARE(bandOpacity(pattern, 1), 0.36);
        QCOMPARE(bandOpacity(pattern, 3), 0.56);
        QCOMPARE(bandOpacity(pattern, 5), 0.46);
        QCOMPARE(bandOpacity({4, 0, 1, 0, 0.38}, 2), 0.58);
        QCOMPARE(bandOpacity({4, 0, 1, 0, 0.5}, 2), 0.62); // 0.7 capped
    }

    // Whatever the id: 4 to 7 equal bands stacked bottom-up with 1.5 gaps, one accent, stable across calls.
    void everyIdGivesAWellFormedPattern() {
        for (int number = 0; number < 2000; ++number) {
            const QString id = u"id-"_qs + QString::number(number) + (number % 3 ? QString() : u"·版本"_qs);
            const Spec pattern = spec(id);
            const QList<Band> strata = bands(id);
            QVERIFY(pattern.bandCount >= 4 && pattern.bandCount <= 7);
            QVERIFY(pattern.shift >= -3 && pattern.shift <= 4);
            QVERIFY(pattern.baseOpacity >= 0.24 - 1e-9 && pattern.baseOpacity <= 0.38 + 1e-9);
            QCOMPARE(strata.size(), pattern.bandCount);
            int accents = 0;
            for (qsizetype index = 0; index < strata.size(); ++index) {
                const Band& band = strata[index];
                QCOMPARE(band.index, int(index));
                QCOMPARE(band.height, strata[0].height);
                QCOMPARE(band.opacity, bandOpacity(pattern, band.index));
                QVERIFY(band.opacity <= 0.62 || band.opacity == 0.95);
                accents += band.opacity == 0.95 ? 1 : 0;
                if (index > 0)
                    QVERIFY(qAbs(strata[index - 1].y - (band.y + band.height) - 1.5) < 1e-9);
            }
            QCOMPARE(accents, 1);
            QCOMPARE(strata.last().y, 0.0);
            QCOMPARE(bands(id), strata);
            QCOMPARE(spec(id), pattern);
        }
    }
};

QTEST_GUILESS_MAIN(SignalStrataTest)
#include "SignalStrataTest.moc"
