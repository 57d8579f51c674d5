#include "intake/UnicodeNumericType.h"

#include <QTest>
#include <unicode/uchar.h>

class UnicodeNumericTypeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownCharacters_data() {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("ASCII digit") << uint(U'7') << true;
        QTest::newRow("fullwidth digit") << uint(U'７') << true;
        QTest::newRow("Arabic-Indic digit") << uint(U'٣') << true;
        QTest::newRow("Han one") << uint(U'一') << true;
        QTest::newRow("Han hundred") << uint(U'百') << true;
        QTest::newRow("financial ten thousand") << uint(U'萬') << true;
        QTest::newRow("ideographic zero") << uint(U'〇') << true;
        QTest::newRow("Roman twelve") << uint(U'Ⅻ') << true;
        QTest::newRow("vulgar half") << uint(U'½') << true;
        QTest::newRow("superscript two") << uint(U'²') << true;
        QTest::newRow("Latin letter") << uint(U'a') << false;
        QTest::newRow("Han non-numeral") << uint(U'中') << false;
        QTest::newRow("full stop") << uint(U'.') << false;
        QTest::newRow("minus") << uint(U'-') << false;
        QTest::newRow("last code point") << uint(0x10FFFF) << false;
    }

    void knownCharacters() {
        QFETCH(uint, codePoint);
        QFETCH(bool, numeric);
        QCOMPARE(hasUnicodeNumericType(char32_t(codePoint)), numeric);
    }

    // Every code point, against ICU's numeric type.
    void agreesWithIcuOnEveryCodePoint() {
        for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
            const bool expected = u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
            if (hasUnicodeNumericType(codePoint) != expected)
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0'))));
        }
    }
};

QTEST_GUILESS_MAIN(UnicodeNumericTypeTest)
#include "UnicodeNumericTypeTest.moc"
