#include "curation/WeeklyDigest.h"

#include <QTest>

using namespace WeeklyDigest;

namespace {

std::optional<QString> text(const std::optional<QDateTime>& date) {
    if (!date)
        return std::nullopt;
    return date->toString(Qt::ISODate);
}

SelectionDay day(const QString& date, const QString& focus = {}) {
    return SelectionDay{date, focus.isEmpty() ? QStringList{} : QStringList{focus}, 1};
}

QDateTime utc(int year, int month, int dayOfMonth, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, dayOfMonth), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

class WeeklyDigestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void midnightOfDayStrings_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("expected"); // empty: nothing
        QTest::newRow("plain") << u"2026-05-01"_qs << u"2026-05-01T00:00:00Z"_qs;
        QTest::newRow("hyphen run") << u"2026--05-01"_qs << u"2026-05-01T00:00:00Z"_qs;
        QTest::newRow("edge hyphens") << u"-2026-05-01-"_qs << u"2026-05-01T00:00:00Z"_qs;
        QTest::newRow("past month end rolls over") << u"2026-02-31"_qs << u"2026-03-03T00:00:00Z"_qs;
        QTest::newRow("leap day") << u"2024-02-29"_qs << u"2024-02-29T00:00:00Z"_qs;
        QTest::newRow("one-digit month") << u"2026-5-01"_qs << QString();
        QTest::newRow("two-digit year") << u"26-05-01"_qs << QString();
        QTest::newRow("with time") << u"2026-05-01T00"_qs << QString();
        QTest::newRow("month 0") << u"2026-00-10"_qs << QString();
        QTest::newRow("month 13") << u"2026-13-01"_qs << QString();
        QTest::newRow("day 32") << u"2026-01-32"_qs << QString();
        QTest::newRow("sign") << u"2026-+5-01"_qs << QString();
        QTest::newRow("four pieces") << u"2026-05-01-01"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void midnightOfDayStrings() {
        QFETCH(QString, day);
        QFETCH(QString, expected);
        QCOMPARE(text(utcMidnight(day)).value_or(QString()), expected);
    }

    void weekdayAndDayString() {
        QCOMPARE(isoWeekday(utc(2024, 1, 1)), 0);
        QCOMPARE(isoWeekday(utc(2024, 1, 7, 23, 59, 59)), 6);
        QCOMPARE(isoWeekday(utc(1969, 12, 31, 12)), 2);
        QCOMPARE(dayString(utc(1970, 1, 1, 23, 59, 59)), u"1970-01-01"_qs);
        QCOMPARE(dayString(utc(1969, 12, 31, 23, 59, 59)), u"1969-12-31"_qs);
        QCOMPARE(dayString(utc(2026, 5, 1, 8).toOffsetFromUtc(-10 * 3600)), u"2026-05-01"_qs);
    }

