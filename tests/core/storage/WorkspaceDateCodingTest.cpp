#include "storage/WorkspaceDateCoding.h"

#include <QTest>

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

class WorkspaceDateCodingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeReadsTheInternetDateTimeForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: refused
        const QDateTime refused;
        QTest::newRow("as saved") << QStringLiteral("2026-08-27T04:01:03Z") << utc(2026, 8, 27, 4, 1, 3);
        QTest::newRow("leap day") << QStringLiteral("2024-02-29T23:59:59Z") << utc(2024, 2, 29, 23, 59, 59);
        QTest::newRow("no leap day") << QStringLiteral("2026-02-29T00:00:00Z") << refused;
        QTest::newRow("month 13") << QStringLiteral("2026-13-01T00:00:00Z") << refused;
        QTest::newRow("month 0") << QStringLiteral("2026-00-10T00:00:00Z") << refused;
        QTest::newRow("day 0") << QStringLiteral("2026-01-00T00:00:00Z") << refused;
        QTest::newRow("minute 60") << QStringLiteral("2026-08-27T04:60:00Z") << refused;
        QTest::newRow("leap second") << QStringLiteral("2026-08-27T23:59:60Z") << refused;
        QTest::newRow("end of day") << QStringLiteral("2026-08-27T24:00:00Z") << utc(2026, 8, 28, 0, 0, 0);
        QTest::newRow("offset") << QStringLiteral("2026-08-27T04:01:03+08:00") << utc(2026, 8, 26, 20, 1, 3);
        QTest::newRow("year 0") << QStringLiteral("0000-01-01T00:00:00Z") << refused;
        QTest::newRow("year 1") << QStringLiteral("0001-01-01T00:00:00Z") << utc(1, 1, 1, 0, 0, 0);
        QTest::newRow("year 9999") << QStringLiteral("9999-12-31T23:59:59Z") << utc(9999, 12, 31, 23, 59, 59);
        QTest::newRow("lower-case t and z") << QStringLiteral("2026-08-27t04:01:03z") << refused;
        QTest::newRow("full-width digits") << QStringLiteral("２０２６-08-27T04:01:03Z") << refused;
        QTest::newRow("sign in the year") << QStringLiteral("-026-08-27T04:01:03Z") << refused;
        QTest::newRow("fraction") << QStringLiteral("2026-08-27T04:01:03.5Z") << refused;
        QTest::newRow("trailing newline") << QStringLiteral("2026-08-27T04:01:03Z\n") << refused;
    }
    void decodeReadsTheInternetDateTimeForm() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> decoded = WorkspaceDateCoding::decode(text);
        QCOMPARE(decoded.has_value(), expected.isValid());
        if (!decoded)
            return;
        QCOMPARE(*decoded, expected);
        QCOMPARE(decoded->timeSpec(), Qt::UTC);
    }
};

QTEST_GUILESS_MAIN(WorkspaceDateCodingTest)
#include "WorkspaceDateCodingTest.moc"
