#include "curation/ArchiveDigest.h"
#include "curation/InformationProjection.h"
#include "model/InformationModel.h"
#include "model/support/ModelTestPack.h"
#include "model/support/ModelTestSite.h"
#include "pack/InformationSeed.h"
#include "support/SignalIds.h"

#include <QtTest>

namespace {

const QList<SelectionDay> history{
    SelectionDay{QStringLiteral("2026-08-26"), {QStringLiteral("a0"), QStringLiteral("b")}, 2},
    SelectionDay{QStringLiteral("2026-08-27"),
                 {QStringLiteral("c"), QStringLiteral("missing"), QStringLiteral("a2")},
                 3},
    SelectionDay{QStringLiteral("2026-08-28"), {QStringLiteral("b")}, 1},
    // A retired id and an id listed twice.
    SelectionDay{QStringLiteral("2026-08-30"),
                 {QStringLiteral("a2"), QStringLiteral("a0"), QStringLiteral("b"), QStringLiteral("a2")},
                 4},
};

std::unique_ptr<InformationModel>
modelWith(const ModelTestSite& site, const QString& asOf,
          const std::optional<InformationWorkspace>& stored = std::nullopt) {
    ModelTestPack::store(site, asOf, history);
    if (stored)
        (void)site.repository().save(*stored);
    return site.model();
}

QList<InformationSignal> fallbackFocus(const InformationModel& model) {
    return InformationProjection::focusedToday(model.laneFilteredSignals(), model.workspace(), 3,
                                               model.packAsOf(), InformationSeed::selectionHistory());
}

} // namespace

class InformationModelQueryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void focusFollowsTheBeijingDayOfTheAsOfTime_data() {
        QTest::addColumn<QString>("asOf");
        QTest::addColumn<QStringList>("focus");
        QTest::newRow("whole seconds") << QStringLiteral("2026-08-27T04:01:03Z")
                                       << QStringList{QStringLiteral("c"), QStringLiteral("a2")};
        QTest::newRow("16:00 UTC is the next Beijing day")
            << QStringLiteral("2026-08-27T16:00:00Z") << QStringList{QStringLiteral("b")};
        QTest::newRow("15:59 UTC is still the same day")
            << QStringLiteral("2026-08-27T15:59:59Z")
            << QStringList{QStringLiteral("c"), QStringLiteral("a2")};
        QTest::newRow("retired ids skipped, an id listed twice given twice")
            << QStringLiteral("2026-08-29T16:00:00Z")
            << QStringList{QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("a2")};
        QTest::newRow("an offset is read as its instant")
            << QStringLiteral("2026-08-28T01:00:00+10:00")
            << QStringList{QStringLiteral("c"), QStringLiteral("a2")};
        QTest::newRow("milliseconds take the fallback")
            << QStringLiteral("2026-08-27T04:01:03.900Z") << QStringList();
        QTest::newRow("no selection day") << QStringLiteral("2026-09-05T04:00:00Z") << QStringList();
    }

    void focusFollowsTheBeijingDayOfTheAsOfTime() {
        QFETCH(QString, asOf);
        QFETCH(QStringList, focus);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelWith(site, asOf);
        QCOMPARE(model->packAsOf(), asOf);

        const QList<InformationSignal> focused = model->focusedSignals();

        if (focus.isEmpty())
            QCOMPARE(focused, fallbackFocus(*model));
        else
            QCOMPARE(ids(focused), focus);
        QCOMPARE(model->remainingSignals(), InformationProjection::remainingToday(
                                                model->laneFilteredSignals(), model->workspace(), 3, asOf));
    }

    void focusFallsBackWhenTheDaysSignalsAreFilteredOut() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        InformationWorkspace stored;
        stored.hidden = {QStringLiteral("c")};
        const auto model = modelWith(site, QStringLiteral("2026-08-27T04:01:03Z"), stored);
        QCOMPARE(ids(model->focusedSignals()), QStringList{QStringLiteral("a2")});

        model->setActiveLane(InformationLane::workflow);

        QCOMPARE(ids(model->laneFilteredSignals()), QStringList{QStringLiteral("b")});
        QCOMPARE(model->focusedSignals(), fallbackFocus(*model));
        QCOMPARE(model->laneAllCount(), 3);
        QCOMPARE(model->laneCount(InformationLane::productRadar), 2);
        QCOMPARE(model->laneCount(InformationLane::opportunity), 0);
    }

    void laneFilterKeepsTheVisibleOrder() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelWith(site, ModelTestPack::asOf);
        QCOMPARE(model->laneFilteredSignals(), model->visibleSignals());
        QCOMPARE(model->visibleSignals(), InformationProjection::today(model->signals(), model->workspace()));

        model->setActiveLane(InformationLane::productRadar);

        QCOMPARE(ids(model->laneFilteredSignals()),
                 (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
        QCOMPARE(model->laneAllCount(), 4);
    }

    void indexHoldsRetiredAndLiveSignals() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        // A stored retired list older than the pack: "b" stands in both.
        ModelTestPack::store(site);
        site.write(
            QStringLiteral("retired-signals.json"),
            PackDocuments::retired({PackDocuments::spec(QStringLiteral("a0"), QStringLiteral("thread:a")),
                                    PackDocuments::spec(QStringLiteral("b"), QStringLiteral("thread:old"))}));
        const auto model = site.model();

        const QHash<QString, InformationSignal> index = model->signalIndex();

        QCOMPARE(index.size(), 5);
        QCOMPARE(index.value(QStringLiteral("b")).followTarget.id, QStringLiteral("thread:b"));
        QCOMPARE(model->signalById(QStringLiteral("a0"))->followTarget.id, QStringLiteral("thread:a"));
        QCOMPARE(model->signalById(QStringLiteral("nowhere")), std::nullopt);
    }

    void archiveAndWeeksComeFromTheHistory() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelWith(site, ModelTestPack::asOf);

        QCOMPARE(model->archiveDays(), ArchiveDigest::daysNewestFirst(history));
        QCOMPARE(model->weeklyWeeks(), WeeklyDigest::weeks(history));

        model->openArchiveDay(QStringLiteral("2026-08-29"));
        QCOMPARE(model->surface(), InformationModel::Surface::today);
        QCOMPARE(model->selectedArchiveDay(), std::nullopt);

        model->openArchiveDay(QStringLiteral("2026-08-27"));
        QCOMPARE(model->surface(), InformationModel::Surface::archive);
        QCOMPARE(model->selectedArchiveDay(), QStringLiteral("2026-08-27"));
    }

    void cachedListsFollowANewerPack() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelWith(site, QStringLiteral("2026-08-27T04:01:03Z"));
        // Read once so that every cache is filled with the stored pack's lists.
        QCOMPARE(model->visibleSignals().size(), 4);
        QCOMPARE(model->archiveDays().size(), history.size());
        QVERIFY(!model->weeklyWeeks().isEmpty());
        QVERIFY(model->signalById(QStringLiteral("a0")));
        const QList<SelectionDay> newerHistory{
            SelectionDay{QStringLiteral("2026-09-02"), {QStringLiteral("n1")}, 1}};
        site.servePack(PackDocuments::pack(
            QStringLiteral("2026-09-02T08:00:00Z"),
            {PackDocuments::spec(QStringLiteral("n1"), QStringLiteral("thread:n"))}, newerHistory));
        site.serveRetired(
            PackDocuments::retired({PackDocuments::spec(QStringLiteral("a1"), QStringLiteral("thread:a"))}));

        model->refreshPackFromSite();
        QTRY_VERIFY_WITH_TIMEOUT(!model->isSyncingPack(), 10000);

        QCOMPARE(ids(model->visibleSignals()), QStringList{QStringLiteral("n1")});
        QCOMPARE(model->archiveDays(), newerHistory);
        QCOMPARE(model->weeklyWeeks(), WeeklyDigest::weeks(newerHistory));
        QCOMPARE(model->signalIndex().size(), 2);
        QCOMPARE(model->signalById(QStringLiteral("a0")), std::nullopt);
        QCOMPARE(model->signalById(QStringLiteral("a1"))->id, QStringLiteral("a1"));
        QCOMPARE(ids(model->focusedSignals()), QStringList{QStringLiteral("n1")});
    }

    void keptSearchLooksAtTitlesReasonsAndNotes_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("items");
        QTest::newRow("blanks only") << QStringLiteral(" \n\t ")
                                     << QStringList{QStringLiteral("a2"), QStringLiteral("c")} << 1;
        QTest::newRow("title, any case")
            << QStringLiteral("  quiet HARBOUR ") << QStringList{QStringLiteral("c")} << 0;
        QTest::newRow("note of the latest entry")
            << QStringLiteral("lighthouse") << QStringList{QStringLiteral("a2")} << 0;
        QTest::newRow("note of an older entry") << QStringLiteral("outdated") << QStringList() << 0;
        QTest::newRow("reason") << QStringLiteral("kept for c") << QStringList{QStringLiteral("c")} << 0;
        QTest::newRow("handed-in item") << QStringLiteral("harbour tides") << QStringList() << 1;
    }

    void keptSearchLooksAtTitlesReasonsAndNotes() {
        QFETCH(QString, search);
        QFETCH(QStringList, cards);
        QFETCH(int, items);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QDateTime noon(QDate(2026, 8, 30), QTime(12, 0), Qt::UTC);
        InformationWorkspace stored;
        stored.saved.insert(QStringLiteral("a1"),
                            SavedInformation{noon, QStringLiteral("old"), QStringLiteral("outdated")});
        stored.saved.insert(QStringLiteral("a2"), SavedInformation{noon.addSecs(60), QStringLiteral("new"),
                                                                   QStringLiteral("Lighthouse")});
        stored.saved.insert(QStringLiteral("c"),
                            SavedInformation{noon, QStringLiteral("Kept for C"), QString()});
        stored.following = {QStringLiteral("thread:a"), QStringLiteral("thread:c")};
        stored.customSources = {
            CustomInformationSource{QUuid::createUuid(), QStringLiteral("Harbour tides"), noon}};
        const auto model = modelWith(site, ModelTestPack::asOf, stored);

        model->setSearch(search);

        QCOMPARE(ids(model->keptSignals()), cards);
        QCOMPARE(model->keptCustomSources().size(), items);
        QCOMPARE(model->keptItemCount(), 3);
    }

    void keptSearchLowersEveryScript_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("search");
        QTest::newRow("ascii") << QStringLiteral("Price CUT") << QStringLiteral("price cut");
        QTest::newRow("accented latin") << QStringLiteral("Café ÉTÉ") << QStringLiteral("CAFÉ été");
        QTest::newRow("chinese with ascii")
            << QStringLiteral("继续观察 API 价格") << QStringLiteral("api 价格");
        QTest::newRow("full-width letters")
            << QStringLiteral("ＰＲＩＣＥ：价格") << QStringLiteral("ｐｒｉｃｅ：");
        QTest::newRow("dotted capital i") << QStringLiteral("İstanbul") << QStringLiteral("İSTANBUL");
        QTest::newRow("greek") << QStringLiteral("ΣΟΦΙΑ") << QStringLiteral("σοφια");
        QTest::newRow("astral capital")
            << QStringLiteral("\U00010400 note") << QStringLiteral("\U00010428 NOTE");
    }

    void keptSearchLowersEveryScript() {
        QFETCH(QString, note);
        QFETCH(QString, search);
        ModelTestSite site;
        QVERIFY(site.isReady());
        InformationWorkspace stored;
        stored.saved.insert(QStringLiteral("c"),
                            SavedInformation{QDateTime(QDate(2026, 8, 30), QTime(12, 0), Qt::UTC),
                                             QStringLiteral("reason"), note});
        stored.following = {QStringLiteral("thread:c")};
        const auto model = modelWith(site, ModelTestPack::asOf, stored);

        model->setSearch(search);

        QCOMPARE(ids(model->keptSignals()), QStringList{QStringLiteral("c")});
    }

    void settingFieldsPublishesThem() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = site.model();
        QSignalSpy surface(model.get(), &InformationModel::surfaceChanged);
        QSignalSpy search(model.get(), &InformationModel::searchChanged);
        QSignalSpy lane(model.get(), &InformationModel::activeLaneChanged);

        model->setSurface(InformationModel::Surface::weekly);
        model->setSurface(InformationModel::Surface::weekly);
        model->setSearch(QStringLiteral("x"));
        model->setActiveLane(InformationLane::workflow);
        model->setActiveLane(std::nullopt);

        QCOMPARE(surface.count(), 1);
        QCOMPARE(search.count(), 1);
        QCOMPARE(lane.count(), 2);
        QCOMPARE(model->property("surface").value<InformationModel::Surface>(),
                 InformationModel::Surface::weekly);
        QCOMPARE(model->property("search").toString(), QStringLiteral("x"));
    }
};

QTEST_GUILESS_MAIN(InformationModelQueryTest)
#include "InformationModelQueryTest.moc"
