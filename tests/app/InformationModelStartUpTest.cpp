#include "InformationModel.h"
#include "InformationRepositoryError.h"
#include "InformationSeed.h"
#include "ModelTestSite.h"

#include <QtTest>

using PackDocuments::spec;

namespace {

const QString packFile = QStringLiteral("information-pack.json");
const QString retiredFile = QStringLiteral("retired-signals.json");
const QString workspaceFile = QStringLiteral("workspace-v1.json");
const QString noStorage = QStringLiteral("没有可用的本机存储；这次操作没有保存。");

QByteArray storedPack(const QString& asOf, const QList<SelectionDay>& history = {}) {
    return PackDocuments::pack(asOf, {spec(QStringLiteral("stored"), QStringLiteral("thread:stored"))},
                               history);
}

QByteArray storedRetired() {
    return PackDocuments::retired({spec(QStringLiteral("old"), QStringLiteral("thread:old"))});
}

// Every saving operation, each refused the same way without storage.
void tryEveryOperation(InformationModel& model) {
    const InformationSignal signal = model.signals().first();
    model.toggleKeep(signal);
    model.removeKept(signal);
    model.reduceSimilar(signal);
    model.addSource(QStringLiteral("想持续跟踪的一句话"));
    model.updateNote(signal.id, QStringLiteral("note"));
    model.resetPreferences();
    model.markSeen(signal);
}

} // namespace

class InformationModelStartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLaunchUsesTheSeedAndAFreshWorkspace() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = site.model();

        QCOMPARE(model->surface(), InformationModel::Surface::today);
        QCOMPARE(model->selectedArchiveDay(), std::nullopt);
        QCOMPARE(model->signals(), InformationSeed::signals());
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
        QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
        QVERIFY(!model->isSyncingPack());
        QCOMPARE(model->packSyncNote(), std::nullopt);
        QCOMPARE(model->availableUpdate(), std::nullopt);
        QCOMPARE(model->workspace(), InformationWorkspace());
        QCOMPARE(model->search(), QString());
        QCOMPARE(model->activeLane(), std::nullopt);
        QCOMPARE(model->errorMessage(), std::nullopt);
        QCOMPARE(model->receipt(), std::nullopt);
        QVERIFY(!model->canUndo());
        QCOMPARE(model->intakeErrorMessage(), std::nullopt);
        QVERIFY(!QFile::exists(site.folder()));

        // The repository is kept: the first operation creates the file.
        model->toggleKeep(model->signals().first());
        QVERIFY(site.exists(workspaceFile));
        QVERIFY(site.holdsOnDisk(*model));
        QCOMPARE(model->errorMessage(), std::nullopt);
    }

    void storedPackIsUsedOnlyWhenNewerThanTheSeed_data() {
        QTest::addColumn<QString>("asOf");
        QTest::addColumn<bool>("used");
        QTest::newRow("equal to the seed") << InformationSeed::asOf.toString() << false;
        QTest::newRow("older than the seed") << QStringLiteral("2026-08-01T00:00:00.000Z") << false;
        QTest::newRow("newer than the seed") << QStringLiteral("2026-09-01T00:00:00.000Z") << true;
    }

    void storedPackIsUsedOnlyWhenNewerThanTheSeed() {
        QFETCH(QString, asOf);
        QFETCH(bool, used);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QList<SelectionDay> history{
            SelectionDay{QStringLiteral("2026-09-01"), {QStringLiteral("stored")}, 1}};
        site.write(packFile, storedPack(asOf, history));
        site.write(retiredFile, storedRetired());

        const auto model = site.model();

        if (used) {
            QCOMPARE(model->packAsOf(), asOf);
            QCOMPARE(model->signals().size(), 1);
            QCOMPARE(model->signals().first().id, QStringLiteral("stored"));
            QCOMPARE(model->selectionDays(), history);
            QCOMPARE(model->retiredSignals().size(), 1);
            QCOMPARE(model->retiredSignals().first().id, QStringLiteral("old"));
        } else {
            // The stored retired list goes with its pack and is ignored too.
            QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
            QCOMPARE(model->signals(), InformationSeed::signals());
            QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
            QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        }
    }

    void newerStoredPackFallsBackToTheSeedsHistoryAndRetiredList() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.write(packFile, storedPack(QStringLiteral("2026-09-01T00:00:00.000Z")));

        const auto model = site.model();

        QCOMPARE(model->signals().first().id, QStringLiteral("stored"));
        QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
    }

    void withoutAFolderEveryOperationIsRefused() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        InformationModelEnvironment environment = site.environment();
        environment.applicationFolder.reset();
        InformationModel model(environment);

        QCOMPARE(model.errorMessage(),
                 QStringLiteral("已有信息没有被覆盖：") +
                     InformationRepositoryError::applicationSupportUnavailable().errorDescription());
        QCOMPARE(model.signals(), InformationSeed::signals());
        QCOMPARE(model.retiredSignals(), InformationSeed::retiredSignals());

        model.clearErrorMessage();
        const InformationSignal signal = model.signals().first();
        model.toggleKeep(signal);
        QCOMPARE(model.errorMessage(), noStorage);
        QCOMPARE(model.workspace(), InformationWorkspace());
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(!model.canUndo());
        QVERIFY(!model.addSource(QStringLiteral("想持续跟踪的一句话")));
        QCOMPARE(model.surface(), InformationModel::Surface::today);
        tryEveryOperation(model);
        QCOMPARE(model.workspace(), InformationWorkspace());
        QVERIFY(!QFile::exists(site.folder()));
    }

    void unreadableWorkspaceFileIsNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("description");
        QTest::newRow("too new") << QByteArray(R"({"version": 9})")
                                 << InformationRepositoryError::unsupportedVersion(9).errorDescription();
        QTest::newRow("not JSON") << QByteArray("{ not json") << QString();
    }

    void unreadableWorkspaceFileIsNeverOverwritten() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, description);
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.write(workspaceFile, contents);
        const auto expected = site.repository().load();
        QVERIFY(!expected);

        const auto model = site.model();

        QCOMPARE(model->errorMessage(),
                 QStringLiteral("已有信息没有被覆盖：") + expected.error().errorDescription());
        if (!description.isEmpty())
            QCOMPARE(expected.error().errorDescription(), description);
        QCOMPARE(model->workspace(), InformationWorkspace());

        tryEveryOperation(*model);
        QCOMPARE(model->errorMessage(), noStorage);
        QCOMPARE(model->workspace(), InformationWorkspace());
        QCOMPARE(site.read(workspaceFile), contents);
    }

    void givenRepositoryTakesThePlaceOfTheFolders() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QString elsewhere = site.folder() + QStringLiteral("-elsewhere/workspace.json");
        InformationModel model(site.environment(), InformationWorkspaceRepository(elsewhere));

        model.toggleKeep(model.signals().first());

        QVERIFY(QFile::exists(elsewhere));
        QVERIFY(!site.exists(workspaceFile));
    }

    void surfacesHaveTheirTitles() {
        QStringList titles;
        for (const InformationModel::Surface surface : allCases<InformationModel::Surface>())
            titles.append(rawValue(surface));
        QCOMPARE(titles,
                 (QStringList{QStringLiteral("今天"), QStringLiteral("已收下"), QStringLiteral("周报"),
                              QStringLiteral("往期"), QStringLiteral("信源")}));
        QCOMPARE(fromRawValue<InformationModel::Surface>(u"往期"), InformationModel::Surface::archive);
        QCOMPARE(fromRawValue<InformationModel::Surface>(u"今日"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(InformationModelStartUpTest)
#include "InformationModelStartUpTest.moc"
