#include "support/CivilCalendar.h"

#include <QDate>
#include <QTest>

class CivilCalendarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 1.6 million days from 1 January of year 1 (Qt's calendar has no year 0), against QDate's own
    // arithmetic: the date, its day number back, the weekday, the ISO week and that week's Monday.
    void agreesWithQtOverEveryDay() {
        const qint64 first = QDate(1, 1, 1).toJulianDay();
        const qint64 epoch = QDate(1970, 1, 1).toJulianDay();
        for (qint64 julian = first; julian < first + 1'600'000; ++julian) {
            const qint64 days = julian - epoch;
            const QDate expected = QDate::fromJulianDay(julian);
            const CivilCalendar::CivilDate date = CivilCalendar::civilFromDays(days);
            int weekYear = 0;
            const int weekNumber = expected.weekNumber(&weekYear);
            const CivilCalendar::IsoWeek week = CivilCalendar::isoWeekOf(days);
            const qint64 monday = CivilCalendar::mondayOfIsoWeek(week.year, week.week);
            const bool agrees = date.year == expected.year() && date.month == expected.month() &&
                                date.day == expected.day() &&
                                CivilCalendar::daysFromCivil(date.year, date.month, date.day) == days &&
                                CivilCalendar::weekdayFromDays(days) == expected.dayOfWeek() - 1 &&
                                week.year == weekYear && week.week == weekNumber &&
                                monday == days - CivilCalendar::weekdayFromDays(days);
            if (!agrees)
                QFAIL(qPrintable(expected.toString(Qt::ISODate)));
        }
    }

    void dayPastTheMonthEndCountsOn() {
        QCOMPARE(CivilCalendar::daysFromCivil(2024, 2, 30), CivilCalendar::daysFromCivil(2024, 3, 1));
        QCOMPARE(CivilCalendar::daysFromCivil(1969, 12, 31), -1);
        QCOMPARE(CivilCalendar::civilFromDays(-1).year, 1969);
        QCOMPARE(CivilCalendar::weekdayFromDays(-1), 2); // a Wednesday
    }
};

QTEST_GUILESS_MAIN(CivilCalendarTest)
#include "CivilCalendarTest.moc"
