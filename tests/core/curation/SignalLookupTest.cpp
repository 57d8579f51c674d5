#include "curation/SignalLookup.h"

#include "curation/InformationProjection.h"

#include <QTest>

using namespace InformationProjection;

namespace {

InformationSignal makeSignal(const QString& id, const QString& observedAt, const QString& thread,
                             InformationLane lane = InformationLane::workflow) {
    InformationSignal signal;
    signal.id = id;
    signal.observedAt = observedAt;
    signal.followTarget.id = thread;
    signal.lane = lane;
    return signal;
}

SavedInformation savedAt(const QString& text) {
    return SavedInformation{QDateTime::fromString(text, Qt::ISODate), {}, {}};
}

QStringList ids(const SignalRefs& refs) {
    QStringList result;
    for (const InformationSignal* signal : refs)
        result.append(signal->id);
    return result;
}

const QString may1 = QStringLiteral("2026-05-01T00:00:00Z");
const QString may2 = QStringLiteral("2026-05-02T00:00:00Z");

// Ids with "@", a repeated id in two threads, two versions of one thread at the same time.
const QList<InformationSignal> awkward{
    makeSignal(u"a"_qs, u"b@c"_qs, u"t1"_qs),
    makeSignal(u"a@b"_qs, u"c"_qs, u"t1"_qs, InformationLane::opportunity),
    makeSignal(u"a@b@c"_qs, u"d"_qs, u"t2"_qs),
    makeSignal(u"a@b"_qs, u"d"_qs, u"t3"_qs),
    makeSignal(u"x"_qs, may2, u"t4"_qs, InformationLane::opportunity),
    makeSignal(u"y"_qs, may1, u"t4"_qs),
    makeSignal(u"x"_qs, may1, u"t5"_qs),
    makeSignal(u"z"_qs, may2, u"t4"_qs),
};

} // namespace

// The lookup forms must give what the list forms give, which their own tests pin down.
class SignalLookupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersLikeTheListForms_data() {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("following");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("visible");

        QTest::newRow("nothing hidden")
            << QStringList() << QStringList() << QStringList()
            << QStringList{u"a"_qs, u"a@b@c"_qs, u"a@b"_qs, u"y"_qs, u"x"_qs, u"z"_qs, u"a@b"_qs, u"x"_qs};
        QTest::newRow("a key with several @") << QStringList{u"a@b@c"_qs} << QStringList() << QStringList()
                                              << QStringList{u"a@b"_qs, u"y"_qs, u"x"_qs, u"z"_qs, u"x"_qs};
        QTest::newRow("bare ids and versions")
            << QStringList{u"x"_qs, u"a@b@d"_qs, u"y@2026-05-01T00:00:00Z"_qs, u"z@other"_qs} << QStringList()
            << QStringList() << QStringList{u"a"_qs, u"a@b@c"_qs, u"z"_qs, u"a@b"_qs};
        QTest::newRow("kept and followed threads")
            << QStringList() << QStringList{u"t5"_qs, u"t4"_qs, u"t2"_qs, u"t9"_qs}
            << QStringList{u"x"_qs, u"x"_qs, u"a"_qs, u"a@b@c"_qs} << QStringList();
    }

    void answersLikeTheListForms() {
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, following);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, visible);
        InformationWorkspace workspace;
        workspace.hidden = hidden;
        workspace.following = following;
        workspace.reducedLanes = {InformationLane::opportunity};
        workspace.saved = {{u"x"_qs, savedAt(u"2026-05-04T00:00:00Z"_qs)},
                           {u"y"_qs, savedAt(u"2026-05-03T00:00:00Z"_qs)},
                           {u"a"_qs, savedAt(u"2026-05-03T00:00:00Z"_qs)},
                           {u"gone"_qs, savedAt(u"2026-05-09T00:00:00Z"_qs)}};
        const SignalLookup lookup(awkward);

        QCOMPARE(values(todayRefs(lookup, workspace)), today(awkward, workspace));
        QCOMPARE(today(lookup, workspace), today(awkward, workspace));
        QCOMPARE(values(keptRefs(lookup, workspace)), InformationProjection::kept(awkward, workspace));
        if (!visible.isEmpty())
            QCOMPARE(ids(todayRefs(lookup, workspace)), visible);
        if (!kept.isEmpty())
            QCOMPARE(ids(keptRefs(lookup, workspace)), kept);
    }

    void findsSignalsByIdAndThread() {
        const SignalLookup lookup(awkward);
        QCOMPARE(lookup.withId(u"x").size(), 2);
        QCOMPARE(lookup.withId(u"x")[1], &lookup.signals()[6]);
        QVERIFY(lookup.withId(u"nowhere").isEmpty());
        // The newest version, the first in the list on equal times.
        QCOMPARE(lookup.latestOf(lookup.threadNumber(u"t4")), &lookup.signals()[4]);
        QCOMPARE(lookup.threadNumberOf(&lookup.signals()[7]), lookup.threadNumber(u"t4"));
        QCOMPARE(lookup.threadCount(), 5);
        QCOMPARE(lookup.threadNumber(u"nowhere"), -1);
        // An id repeated in another thread stays under the thread of its first signal.
        QCOMPARE(lookup.idsOfThread(lookup.threadNumber(u"t4")), QStringList({u"x"_qs, u"y"_qs, u"z"_qs}));
        QCOMPARE(lookup.idsOfThread(lookup.threadNumber(u"t3")), QStringList());
        QCOMPARE(lookup.idsOfThread(lookup.threadNumber(u"t1")), QStringList({u"a"_qs, u"a@b"_qs}));
    }
};

QTEST_GUILESS_MAIN(SignalLookupTest)
#include "SignalLookupTest.moc"
