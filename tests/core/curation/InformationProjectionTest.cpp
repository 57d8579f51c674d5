#include "curation/InformationProjection.h"

#include "pack/InformationSeed.h"
#include "support/SignalIds.h"

#include <QTest>

using namespace InformationProjection;

namespace {

InformationSignal makeSignal(const QString& id, InformationSignalKind kind = InformationSignalKind::new_,
                             const QString& observedAt = QStringLiteral("2026-05-01T00:00:00Z"),
                             InformationLane lane = InformationLane::workflow, const QString& thread = {}) {
    InformationSignal signal;
    signal.id = id;
    signal.kind = kind;
    signal.lane = lane;
    signal.observedAt = observedAt;
    signal.followTarget.id = thread.isEmpty() ? QStringLiteral("thread-") + id : thread;
    return signal;
}

QDateTime utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

SavedInformation savedAt(const QString& text) {
    return SavedInformation{utc(text), {}, {}};
}

const InformationSignalKind news = InformationSignalKind::new_;
const InformationSignalKind update = InformationSignalKind::update;

} // namespace

class InformationProjectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesInstants_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QString>("expected"); // UTC with milliseconds; empty: nothing

        QTest::newRow("utc") << u"2026-05-01T08:00:00Z"_qs << true << u"2026-05-01T08:00:00.000Z"_qs;
        QTest::newRow("lower-case t") << u"2026-05-01t08:00:00Z"_qs << true << u"2026-05-01T08:00:00.000Z"_qs;
        QTest::newRow("fraction") << u"2026-05-01T08:00:00.784Z"_qs << true << u"2026-05-01T08:00:00.784Z"_qs;
        QTest::newRow("long fraction cut, not rounded")
            << u"2026-05-01T08:00:00.12391Z"_qs << true << u"2026-05-01T08:00:00.123Z"_qs;
        QTest::newRow("day past month end rolls over")
            << u"2024-02-30T00:00:00Z"_qs << true << u"2024-03-01T00:00:00.000Z"_qs;
        QTest::newRow("second 60 is next minute")
            << u"2026-05-01T08:00:60Z"_qs << true << u"2026-05-01T08:01:00.000Z"_qs;
        QTest::newRow("lower-case z falls back")
            << u"2026-05-01T08:00:00z"_qs << false << u"2026-05-01T08:00:00.000Z"_qs;
        QTest::newRow("point without digits") << u"2026-05-01T08:00:00.Z"_qs << false << QString();
        QTest::newRow("offset") << u"2026-05-01T08:00:00+08:00"_qs << false << u"2026-05-01T00:00:00.000Z"_qs;
        QTest::newRow("negative offset")
            << u"2026-04-30T20:30:00-03:30"_qs << false << u"2026-05-01T00:00:00.000Z"_qs;
        QTest::newRow("offset with fraction")
            << u"2026-05-01T08:00:00.5+08:00"_qs << false << u"2026-05-01T00:00:00.500Z"_qs;
        QTest::newRow("offset with long fraction")
            << u"2026-05-01T08:00:00.9999+08:00"_qs << false << u"2026-05-01T00:00:00.999Z"_qs;
        QTest::newRow("month 13") << u"2024-13-01T00:00:00Z"_qs << false << QString();
        QTest::newRow("hour 24 in fast form")
            << u"2026-05-01T24:00:00Z"_qs << false << u"2026-05-02T00:00:00.000Z"_qs;
        QTest::newRow("space for T") << u"2026-05-01 08:00:00Z"_qs << false << QString();
        QTest::newRow("offset without colon") << u"2026-05-01T08:00:00+0800"_qs << false << QString();
        QTest::newRow("trailing newline") << u"2026-05-01T08:00:00+08:00\n"_qs << false << QString();
        QTest::newRow("trailing newline after Z") << u"2026-05-01T08:00:00Z\n"_qs << false << QString();
        QTest::newRow("no zone") << u"2026-05-01T08:00:00"_qs << false << QString();
        QTest::newRow("comma fraction") << u"2026-05-01T08:00:00,5Z"_qs << false << QString();
        QTest::newRow("sign in a field") << u"2026-+5-01T08:00:00Z"_qs << false << QString();
        QTest::newRow("non-ASCII digit") << u"2026-05-0١T08:00:00Z"_qs << false << QString();
        QTest::newRow("short") << u"2026-05-01T08:00Z"_qs << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
    }
    void parsesInstants() {
        QFETCH(QString, text);
        QFETCH(bool, fast);
        QFETCH(QString, expected);
        QCOMPARE(fastISOSeconds(text).has_value(), fast);
        const std::optional<QDateTime> date = parseISODate(text);
        QCOMPARE(date ? date->toString(Qt::ISODateWithMs) : QString(), expected);
        QCOMPARE(isoMilliseconds(text), date ? std::optional(date->toMSecsSinceEpoch()) : std::nullopt);
    }

    void fastPathKeepsTheWholeFraction() {
        QCOMPARE(fastISOSeconds(u"1970-01-01T00:00:00.25Z"), 0.25);
        QCOMPARE(fastISOSeconds(u"1970-01-02T00:00:00Z"), 86400.0);
        QCOMPARE(fastISOSeconds(u"0000-03-01T00:00:00Z"), -62162035200.0);
        QCOMPARE(isoMilliseconds(u"1970-01-01T00:00:01.9999Z"), 1999);
        QCOMPARE(isoMilliseconds(u"1970-01-01T00:00:00.0009Z"), 0);
    }

    void fallbacksSplitOnTheFraction() {
        QVERIFY(parseInternetDateTime(u"2026-05-01T08:00:00+08:00"));
        QVERIFY(parseInternetDateTime(u"2026-05-01T08:00:00Z"));
        QVERIFY(!parseInternetDateTime(u"2026-05-01T08:00:00.5+08:00"));
        QVERIFY(!parseInternetDateTime(u"2026-05-01T08:00:00.5Z"));
        QVERIFY(parseFractionalDateTime(u"2026-05-01T08:00:00.5+08:00"));
        QVERIFY(parseFractionalDateTime(u"2026-05-01T08:00:00.5Z"));
        QVERIFY(!parseFractionalDateTime(u"2026-05-01T08:00:00+08:00"));
        QVERIFY(!parseInternetDateTime(u"2026-02-30T08:00:00+08:00"));
    }

    void fastPathAgreesWithQt() {
        // Every day of 1900...2100 at a few times of day, against Qt's own calendar.
        const QDateTime start(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
        for (qint64 day = 0; day < 73415; day += 1) {
            const QDateTime date = start.addDays(day).addSecs((day * 3607) % 86400);
            const QString text = date.toString(u"yyyy-MM-ddTHH:mm:ssZ"_qs);
            const std::optional<double> seconds = fastISOSeconds(text);
            QVERIFY2(seconds, qPrintable(text));
            QCOMPARE(qint64(*seconds), date.toSecsSinceEpoch());
        }
    }

    void beijingDayIsUtcPlusEight_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("day");
        QTest::newRow("just before Beijing midnight") << qint64(57'599'999) << u"1970-01-01"_qs;
        QTest::newRow("Beijing midnight") << qint64(57'600'000) << u"1970-01-02"_qs;
        QTest::newRow("before 1970 in UTC, same Beijing day") << qint64(-1) << u"1970-01-01"_qs;
        QTest::newRow("a day before 1970") << qint64(-28'800'001) << u"1969-12-31"_qs;
        QTest::newRow("2026") << qint64(1'777'654'800'000) << u"2026-05-02"_qs; // 2026-05-01T17:00Z
    }
    void beijingDayIsUtcPlusEight() {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, day);
        QCOMPARE(beijingDay(milliseconds), day);
    }

    void versionKeyHidesOneVersion() {
        const InformationSignal first = makeSignal(u"a"_qs, news, u"2026-05-01T00:00:00Z"_qs);
        const InformationSignal later = makeSignal(u"a"_qs, news, u"2026-05-02T00:00:00Z"_qs);
        const InformationSignal other = makeSignal(u"b"_qs);
        QCOMPARE(versionKey(first), u"a@2026-05-01T00:00:00Z"_qs);

        InformationWorkspace workspace;
        workspace.hidden = {versionKey(first)};
        QCOMPARE(ids(today({first, other}, workspace)), (QStringList{u"b"_qs}));
        QCOMPARE(today({later, other}, workspace), (QList<InformationSignal>{later, other}));
        workspace.hidden = {u"a"_qs};
        QCOMPARE(ids(today({first, later, other}, workspace)), (QStringList{u"b"_qs}));
    }

    // The key is joined as it is, so "a@b@c" names version "b@c" of "a" as well as version "c" of "a@b".
    void versionKeyWithAtSignInId_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("observedAt");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("split at first @") << u"a"_qs << u"b@c"_qs << true;
        QTest::newRow("split at second @") << u"a@b"_qs << u"c"_qs << true;
        QTest::newRow("whole key as bare id") << u"a@b@c"_qs << u"d"_qs << true;
        QTest::newRow("other version") << u"a@b"_qs << u"d"_qs << false;
        QTest::newRow("prefix only") << u"a@"_qs << u"b@c"_qs << false;
    }
    void versionKeyWithAtSignInId() {
        QFETCH(QString, id);
        QFETCH(QString, observedAt);
        QFETCH(bool, hidden);
        InformationWorkspace workspace;
        workspace.hidden = {u"a@b@c"_qs};
        const InformationSignal signal = makeSignal(id, news, observedAt);
        QCOMPARE(today({signal}, workspace).isEmpty(), hidden);
    }

    void reducedLanesMoveDown() {
        const InformationLane x = InformationLane::workflow;
        const InformationLane reduced = InformationLane::opportunity;
        const QList<InformationSignal> signals{
            makeSignal(u"A"_qs, news, u"2026-05-01T00:00:00Z"_qs, x),
            makeSignal(u"B"_qs, news, u"2026-05-01T00:00:00Z"_qs, reduced),
            makeSignal(u"C"_qs, news, u"2026-05-01T00:00:00Z"_qs, x),
            makeSignal(u"D"_qs, news, u"2026-05-01T00:00:00Z"_qs, reduced)};
        InformationWorkspace workspace;
        workspace.reducedLanes = {reduced};
        QCOMPARE(ids(today(signals, workspace)), (QStringList{u"A"_qs, u"C"_qs, u"B"_qs, u"D"_qs}));
    }

    void focusSelection_data() {
        QTest::addColumn<QList<InformationSignal>>("signals");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("asOf");
        QTest::addColumn<QList<SelectionDay>>("history");
        QTest::addColumn<QStringList>("expected");

        const QString asOf = u"2026-05-02T04:00:00Z"_qs; // UTC day 20,575
        const QString old = u"2026-04-20T00:00:00Z"_qs;
        const QList<InformationSignal> fourOlder{
            makeSignal(u"O0"_qs, news, old), makeSignal(u"O1"_qs, news, old), makeSignal(u"O2"_qs, news, old),
            makeSignal(u"O3"_qs, news, old)};
        const QList<InformationSignal> mixed{
            makeSignal(u"old"_qs, news, old), makeSignal(u"u1"_qs, update, old),
            makeSignal(u"recent"_qs, news, u"2026-05-01T12:00:00Z"_qs), makeSignal(u"u2"_qs, update, old)};

        QTest::newRow("limit 0") << mixed << 0 << asOf << QList<SelectionDay>{} << QStringList{};
        QTest::newRow("negative limit") << mixed << -2 << asOf << QList<SelectionDay>{} << QStringList{};
        QTest::newRow("recent, updates, older") << mixed << 4 << asOf << QList<SelectionDay>{}
                                                << QStringList{u"recent"_qs, u"u1"_qs, u"u2"_qs, u"old"_qs};
        QTest::newRow("unparsable as-of: updates then news")
            << mixed << 3 << u"soon"_qs << QList<SelectionDay>{{u"2026-05-01"_qs, {u"u1"_qs}, 1}}
            << QStringList{u"u1"_qs, u"u2"_qs, u"old"_qs};
        QTest::newRow("rotation by UTC day") << fourOlder << 4 << asOf << QList<SelectionDay>{}
                                             << QStringList{u"O3"_qs, u"O0"_qs, u"O1"_qs, u"O2"_qs};
        QTest::newRow("rotation a day later")
            << fourOlder << 4 << u"2026-05-03T04:00:00Z"_qs << QList<SelectionDay>{}
            << QStringList{u"O0"_qs, u"O1"_qs, u"O2"_qs, u"O3"_qs};
        const QString older1960 = u"1960-01-01T00:00:00Z"_qs;
        QTest::newRow("as-of before 1970 rotates on, floored")
            << QList<InformationSignal>{makeSignal(u"O0"_qs, news, older1960),
                                        makeSignal(u"O1"_qs, news, older1960),
                                        makeSignal(u"O2"_qs, news, older1960),
                                        makeSignal(u"O3"_qs, news, older1960)}
            << 4 << u"1969-12-31T04:00:00Z"_qs << QList<SelectionDay>{}
            << QStringList{u"O3"_qs, u"O0"_qs, u"O1"_qs, u"O2"_qs};
        QTest::newRow("window edge")
            << QList<InformationSignal>{makeSignal(u"early"_qs, news, u"2026-05-01T03:59:59.999Z"_qs),
                                        makeSignal(u"edge"_qs, news, u"2026-05-01T04:00:00Z"_qs),
                                        makeSignal(u"future"_qs, news, u"2026-05-03T00:00:00Z"_qs)}
            << 3 << asOf << QList<SelectionDay>{} << QStringList{u"edge"_qs, u"future"_qs, u"early"_qs};
        QTest::newRow("unparsable time is older")
            << QList<InformationSignal>{makeSignal(u"bad"_qs, news, u"yesterday"_qs),
                                        makeSignal(u"recent"_qs, news, u"2026-05-02T00:00:00Z"_qs)}
            << 3 << asOf << QList<SelectionDay>{} << QStringList{u"recent"_qs, u"bad"_qs};
        QTest::newRow("previous Beijing day skipped")
            << mixed << 3 << u"2026-05-01T17:00:00Z"_qs
            << QList<SelectionDay>{{u"2026-05-02"_qs, {u"u1"_qs}, 1},
                                   {u"2026-05-01"_qs, {u"recent"_qs}, 1},
                                   {u"2026-04-30"_qs, {u"u2"_qs}, 1}}
            << QStringList{u"u1"_qs, u"u2"_qs, u"old"_qs};
        QTest::newRow("first of equal previous days")
            << mixed << 3 << asOf
            << QList<SelectionDay>{{u"2026-05-01"_qs, {u"u1"_qs}, 1}, {u"2026-05-01"_qs, {u"recent"_qs}, 1}}
            << QStringList{u"recent"_qs, u"u2"_qs, u"old"_qs};
        QTest::newRow("refill when all were shown")
            << mixed << 3 << asOf
            << QList<SelectionDay>{{u"2026-05-01"_qs, {u"old"_qs, u"u1"_qs, u"recent"_qs, u"u2"_qs}, 4}}
            << QStringList{u"recent"_qs, u"u1"_qs, u"u2"_qs};
        QTest::newRow("refill in candidate order")
            << mixed << 3 << asOf << QList<SelectionDay>{{u"2026-05-01"_qs, {u"recent"_qs, u"u2"_qs}, 2}}
            << QStringList{u"u1"_qs, u"old"_qs, u"recent"_qs};
        QTest::newRow("fewer candidates than limit")
            << mixed.mid(0, 2) << 3 << asOf << QList<SelectionDay>{} << QStringList{u"u1"_qs, u"old"_qs};
    }
    void focusSelection() {
        QFETCH(QList<InformationSignal>, signals);
        QFETCH(int, limit);
        QFETCH(QString, asOf);
        QFETCH(QList<SelectionDay>, history);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(focusedToday(signals, InformationWorkspace(), limit, asOf, history)), expected);
    }

    void remainingIsVisibleWithoutFocus() {
        const QString asOf = u"2026-05-02T04:00:00Z"_qs;
        const QList<InformationSignal> signals{makeSignal(u"n1"_qs, news, u"2026-04-01T00:00:00Z"_qs),
                                               makeSignal(u"u1"_qs, update),
                                               makeSignal(u"n2"_qs, news, u"2026-05-02T00:00:00Z"_qs),
                                               makeSignal(u"hidden"_qs),
                                               makeSignal(u"u2"_qs, update),
                                               makeSignal(u"n3"_qs, news, u"2026-04-01T00:00:00Z"_qs)};
        InformationWorkspace workspace;
        workspace.hidden = {u"hidden"_qs};
        QCOMPARE(ids(focusedToday(signals, workspace, 3, asOf, InformationSeed::selectionHistory())),
                 (QStringList{u"n2"_qs, u"u1"_qs, u"u2"_qs}));
        QCOMPARE(ids(remainingToday(signals, workspace, 3, asOf)), (QStringList{u"n1"_qs, u"n3"_qs}));
        QCOMPARE(ids(remainingToday(signals, workspace, 0, asOf)),
                 (QStringList{u"n1"_qs, u"u1"_qs, u"n2"_qs, u"u2"_qs, u"n3"_qs}));
    }

    void seedFocusOnItsOwnDay() {
        const QList<InformationSignal>& signals = InformationSeed::signals();
        const QList<InformationSignal> focus =
            focusedToday(signals, InformationWorkspace(), defaultFocusLimit, InformationSeed::asOf,
                         InformationSeed::selectionHistory());
        QCOMPARE(ids(focus),
                 (QStringList{u"product-hunt-chatcut-ai-video-editor"_qs,
                              u"github-weekly-awesome-gpt-image-2"_qs, u"hn-gpt-sol-price-window"_qs}));
        QCOMPARE(focus[0], signals[0]);
        QCOMPARE(focus[1], signals[21]);
        QCOMPARE(focus[2], signals[18]);
        const QList<InformationSignal> rest =
            remainingToday(signals, InformationWorkspace(), defaultFocusLimit, InformationSeed::asOf);
        QCOMPARE(rest.size(), signals.size() - 3);
        for (const InformationSignal& signal : focus)
            QVERIFY(!rest.contains(signal));
    }

    void keptThreads() {
        const QString thread = u"thread"_qs;
        const InformationSignal v1 =
            makeSignal(u"v1"_qs, news, u"2026-05-01T00:00:00Z"_qs, InformationLane::workflow, thread);
        const InformationSignal v2 =
            makeSignal(u"v2"_qs, update, u"2026-05-02T00:00:00Z"_qs, InformationLane::workflow, thread);
        const InformationSignal v3 =
            makeSignal(u"v3"_qs, update, u"2026-05-03T00:00:00Z"_qs, InformationLane::workflow, thread);
        const InformationSignal b = makeSignal(u"b"_qs);
        const InformationSignal c = makeSignal(u"c"_qs);
        const InformationSignal d = makeSignal(u"d"_qs);
        const QList<InformationSignal> signals{v1, v2, v3, b, c, d};

        InformationWorkspace workspace;
        workspace.saved = {{u"v1"_qs, savedAt(u"2026-05-04T00:00:00Z"_qs)},
                           {u"v2"_qs, savedAt(u"2026-05-01T00:00:00Z"_qs)},
                           {u"c"_qs, savedAt(u"2026-05-03T00:00:00Z"_qs)},
                           {u"b"_qs, savedAt(u"2026-05-03T00:00:00Z"_qs)},
                           {u"gone"_qs, savedAt(u"2026-05-09T00:00:00Z"_qs)}};
        workspace.following = {u"thread-d"_qs, thread, u"thread-none"_qs};
        QCOMPARE(ids(kept(signals, workspace)), (QStringList{u"v3"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
        QCOMPARE(ids(following(signals, workspace)), (QStringList{u"d"_qs, u"v3"_qs}));

        workspace.following = {};
        QCOMPARE(ids(kept(signals, workspace)), (QStringList{u"v1"_qs, u"b"_qs, u"c"_qs}));
        QVERIFY(following(signals, workspace).isEmpty());
    }

    // Ids compare by code point: U+FF21 comes before U+1F600, although its UTF-16 unit is the greater.
    void keptTiesInCodePointOrder() {
        const InformationSignal astral = makeSignal(u"😀"_qs);
        const InformationSignal fullwidth = makeSignal(u"Ａ"_qs);
        InformationWorkspace workspace;
        workspace.saved = {{astral.id, savedAt(u"2026-05-04T00:00:00Z"_qs)},
                           {fullwidth.id, savedAt(u"2026-05-04T00:00:00Z"_qs)}};
        QCOMPARE(kept({astral, fullwidth}, workspace), (QList<InformationSignal>{fullwidth, astral}));
    }

    void keptNewestVersionTiesAndRepeatedIds() {
        const QString thread = u"thread"_qs;
        const InformationSignal first =
            makeSignal(u"x"_qs, news, u"2026-05-01T00:00:00Z"_qs, InformationLane::workflow, thread);
        const InformationSignal tie =
            makeSignal(u"y"_qs, news, u"2026-05-01T00:00:00Z"_qs, InformationLane::workflow, thread);
        // The same id in two threads: a kept entry for it brings both threads in, each once.
        const InformationSignal repeated =
            makeSignal(u"x"_qs, news, u"2026-04-01T00:00:00Z"_qs, InformationLane::workflow, u"elsewhere"_qs);
        InformationWorkspace workspace;
        workspace.saved = {{u"x"_qs, savedAt(u"2026-05-04T00:00:00Z"_qs)}};
        workspace.following = {thread};
        const QList<InformationSignal> result = kept({first, tie, repeated}, workspace);
        QCOMPARE(result, (QList<InformationSignal>{first, repeated}));
    }
};

QTEST_GUILESS_MAIN(InformationProjectionTest)
#include "InformationProjectionTest.moc"