    void weekOfDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("expected"); // empty: nothing
        QTest::newRow("Thursday 1 January") << u"2026-01-01"_qs << u"2026-W01"_qs;
        QTest::newRow("Friday 1 January") << u"2027-01-01"_qs << u"2026-W53"_qs;
        QTest::newRow("Monday 30 December") << u"2024-12-30"_qs << u"2025-W01"_qs;
        QTest::newRow("May Day") << u"2026-05-01"_qs << u"2026-W18"_qs;
        QTest::newRow("unparsable") << u"2026-13-01"_qs << QString();
    }
    void weekOfDay() {
        QFETCH(QString, day);
        QFETCH(QString, expected);
        QCOMPARE(beijingWeekOfDay(day).value_or(QString()), expected);
    }

    void mondayAndSunday_data() {
        QTest::addColumn<QString>("weekId");
        QTest::addColumn<QString>("monday"); // empty: nothing
        QTest::addColumn<QString>("sunday");
        QTest::newRow("2026-W01") << u"2026-W01"_qs << u"2025-12-29"_qs << u"2026-01-04"_qs;
        QTest::newRow("2026-W53") << u"2026-W53"_qs << u"2026-12-28"_qs << u"2027-01-03"_qs;
        QTest::newRow("2027-W01") << u"2027-W01"_qs << u"2027-01-04"_qs << u"2027-01-10"_qs;
        QTest::newRow("2021-W01, Friday New Year") << u"2021-W01"_qs << u"2021-01-04"_qs << u"2021-01-10"_qs;
        QTest::newRow("2022-W01, Saturday New Year")
            << u"2022-W01"_qs << u"2022-01-03"_qs << u"2022-01-09"_qs;
        QTest::newRow("2025 has 52 weeks") << u"2025-W53"_qs << QString() << QString();
        QTest::newRow("week 54") << u"2026-W54"_qs << QString() << QString();
        QTest::newRow("week 0") << u"2026-W00"_qs << QString() << QString();
        QTest::newRow("one-digit week") << u"2026-W1"_qs << QString() << QString();
        QTest::newRow("two-digit year") << u"26-W01"_qs << QString() << QString();
        QTest::newRow("odd form fails the reverse check") << u"-W2026-W01"_qs << QString() << QString();
        QTest::newRow("lower-case w") << u"2026-w01"_qs << QString() << QString();
    }
    void mondayAndSunday() {
        QFETCH(QString, weekId);
        QFETCH(QString, monday);
        QFETCH(QString, sunday);
        QCOMPARE(mondayOfWeek(weekId).value_or(QString()), monday);
        QCOMPARE(sundayOfWeek(weekId).value_or(QString()), sunday);
    }

    // Every day of 1800...2400 against Qt's own ISO week numbering, and each week back to its Monday.
    void isoWeeksAgreeWithQt() {
        for (QDate date(1800, 1, 1); date.year() <= 2400; date = date.addDays(1)) {
            const QString dayText = date.toString(Qt::ISODate);
            int isoYear = 0;
            const int week = date.weekNumber(&isoYear);
            const QString weekId = QString::asprintf("%04d-W%02d", isoYear, week);
            QCOMPARE(beijingWeekOfDay(dayText), weekId);
            if (date.dayOfWeek() == 1) {
                QCOMPARE(mondayOfWeek(weekId), dayText);
                QCOMPARE(sundayOfWeek(weekId), date.addDays(6).toString(Qt::ISODate));
            }
        }
    }

    // A week 53 exists exactly in the years whose 28 December lies in week 53.
    void week53OnlyInLongYears() {
        for (int year = 1800; year <= 2400; ++year) {
            const bool longYear = QDate(year, 12, 28).weekNumber() == 53;
            QCOMPARE(mondayOfWeek(QString::asprintf("%04d-W53", year)).has_value(), longYear);
            QCOMPARE(sundayOfWeek(QString::asprintf("%04d-W53", year)).has_value(), longYear);
        }
    }

    void groupsIntoWeeks() {
        const QList<SelectionDay> history{day(u"2026-05-03"_qs, u"b"_qs), day(u"2026-13-01"_qs),
                                          day(u"2026-05-04"_qs, u"c"_qs), day(u"2026-04-27"_qs, u"a"_qs),
                                          day(u"2026-05-03"_qs, u"b2"_qs)};
        const QList<Week> expected{
            Week{u"2026-W19"_qs, u"2026-05-04"_qs, u"2026-05-10"_qs, {history[2]}},
            Week{u"2026-W18"_qs, u"2026-04-27"_qs, u"2026-05-03"_qs, {history[3], history[0], history[4]}}};
        QCOMPARE(weeks(history), expected);
        QVERIFY(weeks({}).isEmpty());
    }

    void weeksAcrossTheYearBoundary() {
        const QList<SelectionDay> history{day(u"2027-01-01"_qs), day(u"2026-12-28"_qs),
                                          day(u"2027-01-04"_qs)};
        const QList<Week> result = weeks(history);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result[0].weekId, u"2027-W01"_qs);
        QCOMPARE(result[1].weekId, u"2026-W53"_qs);
        QCOMPARE(result[1].days, (QList<SelectionDay>{history[1], history[0]}));
    }

    void todayInBeijing() {
        const QString today = beijingToday();
        const QDate beijingDate = QDateTime::currentDateTimeUtc().addSecs(8 * 3600).date();
        // The day may turn between the two reads.
        QVERIFY2(today == beijingDate.toString(Qt::ISODate) ||
                     today == beijingDate.addDays(-1).toString(Qt::ISODate),
                 qPrintable(today));
        QVERIFY(utcMidnight(today));
    }
};

QTEST_GUILESS_MAIN(WeeklyDigestTest)
#include "WeeklyDigestTest.moc"
