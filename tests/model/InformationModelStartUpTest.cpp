#include "model/InformationModel.h"
#include "model/support/ModelTestSite.h"
#include "pack/InformationSeed.h"
#include "storage/InformationRepositoryError.h"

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

// A workspace file as the repository writes it.
QByteArray writtenWorkspace(const InformationWorkspace& workspace) {
    ModelTestSite site;
    if (!site.repository().save(workspace))
        return {};
    return site.read(workspaceFile);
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
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("used");
        QTest::newRow("equal to the seed") << InformationSeed::asOf.toString() << true << false;
        QTest::newRow("older than the seed") << QStringLiteral("2026-08-01T00:00:00.000Z") << true << false;
        QTest::newRow("newer than the seed") << QStringLiteral("2026-09-01T00:00:00.000Z") << true << true;
        QTest::newRow("newer but cut short") << QStringLiteral("2026-09-01T00:00:00.000Z") << false << false;
    }

    void storedPackIsUsedOnlyWhenNewerThanTheSeed() {
        QFETCH(QString, asOf);
        QFETCH(bool, parses);
        QFETCH(bool, used);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QList<SelectionDay> history{
            SelectionDay{QStringLiteral("2026-09-01"), {QStringLiteral("stored")}, 1}};
        const QByteArray pack = storedPack(asOf, history);
        site.write(packFile, parses ? pack : pack.left(pack.size() - 2));
        site.write(retiredFile, storedRetired());
        InformationWorkspace kept;
        kept.following.append(QStringLiteral("thread:stored"));
        QVERIFY(site.repository().save(kept));
        const QByteArray workspaceBytes = site.read(workspaceFile);

        const auto model = site.model();

        // The workspace goes with neither pack, and start-up writes nothing.
        QCOMPARE(model->workspace(), kept);
        QCOMPARE(model->errorMessage(), std::nullopt);
        QCOMPARE(site.read(workspaceFile), workspaceBytes);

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

    void newerStoredPackFallsBackToTheSeedsHistoryAndRetiredList_data() {
        QTest::addColumn<QByteArray>("retired");
        QTest::newRow("no retired list") << QByteArray();
        QTest::newRow("retired list cut short") << storedRetired().left(20);
    }

    void newerStoredPackFallsBackToTheSeedsHistoryAndRetiredList() {
        QFETCH(QByteArray, retired);
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.write(packFile, storedPack(QStringLiteral("2026-09-01T00:00:00.000Z")));
        if (!retired.isEmpty())
            site.write(retiredFile, retired);

        const auto model = site.model();

        QCOMPARE(model->signals().first().id, QStringLiteral("stored"));
        QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
    }

    // Reads begun before the model is made, as the application begins them before the toolkit starts,
    // give the model exactly what reading at its making gives, failures and fallbacks included.
    void readsBegunEarlyGiveTheSameModel_data() {
        QTest::addColumn<QByteArray>("pack");
        QTest::addColumn<QByteArray>("retired");
        QTest::addColumn<QByteArray>("workspace");
        QTest::addColumn<bool>("hasFolder");
        const QString newer = QStringLiteral("2026-09-01T00:00:00.000Z");
        const QByteArray newerPack =
            storedPack(newer, {SelectionDay{QStringLiteral("2026-09-01"), {QStringLiteral("stored")}, 1}});
        InformationWorkspace kept;
        kept.following.append(QStringLiteral("thread:stored"));
        const QByteArray keptWorkspace = writtenWorkspace(kept);
        QTest::newRow("first launch") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("newer pack, retired list, workspace")
            << newerPack << storedRetired() << keptWorkspace << true;
        QTest::newRow("newer pack without history or retired list")
            << storedPack(newer) << QByteArray() << keptWorkspace << true;
        QTest::newRow("retired list cut short")
            << newerPack << storedRetired().left(20) << QByteArray() << true;
        QTest::newRow("pack as old as the seed")
            << storedPack(InformationSeed::asOf.toString()) << storedRetired() << keptWorkspace << true;
        QTest::newRow("pack cut short")
            << newerPack.left(newerPack.size() - 2) << storedRetired() << QByteArray() << true;
        QTest::newRow("workspace too new")
            << newerPack << storedRetired() << QByteArray(R"({"version": 9})") << true;
        QTest::newRow("workspace not JSON")
            << QByteArray() << QByteArray() << QByteArray("{ not json") << true;
        QTest::newRow("no folder") << QByteArray() << QByteArray() << QByteArray() << false;
    }

    void readsBegunEarlyGiveTheSameModel() {
        QFETCH(QByteArray, pack);
        QFETCH(QByteArray, retired);
        QFETCH(QByteArray, workspace);
        QFETCH(bool, hasFolder);
        ModelTestSite site;
        QVERIFY(site.isReady());
        for (const auto& [name, bytes] : {std::pair{packFile, pack}, std::pair{retiredFile, retired},
                                          std::pair{workspaceFile, workspace}}) {
            if (!bytes.isEmpty())
                site.write(name, bytes);
        }
        InformationModelEnvironment environment = site.environment();
        if (!hasFolder)
            environment.applicationFolder.reset();

        InformationModelStartUp early = InformationModelStartUp::begin(environment);
        InformationModel plain(environment);
        InformationModel prefetched(std::move(early));

        QCOMPARE(prefetched.signals(), plain.signals());
        QCOMPARE(prefetched.retiredSignals(), plain.retiredSignals());
        QCOMPARE(prefetched.selectionDays(), plain.selectionDays());
        QCOMPARE(prefetched.packAsOf(), plain.packAsOf());
        QCOMPARE(prefetched.workspace(), plain.workspace());
        QCOMPARE(prefetched.errorMessage(), plain.errorMessage());
        QCOMPARE(prefetched.receipt(), std::nullopt);
        // Both kept the repository, or neither: the same operation ends the same way.
        prefetched.clearErrorMessage();
        plain.clearErrorMessage();
        prefetched.toggleKeep(prefetched.signals().first());
        plain.toggleKeep(plain.signals().first());
        QCOMPARE(prefetched.errorMessage(), plain.errorMessage());
        QCOMPARE(prefetched.receipt(), plain.receipt());
        QCOMPARE(prefetched.workspace().saved.keys(), plain.workspace().saved.keys());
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

    // Observers see every published field, in this order, through its change signal.
    void publishedFieldsAreObservable() {
        const QMetaObject& meta = InformationModel::staticMetaObject;
        QStringList names;
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            const QMetaProperty property = meta.property(index);
            names.append(QString::fromLatin1(property.name()));
            QVERIFY2(property.hasNotifySignal(), property.name());
            QCOMPARE(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
        }
        QCOMPARE(names,
                 (QStringList{u"surface"_qs, u"selectedArchiveDay"_qs, u"signals"_qs, u"retiredSignals"_qs,
                              u"selectionDays"_qs, u"packAsOf"_qs, u"isSyncingPack"_qs, u"packSyncNote"_qs,
                              u"availableUpdate"_qs, u"workspace"_qs, u"search"_qs, u"activeLane"_qs,
                              u"errorMessage"_qs, u"receipt"_qs, u"canUndo"_qs, u"intakeErrorMessage"_qs}));

        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = site.model();
        QSignalSpy surfaceChanged(model.get(), &InformationModel::surfaceChanged);
        QVERIFY(model->setProperty("surface", QVariant::fromValue(InformationModel::Surface::kept)));
        QCOMPARE(model->surface(), InformationModel::Surface::kept);
        QCOMPARE(surfaceChanged.count(), 1);
        QCOMPARE(model->property("packAsOf").toString(), InformationSeed::asOf.toString());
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
