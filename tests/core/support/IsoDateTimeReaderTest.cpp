#include "support/IsoDateTimeReader.h"

#include <QDateTime>
#include <QTest>

using namespace IsoDateTimeReader;

Q_DECLARE_METATYPE(IsoDateTimeReader::InstantForm)

namespace {

constexpr InstantForm plain{Fraction::refused, false, false};
constexpr InstantForm anyFraction{Fraction::optional, true, false};
constexpr InstantForm withFraction{Fraction::required, true, true};
constexpr InstantForm endOfDay{Fraction::refused, false, true};

// "yyyy-MM-ddThh:mm:ss.zzzZ" of an instant; empty for nothing.
QString utcText(std::optional<qint64> milliseconds) {
    return milliseconds ? QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC).toString(Qt::ISODateWithMs)
                        : QString();
}

} // namespace

class IsoDateTimeReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsInstants_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<InstantForm>("form");
        QTest::addColumn<QString>("expected"); // empty: refused

        QTest::newRow("Z") << u"2026-08-27T04:01:03Z"_qs << plain << u"2026-08-27T04:01:03.000Z"_qs;
        QTest::newRow("offset east") << u"2026-08-27T04:01:03+08:00"_qs << plain
                                     << u"2026-08-26T20:01:03.000Z"_qs;
        QTest::newRow("offset west") << u"2026-08-26T20:30:00-03:30"_qs << plain
                                     << u"2026-08-27T00:00:00.000Z"_qs;
        QTest::newRow("largest offset")
            << u"2026-08-27T04:01:03+23:59"_qs << plain << u"2026-08-26T04:02:03.000Z"_qs;
        QTest::newRow("offset hour 24") << u"2026-08-27T04:01:03+24:00"_qs << plain << QString();
        QTest::newRow("offset minute 60") << u"2026-08-27T04:01:03+08:60"_qs << plain << QString();
        QTest::newRow("offset into the year before")
            << u"2026-01-01T00:30:00+01:00"_qs << plain << u"2025-12-31T23:30:00.000Z"_qs;
        QTest::newRow("year 0") << u"0000-12-31T23:00:00-01:00"_qs << plain << QString();
        QTest::newRow("no leap day") << u"2026-02-29T00:00:00Z"_qs << plain << QString();
        QTest::newRow("leap day") << u"2024-02-29T00:00:00Z"_qs << plain << u"2024-02-29T00:00:00.000Z"_qs;
        QTest::newRow("second 60") << u"2026-08-27T23:59:60Z"_qs << plain << QString();
        QTest::newRow("lower-case letters refused") << u"2026-08-27t04:01:03z"_qs << plain << QString();
        QTest::newRow("lower-case letters taken")
            << u"2026-08-27t04:01:03z"_qs << anyFraction << u"2026-08-27T04:01:03.000Z"_qs;
        QTest::newRow("fraction refused") << u"2026-08-27T04:01:03.5Z"_qs << plain << QString();
        QTest::newRow("fraction optional, absent")
            << u"2026-08-27T04:01:03Z"_qs << anyFraction << u"2026-08-27T04:01:03.000Z"_qs;
        QTest::newRow("fraction required, absent") << u"2026-08-27T04:01:03Z"_qs << withFraction << QString();
        QTest::newRow("fraction cut, not rounded")
            << u"2026-08-27T04:01:03.98765+08:00"_qs << withFraction << u"2026-08-26T20:01:03.987Z"_qs;
        QTest::newRow("one fraction digit")
            << u"2026-08-27T04:01:03.5Z"_qs << withFraction << u"2026-08-27T04:01:03.500Z"_qs;
        QTest::newRow("point without digits") << u"2026-08-27T04:01:03.Z"_qs << anyFraction << QString();
        QTest::newRow("end of day refused") << u"2026-08-27T24:00:00Z"_qs << plain << QString();
        QTest::newRow("end of day") << u"2026-12-31T24:00:00Z"_qs << endOfDay
                                    << u"2027-01-01T00:00:00.000Z"_qs;
        QTest::newRow("end of day with offset")
            << u"2026-08-27T24:00:00+08:00"_qs << endOfDay << u"2026-08-27T16:00:00.000Z"_qs;
        QTest::newRow("end of day with a zero fraction")
            << u"2026-08-27T24:00:00.0000Z"_qs << withFraction << u"2026-08-28T00:00:00.000Z"_qs;
        QTest::newRow("past the end of day") << u"2026-08-27T24:00:00.5Z"_qs << withFraction << QString();
        QTest::newRow("hour 24 with minutes") << u"2026-08-27T24:01:00Z"_qs << endOfDay << QString();
        QTest::newRow("space for T") << u"2026-08-27 04:01:03Z"_qs << anyFraction << QString();
        QTest::newRow("no zone") << u"2026-08-27T04:01:03"_qs << anyFraction << QString();
        QTest::newRow("offset without colon") << u"2026-08-27T04:01:03+0800"_qs << anyFraction << QString();
        QTest::newRow("text after the zone") << u"2026-08-27T04:01:03Z\n"_qs << anyFraction << QString();
        QTest::newRow("non-ASCII digit") << u"2026-08-2٧T04:01:03Z"_qs << anyFraction << QString();
    }
    void readsInstants() {
        QFETCH(QString, text);
        QFETCH(InstantForm, form);
        QFETCH(QString, expected);
        QCOMPARE(utcText(instantMilliseconds(text, form)), expected);
    }

    void readsCalendarDays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("day") << u"2026-08-27"_qs << u"2026-08-27"_qs;
        QTest::newRow("leap day") << u"2028-02-29"_qs << u"2028-02-29"_qs;
        QTest::newRow("impossible day") << u"2026-02-30"_qs << QString();
        QTest::newRow("month 13") << u"2026-13-01"_qs << QString();
        QTest::newRow("year 0") << u"0000-01-01"_qs << QString();
        QTest::newRow("short month") << u"2026-8-27"_qs << QString();
        QTest::newRow("trailing text") << u"2026-08-27 晚"_qs << QString();
        QTest::newRow("full-width digits") << u"２０２６-０８-２７"_qs << QString();
    }
    void readsCalendarDays() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<qint64> day = calendarDay(text);
        QCOMPARE(day ? QDate(1970, 1, 1).addDays(*day).toString(Qt::ISODate) : QString(), expected);
    }
};

QTEST_GUILESS_MAIN(IsoDateTimeReaderTest)
#include "IsoDateTimeReaderTest.moc"
