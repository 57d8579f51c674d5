#include "surfaces/archive/ArchiveDateLabels.h"

#include <QTest>
#include <ctime>

// A day string names a calendar day: its labels are the same wherever the machine is.
class ArchiveDateLabelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void labelsNameTheStoredDayInEveryZone_data();
    void labelsNameTheStoredDayInEveryZone();
};

namespace {

void useZone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

} // namespace

void ArchiveDateLabelsTest::cleanupTestCase() {
    qunsetenv("TZ");
    tzset();
}

void ArchiveDateLabelsTest::labelsNameTheStoredDayInEveryZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("monthDay");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("weekday");

    struct Day {
        const char* name;
        QString day, monthDay, longDate, weekday;
    };
    const Day days[] = {
        {"a Sunday", u"2026-05-03"_qs, u"5月3日"_qs, u"2026年5月3日"_qs, u"星期日"_qs},
        {"new year", u"2026-01-01"_qs, u"1月1日"_qs, u"2026年1月1日"_qs, u"星期四"_qs},
        {"year end", u"2026-12-31"_qs, u"12月31日"_qs, u"2026年12月31日"_qs, u"星期四"_qs},
        // Past the month's end: the day it rolls over to.
        {"30 February", u"2026-02-30"_qs, u"3月2日"_qs, u"2026年3月2日"_qs, u"星期一"_qs},
        {"month 13", u"2026-13-01"_qs, u"2026-13-01"_qs, u"2026-13-01"_qs, QString()},
        {"two-digit year", u"26-05-03"_qs, u"26-05-03"_qs, u"26-05-03"_qs, QString()},
        {"empty", QString(), QString(), QString(), QString()},
    };
    // West of UTC (as far as -11), UTC, and east of it (Beijing, and +14).
    const QByteArray zones[] = {"Pacific/Pago_Pago", "America/Los_Angeles", "UTC", "Asia/Shanghai",
                                "Pacific/Kiritimati"};
    for (const QByteArray& zone : zones) {
        for (const Day& day : days) {
            QTest::addRow("%s in %s", day.name, zone.constData())
                << zone << day.day << day.monthDay << day.longDate << day.weekday;
        }
    }
}

void ArchiveDateLabelsTest::labelsNameTheStoredDayInEveryZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, day);
    QFETCH(QString, monthDay);
    QFETCH(QString, longDate);
    QFETCH(QString, weekday);
    useZone(zone);
    QCOMPARE(ArchiveDateLabels::monthDay(day), monthDay);
    QCOMPARE(ArchiveDateLabels::longDate(day), longDate);
    QCOMPARE(ArchiveDateLabels::weekday(day), weekday);
}

QTEST_GUILESS_MAIN(ArchiveDateLabelsTest)
#include "ArchiveDateLabelsTest.moc"
