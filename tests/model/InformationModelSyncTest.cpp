#include "curation/ArchiveDigest.h"
#include "curation/InformationProjection.h"
#include "model/InformationModel.h"
#include "model/support/ModelTestSite.h"
#include "pack/InformationPackSync.h"
#include "pack/InformationSeed.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <sys/stat.h>

Q_DECLARE_METATYPE(LoopbackHttpServer::Route)

using namespace std::chrono_literals;
using PackDocuments::SignalSpec;

namespace {

const QString packPath = QStringLiteral("/information-pack.json");
const QString retiredPath = QStringLiteral("/retired-signals.json");
const QString noticePath = QStringLiteral("/information-app-version.json");
const QString failedNote = QStringLiteral("同步失败，继续使用当前内容");
const QString workspaceFile = QStringLiteral("workspace-v1.json");

const QString newerAsOf = QStringLiteral("2026-09-01T08:00:00.000Z");

QList<SignalSpec> twoSignals() {
    return {PackDocuments::spec(QStringLiteral("alpha"), QStringLiteral("thread:alpha")),
            PackDocuments::spec(QStringLiteral("beta"), QStringLiteral("thread:beta"))};
}

QList<SelectionDay> oneDay() {
    return {SelectionDay{QStringLiteral("2026-09-01"), {QStringLiteral("alpha")}, 2}};
}

QByteArray newerPack() {
    return PackDocuments::pack(newerAsOf, twoSignals(), oneDay());
}

QByteArray retiredList() {
    return PackDocuments::retired(
        {PackDocuments::spec(QStringLiteral("gone"), QStringLiteral("thread:gone"))});
}

// A notice whose download lies on `host`: by default the loopback site's.
QByteArray notice(const QString& version, const QString& host = LoopbackHttpServer::host()) {
    return PackDocuments::notice(version, host);
}

// A stored pack of two signals as of `asOf`, beside a stored retired list of one; the list's bytes.
QByteArray storeContent(const ModelTestSite& site, const QString& asOf, const QString& retiredId) {
    const QByteArray retired =
        PackDocuments::retired({PackDocuments::spec(retiredId, QStringLiteral("thread:") + retiredId)});
    site.write(QStringLiteral("information-pack.json"), PackDocuments::pack(asOf, twoSignals()));
    site.write(QStringLiteral("retired-signals.json"), retired);
    return retired;
}

// A saved workspace on disk, so that a download can be seen to leave it alone.
QByteArray storeWorkspace(const ModelTestSite& site) {
    InformationWorkspace workspace;
    workspace.following.append(QStringLiteral("thread:elsewhere"));
    workspace.hidden.append(QStringLiteral("elsewhere"));
    if (!site.repository().save(workspace))
        return {};
    return site.read(workspaceFile);
}

bool waitForSync(InformationModel& model, int timeout = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (model.isSyncingPack() && timer.elapsed() < timeout)
        QTest::qWait(10);
    return !model.isSyncingPack();
}

bool probe(InformationModel& model) {
    QSignalSpy finished(&model, &InformationModel::updateProbeFinished);
    model.probeAppUpdateOnce();
    return finished.count() > 0 || finished.wait(10000);
}

} // namespace

class InformationModelSyncTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newerPackIsStoredAppliedAndUsedAtNextStart() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        LoopbackHttpServer::Route pack = LoopbackHttpServer::answer(200, newerPack());
        pack.headers.append("Set-Cookie: visitor=1; Path=/");
        site.server.setRoute(packPath, pack);
        site.serveRetired(retiredList());
        const QByteArray workspaceBytes = storeWorkspace(site);
        QVERIFY(!workspaceBytes.isEmpty());
        auto model = site.model();
        QSignalSpy caches(model.get(), &InformationModel::selectionDaysChanged);
        // Filled before the sync, so that stale caches would show afterwards.
        QCOMPARE(model->visibleSignals(), InformationProjection::today(model->signals(), model->workspace()));
        QVERIFY(!model->archiveDays().isEmpty());
        QVERIFY(!model->weeklyWeeks().isEmpty());
        QVERIFY(!model->signalIndex().contains(QStringLiteral("gone")));

        model->refreshPackFromSite();
        QVERIFY(model->isSyncingPack());
        QCOMPARE(model->packSyncNote(), std::nullopt);
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->packAsOf(), newerAsOf);
        QCOMPARE(model->signals().size(), 2);
        QCOMPARE(model->signals().first().id, QStringLiteral("alpha"));
        QCOMPARE(model->selectionDays(), oneDay());
        QCOMPARE(model->retiredSignals().size(), 1);
        QCOMPARE(model->retiredSignals().first().id, QStringLiteral("gone"));
        QCOMPARE(model->signalById(QStringLiteral("gone"))->id, QStringLiteral("gone"));
        QCOMPARE(caches.count(), 1);
        QCOMPARE(model->visibleSignals(), InformationProjection::today(model->signals(), model->workspace()));
        QCOMPARE(model->archiveDays(), ArchiveDigest::daysNewestFirst(oneDay()));
        QCOMPARE(model->weeklyWeeks(), WeeklyDigest::weeks(oneDay()));
        QVERIFY(model->signalIndex().contains(QStringLiteral("alpha")));
        QCOMPARE(site.read(QStringLiteral("information-pack.json")), newerPack());
        QCOMPARE(site.read(QStringLiteral("retired-signals.json")), retiredList());
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
        QCOMPARE(model->workspace(), site.workspaceOnDisk());

        // Plain downloads: GET, no body, no cookies or credentials of our own.
        QCOMPARE(site.server.requests().size(), 2);
        for (const LoopbackHttpServer::Request& request : site.server.requests()) {
            QCOMPARE(request.method, QByteArray("GET"));
            QVERIFY(request.body.isEmpty());
            const QByteArray head = request.head.toLower();
            QVERIFY(!head.contains("\r\ncookie:"));
            QVERIFY(!head.contains("\r\nauthorization:"));
        }

        const auto restarted = site.model();
        QCOMPARE(restarted->packAsOf(), newerAsOf);
        QCOMPARE(restarted->signals(), model->signals());
        QCOMPARE(restarted->retiredSignals(), model->retiredSignals());
    }

    // The stored copies are as private as the workspace, whatever the umask.
    void storedCopiesAreOwnerOnlyUnderAnOpenUmask() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        auto model = site.model();
        const mode_t previousMask = ::umask(0);
        model->refreshPackFromSite();
        const bool synced = waitForSync(*model);
        ::umask(previousMask);

        QVERIFY(synced);
        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(TestFiles::unixPermissions(site.path(QStringLiteral("information-pack.json"))),
                 TestFiles::ownerOnlyFile);
        QCOMPARE(TestFiles::unixPermissions(site.path(QStringLiteral("retired-signals.json"))),
                 TestFiles::ownerOnlyFile);
    }

    void packNotNewerChangesNothing_data() {
        QTest::addColumn<QString>("asOf");
        QTest::newRow("same as-of time") << InformationSeed::asOf.toString();
        QTest::newRow("older") << QStringLiteral("2026-08-01T00:00:00.000Z");
    }

    void packNotNewerChangesNothing() {
        QFETCH(QString, asOf);
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(PackDocuments::pack(asOf, twoSignals()));
        const QByteArray workspaceBytes = storeWorkspace(site);
        auto model = site.model();

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(),
                 QStringLiteral("已是最新（2 条，") + asOf.left(10) + QStringLiteral("）"));
        QCOMPARE(model->signals(), InformationSeed::signals());
        QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
        QVERIFY(!site.exists(QStringLiteral("information-pack.json")));
        QCOMPARE(site.server.requestCount(retiredPath), 0);
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
    }

    void failuresKeepTheCurrentContent_data() {
        QTest::addColumn<LoopbackHttpServer::Route>("route");
        QTest::addColumn<bool>("stalling");
        const QByteArray good = newerPack();
        QTest::newRow("not found") << LoopbackHttpServer::answer(404, good) << false;
        QTest::newRow("server error") << LoopbackHttpServer::answer(500, good) << false;
        QTest::newRow("created, not OK") << LoopbackHttpServer::answer(201, good) << false;
        QTest::newRow("not JSON") << LoopbackHttpServer::answer(200, "<html>") << false;
        QTest::newRow("truncated") << LoopbackHttpServer::answer(200, good.left(good.size() / 2)) << false;
        QTest::newRow("other schema")
            << LoopbackHttpServer::answer(200, QByteArray(good).replace("pack-v6", "pack-v5")) << false;
        QTest::newRow("no signals") << LoopbackHttpServer::answer(200, PackDocuments::pack(newerAsOf, {}))
                                    << false;

        // Past the limit the transfer is cut: with a 60-second stall allowance these would otherwise hang.
        const QByteArray huge(InformationPackSync::maximumPackBytes + 100000, ' ');
        LoopbackHttpServer::Route declared = LoopbackHttpServer::answer(200, huge);
        declared.stallAfterBytes = 1000;
        QTest::newRow("declares a size past the limit") << declared << false;
        LoopbackHttpServer::Route undeclared = LoopbackHttpServer::answer(200, huge);
        undeclared.declareLength = false;
        undeclared.stallAfterBytes = huge.size();
        QTest::newRow("sends past the limit") << undeclared << false;

        LoopbackHttpServer::Route stalled = LoopbackHttpServer::answer(200, good);
        stalled.stallAfterBytes = 100;
        QTest::newRow("stalls") << stalled << true;
        LoopbackHttpServer::Route silent = LoopbackHttpServer::answer(200, good);
        silent.stallAfterBytes = 0;
        silent.delay = 60s;
        QTest::newRow("never answers") << silent << true;
    }

    void failuresKeepTheCurrentContent() {
        QFETCH(LoopbackHttpServer::Route, route);
        QFETCH(bool, stalling);
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.server.setRoute(packPath, route);
        site.serveRetired(retiredList());
        auto model = site.model(stalling ? 300ms : 60s);

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), failedNote);
        QCOMPARE(model->signals(), InformationSeed::signals());
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
        QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
        QVERIFY(!site.exists(QStringLiteral("information-pack.json")));
        QCOMPARE(site.server.requestCount(retiredPath), 0);
    }

    void failedStoreFailsTheSync() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        // A file where the pack copy should go.
        QVERIFY(QDir().mkpath(site.path(QStringLiteral("information-pack.json"))));
        auto model = site.model();

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), failedNote);
        QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
        QCOMPARE(site.server.requestCount(retiredPath), 0);
    }

    void packAtItsLimitIsTaken_data() {
        QTest::addColumn<bool>("declareLength");
        QTest::newRow("declared length") << true;
        QTest::newRow("until the connection closes") << false;
    }

    void packAtItsLimitIsTaken() {
        QFETCH(bool, declareLength);
        ModelTestSite site;
        QVERIFY(site.isReady());
        LoopbackHttpServer::Route route = LoopbackHttpServer::answer(
            200, PackDocuments::paddedTo(newerPack(), InformationPackSync::maximumPackBytes));
        route.declareLength = declareLength;
        site.server.setRoute(packPath, route);
        auto model = site.model();

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(site.read(QStringLiteral("information-pack.json")).size(),
                 InformationPackSync::maximumPackBytes);
    }

    // Only a transfer without progress gives up, not a slow one that keeps coming.
    void slowSteadyTransferIsNoStall() {
        QCOMPARE(InformationModelEnvironment().stallTimeout, 60s);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QByteArray pack = newerPack();
        LoopbackHttpServer::Route slow = LoopbackHttpServer::answer(200, pack);
        slow.trickleInterval = 100ms;
        // Twenty pieces a tenth of a second apart: about twice the allowance below.
        slow.trickleBytes = pack.size() / 20 + 1;
        site.server.setRoute(packPath, slow);
        auto model = site.model(1s);

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
    }

    // A server that keeps sending a byte now and then never stalls; the time limit of each download ends it.
    void drippingDownloadsEndAtTheTimeLimit_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("pack") << packPath << newerPack();
        QTest::newRow("retired list") << retiredPath << retiredList();
        QTest::newRow("notice") << noticePath << notice(QStringLiteral("1.10.0"));
    }
    void drippingDownloadsEndAtTheTimeLimit() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QCOMPARE(InformationModelEnvironment().downloadTimeLimit, 2min);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QByteArray storedRetired =
            storeContent(site, QStringLiteral("2026-08-30T00:00:00.000Z"), QStringLiteral("older"));
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        site.server.setRoute(noticePath, LoopbackHttpServer::answer(200, notice(QStringLiteral("1.10.0"))));
        LoopbackHttpServer::Route dripping = LoopbackHttpServer::answer(200, body);
        // One byte a tenth of a second: minutes for the whole body, never long enough to stall.
        dripping.trickleInterval = 100ms;
        dripping.trickleBytes = 1;
        site.server.setRoute(path, dripping);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        auto model = site.model(60s, 600ms);

        if (path == noticePath) {
            QVERIFY(probe(*model));
            QCOMPARE(model->availableUpdate(), std::nullopt);
            return;
        }
        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        if (path == packPath) {
            QCOMPARE(model->packSyncNote(), failedNote);
            QCOMPARE(model->packAsOf(), QStringLiteral("2026-08-30T00:00:00.000Z"));
            QCOMPARE(site.server.requestCount(retiredPath), 0);
        } else {
            // The pack came whole; only the list is cut, and the one stored stays in use.
            QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
            QCOMPARE(model->retiredSignals().first().id, QStringLiteral("older"));
            QCOMPARE(site.read(QStringLiteral("retired-signals.json")), storedRetired);
        }
    }

    void twoQuickPressesDownloadOnce() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        LoopbackHttpServer::Route slow = LoopbackHttpServer::answer(200, newerPack());
        slow.delay = 200ms;
        site.server.setRoute(packPath, slow);
        site.serveRetired(retiredList());
        const QByteArray workspaceBytes = storeWorkspace(site);
        auto model = site.model();

        model->refreshPackFromSite();
        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));
        QCOMPARE(site.server.requestCount(packPath), 1);
        QCOMPARE(site.server.requestCount(retiredPath), 1);
        model->refreshPackFromSite();
        QCOMPARE(model->packSyncNote(), std::nullopt);
        QVERIFY(waitForSync(*model));

        QCOMPARE(site.server.requestCount(packPath), 2);
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
        QCOMPARE(model->packSyncNote(), QStringLiteral("已是最新（2 条，2026-09-01）"));
    }

    void retiredListThatFailsKeepsThePreviousOne_data() {
        QTest::addColumn<LoopbackHttpServer::Route>("route");
        QTest::addColumn<bool>("stalling");
        const QByteArray good = retiredList();
        QTest::newRow("not found") << LoopbackHttpServer::answer(404, good) << false;
        QTest::newRow("truncated") << LoopbackHttpServer::answer(200, good.left(good.size() - 10)) << false;
        QTest::newRow("not a list") << LoopbackHttpServer::answer(200, "{\"signals\": 3}") << false;

        // A good list, but past the bound: never read whole.
        const QByteArray huge =
            PackDocuments::paddedTo(good, InformationModel::maximumRetiredSignalsBytes + 1);
        QTest::newRow("declares a size past its bound") << LoopbackHttpServer::answer(200, huge) << false;
        LoopbackHttpServer::Route undeclared = LoopbackHttpServer::answer(200, huge);
        undeclared.declareLength = false;
        QTest::newRow("sends past its bound") << undeclared << false;

        LoopbackHttpServer::Route stalled = LoopbackHttpServer::answer(200, good);
        stalled.stallAfterBytes = 10;
        QTest::newRow("stalls") << stalled << true;
    }

    void retiredListThatFailsKeepsThePreviousOne() {
        QFETCH(LoopbackHttpServer::Route, route);
        QFETCH(bool, stalling);
        ModelTestSite site;
        QVERIFY(site.isReady());
        // A stored pack newer than the seed, with its good retired list.
        const QByteArray storedRetired =
            storeContent(site, QStringLiteral("2026-08-30T00:00:00.000Z"), QStringLiteral("older"));
        site.servePack(newerPack());
        site.server.setRoute(retiredPath, route);
        const QByteArray workspaceBytes = storeWorkspace(site);
        auto model = site.model(stalling ? 300ms : 60s);
        QCOMPARE(model->retiredSignals().first().id, QStringLiteral("older"));

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->packAsOf(), newerAsOf);
        QCOMPARE(model->retiredSignals().size(), 1);
        QCOMPARE(model->retiredSignals().first().id, QStringLiteral("older"));
        QCOMPARE(site.read(QStringLiteral("retired-signals.json")), storedRetired);
        QCOMPARE(site.read(QStringLiteral("information-pack.json")), newerPack());
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
    }

    // A stale list beside a stored pack older than the seed is not the one in use, and is not taken.
    void undecodableRetiredListKeepsTheOneInUse() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const QByteArray staleRetired =
            storeContent(site, QStringLiteral("2026-08-01T00:00:00.000Z"), QStringLiteral("stale"));
        site.servePack(newerPack());
        site.serveRetired(retiredList().left(20));
        auto model = site.model();
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(site.read(QStringLiteral("retired-signals.json")), staleRetired);
    }

    void retiredListThatCannotBeWrittenIsIgnored() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        // A folder where the list's copy should go.
        QVERIFY(QDir().mkpath(site.path(QStringLiteral("retired-signals.json"))));
        auto model = site.model();

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->packAsOf(), newerAsOf);
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(site.read(QStringLiteral("information-pack.json")), newerPack());
    }

    void newerPackWithoutHistoryKeepsTheSelectionDays() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(PackDocuments::pack(newerAsOf, twoSignals()));
        const QByteArray workspaceBytes = storeWorkspace(site);
        auto model = site.model();
        // The today list is cached before; setting the selection days again drops it.
        QVERIFY(!model->visibleSignals().isEmpty());

        model->refreshPackFromSite();
        QVERIFY(waitForSync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->packAsOf(), newerAsOf);
        QCOMPARE(model->signals().size(), 2);
        QCOMPARE(model->visibleSignals(), InformationProjection::today(model->signals(), model->workspace()));
        QCOMPARE(model->selectionDays(), InformationSeed::selectionHistory());
        QCOMPARE(model->retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
        const auto restarted = site.model();
        QCOMPARE(restarted->packAsOf(), newerAsOf);
        QCOMPARE(restarted->selectionDays(), InformationSeed::selectionHistory());
    }

    void withoutAFolderTheNewerPackServesThisRunOnly() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        // No folder at all: the rest as the site gives it.
        InformationModelEnvironment environment;
        environment.siteOrigin = site.environment().siteOrigin;
        InformationModel model(environment);

        model.refreshPackFromSite();
        QVERIFY(waitForSync(model));

        QCOMPARE(model.packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model.packAsOf(), newerAsOf);
        QCOMPARE(model.retiredSignals(), InformationSeed::retiredSignals());
        QCOMPARE(site.server.requestCount(retiredPath), 0);
        QVERIFY(!QFile::exists(site.folder()));
    }

    void modelGoneDuringADownloadIsNoFault() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        LoopbackHttpServer::Route slow = LoopbackHttpServer::answer(200, newerPack());
        slow.delay = 100ms;
        site.server.setRoute(packPath, slow);
        auto model = site.model();
        QSignalSpy asked(&site.server, &LoopbackHttpServer::requestReceived);

        model->refreshPackFromSite();
        QVERIFY(asked.wait(5000));
        model.reset();
        QTest::qWait(300);

        QVERIFY(!site.exists(QStringLiteral("information-pack.json")));
    }

    void syncLeavesTheWorkspaceAlone() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        LoopbackHttpServer::Route slow = LoopbackHttpServer::answer(200, newerPack());
        slow.delay = 100ms;
        site.server.setRoute(packPath, slow);
        auto model = site.model();

        model->refreshPackFromSite();
        model->toggleKeep(InformationSeed::signals().first());
        QVERIFY(waitForSync(*model));

        QVERIFY(model->workspace().saved.contains(InformationSeed::signals().first().id));
        QVERIFY(site.holdsOnDisk(*model));
    }

    void updateIsOfferedByVersionNumbers_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("offered");
        QTest::newRow("1.10.0 over 1.2.0")
            << QStringLiteral("1.2.0") << notice(QStringLiteral("1.10.0")) << true;
        QTest::newRow("same version") << QStringLiteral("1.2.0") << notice(QStringLiteral("1.2.0")) << false;
        QTest::newRow("older version")
            << QStringLiteral("1.10.0") << notice(QStringLiteral("1.9.9")) << false;
        QTest::newRow("not a notice") << QStringLiteral("1.2.0") << QByteArray("{}") << false;
        // The host check reads the model's site, not the one fixed at build time.
        QTest::newRow("download on the build's site")
            << QStringLiteral("1.2.0")
            << notice(QStringLiteral("1.10.0"), InformationPackSync::siteOrigin().host()) << false;
    }

    void updateIsOfferedByVersionNumbers() {
        QFETCH(QString, running);
        QFETCH(QByteArray, document);
        QFETCH(bool, offered);
        ModelTestSite site;
        QVERIFY(site.isReady());
        QCoreApplication::setApplicationVersion(running);
        site.server.setRoute(noticePath, LoopbackHttpServer::answer(200, document));
        const QByteArray workspaceBytes = storeWorkspace(site);
        auto model = site.model();

        QVERIFY(probe(*model));

        QCOMPARE(model->availableUpdate().has_value(), offered);
        if (offered)
            QCOMPARE(model->availableUpdate()->version(), QStringLiteral("1.10.0"));
        QCOMPARE(model->errorMessage(), std::nullopt);
        QCOMPARE(model->packSyncNote(), std::nullopt);
        QCOMPARE(site.read(workspaceFile), workspaceBytes);
    }

    void probeReadsTheNoticeOnlyUpToItsBound_data() {
        QTest::addColumn<LoopbackHttpServer::Route>("route");
        QTest::addColumn<bool>("stalling");
        QTest::addColumn<bool>("offered");
        const QByteArray good = notice(QStringLiteral("1.10.0"));
        const qint64 bound = InformationModel::maximumUpdateNoticeBytes;
        QTest::newRow("at its bound")
            << LoopbackHttpServer::answer(200, PackDocuments::paddedTo(good, bound)) << false << true;
        QTest::newRow("declares a size past its bound")
            << LoopbackHttpServer::answer(200, PackDocuments::paddedTo(good, bound + 1)) << false << false;
        LoopbackHttpServer::Route undeclared =
            LoopbackHttpServer::answer(200, PackDocuments::paddedTo(good, bound + 1));
        undeclared.declareLength = false;
        QTest::newRow("sends past its bound") << undeclared << false << false;
        LoopbackHttpServer::Route stalled = LoopbackHttpServer::answer(200, good);
        stalled.stallAfterBytes = 10;
        QTest::newRow("stalls") << stalled << true << false;
    }

    void probeReadsTheNoticeOnlyUpToItsBound() {
        QFETCH(LoopbackHttpServer::Route, route);
        QFETCH(bool, stalling);
        QFETCH(bool, offered);
        ModelTestSite site;
        QVERIFY(site.isReady());
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        site.server.setRoute(noticePath, route);
        auto model = site.model(stalling ? 300ms : 60s);

        QVERIFY(probe(*model));

        QCOMPARE(model->availableUpdate().has_value(), offered);
    }

    void probeRunsOncePerProcessWhateverItsOutcome() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        site.server.setRoute(noticePath, LoopbackHttpServer::answer(503, notice(QStringLiteral("2.0.0"))));
        auto model = site.model();

        QVERIFY(probe(*model));
        site.server.setRoute(noticePath, LoopbackHttpServer::answer(200, notice(QStringLiteral("2.0.0"))));
        model->probeAppUpdateOnce();
        QTest::qWait(100);

        QCOMPARE(site.server.requestCount(noticePath), 1);
        QCOMPARE(model->availableUpdate(), std::nullopt);
    }

    void probeWithoutAVersionAsksNothing() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        QCoreApplication::setApplicationVersion(QString());
        site.server.setRoute(noticePath, LoopbackHttpServer::answer(200, notice(QStringLiteral("2.0.0"))));
        auto model = site.model();

        QVERIFY(probe(*model));

        QCOMPARE(site.server.requestCount(noticePath), 0);
        QCOMPARE(model->availableUpdate(), std::nullopt);
    }

    void liveDownloadsComeFromTheSitesFixedPaths() {
        const InformationModelEnvironment live = InformationModelEnvironment::live();
        QCOMPARE(live.siteOrigin.scheme(), QStringLiteral("https"));
        QCOMPARE(live.packURL(), InformationPackSync::productionURL());
        QCOMPARE(live.retiredSignalsURL().toString(),
                 InformationPackSync::siteOrigin().toString() + QStringLiteral("/retired-signals.json"));
        QCOMPARE(live.updateNoticeURL().toString(), InformationPackSync::siteOrigin().toString() +
                                                        QStringLiteral("/information-app-version.json"));
    }

    void startUpAsksTheNetworkNothing() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        auto model = site.model();
        QTest::qWait(50);
        QVERIFY(site.server.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(InformationModelSyncTest)
#include "InformationModelSyncTest.moc"
