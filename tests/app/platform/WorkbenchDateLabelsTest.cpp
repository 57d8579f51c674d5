#include "platform/WorkbenchDateLabels.h"

#include <QTest>

class WorkbenchDateLabelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void label_data();
    void label();
};

void WorkbenchDateLabelsTest::label_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("instant with milliseconds") << u"2026-08-27T04:01:03.784Z"_qs << u"8月27日"_qs;
    QTest::newRow("late UTC evening is the next Beijing day") << u"2026-08-24T18:19:41Z"_qs << u"8月25日"_qs;
    QTest::newRow("22:02 UTC") << u"2026-08-26T22:02:00Z"_qs << u"8月27日"_qs;
    QTest::newRow("just before Beijing midnight") << u"2026-08-26T15:59:59Z"_qs << u"8月26日"_qs;
    QTest::newRow("numeric offset") << u"2026-08-27T01:30:00+09:00"_qs << u"8月27日"_qs;
    QTest::newRow("negative offset") << u"2026-08-26T10:30:00-06:00"_qs << u"8月27日"_qs;
    QTest::newRow("lower-case z") << u"2026-08-26T22:02:00z"_qs << u"8月27日"_qs;
    QTest::newRow("year end rolls over") << u"2026-12-31T16:00:00Z"_qs << u"1月1日"_qs;
    QTest::newRow("day string") << u"2026-08-27"_qs << u"8月27日"_qs;
    QTest::newRow("no leading zeros") << u"2026-01-05"_qs << u"1月5日"_qs;
    QTest::newRow("leap day") << u"2028-02-29"_qs << u"2月29日"_qs;

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("word with a T") << u"Today"_qs << u"Today"_qs;
    QTest::newRow("day in another shape") << u"27/08/2026"_qs << u"27/08/2026"_qs;
    QTest::newRow("impossible day") << u"2026-02-30"_qs << u"2026-02-30"_qs;
    QTest::newRow("short month") << u"2026-8-27"_qs << u"2026-8-27"_qs;
    QTest::newRow("day with trailing text") << u"2026-08-27 晚"_qs << u"2026-08-27 晚"_qs;
    QTest::newRow("instant without zone") << u"2026-08-27T04:01:03"_qs << u"2026-08-27T04:01:03"_qs;
    QTest::newRow("instant without seconds") << u"2026-08-27T04:01Z"_qs << u"2026-08-27T04:01Z"_qs;
    QTest::newRow("lower-case t is no instant") << u"2026-08-27t04:01:03Z"_qs << u"2026-08-27t04:01:03Z"_qs;
    QTest::newRow("hour out of range") << u"2026-08-27T24:00:00Z"_qs << u"2026-08-27T24:00:00Z"_qs;
    QTest::newRow("Chinese text") << u"上周"_qs << u"上周"_qs;
    QTest::newRow("full-width digits") << u"２０２６-０８-２７"_qs << u"２０２６-０８-２７"_qs;
    QTest::newRow("Arabic-Indic digits in an instant")
        << u"٢٠٢٦-٠٨-٢٧T04:01:03Z"_qs << u"٢٠٢٦-٠٨-٢٧T04:01:03Z"_qs;
    QTest::newRow("instant with a newline after it")
        << u"2026-08-27T04:01:03Z\n"_qs << u"2026-08-27T04:01:03Z\n"_qs;
    // 05:30 UTC on 26 August, 13:30 in Beijing.
    QTest::newRow("offset beyond any zone") << u"2026-08-27T01:30:00+20:00"_qs << u"8月26日"_qs;
    QTest::newRow("offset with minutes") << u"2026-08-26T10:30:00-05:45"_qs << u"8月27日"_qs;
    QTest::newRow("day with a newline after it") << u"2026-08-27\n"_qs << u"2026-08-27\n"_qs;
}

void WorkbenchDateLabelsTest::label() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(WorkbenchDateLabels::label(text), expected);
}

QTEST_GUILESS_MAIN(WorkbenchDateLabelsTest)
#include "WorkbenchDateLabelsTest.moc"
