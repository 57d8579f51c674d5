#include "model/InformationModel.h"
#include "model/support/ModelTestSite.h"
#include "pack/InformationSeed.h"

#include <QCoreApplication>
#include <QSslKey>
#include <QSslSocket>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

const QString packPath = QStringLiteral("/information-pack.json");
const QString retiredPath = QStringLiteral("/retired-signals.json");
const QString noticePath = QStringLiteral("/information-app-version.json");
const QString failedNote = QStringLiteral("同步失败，继续使用当前内容");
const QString newerAsOf = QStringLiteral("2026-09-01T08:00:00.000Z");

QByteArray newerPack() {
    return PackDocuments::pack(newerAsOf,
                               {PackDocuments::spec(QStringLiteral("alpha"), QStringLiteral("thread:alpha")),
                                PackDocuments::spec(QStringLiteral("beta"), QStringLiteral("thread:beta"))});
}

QByteArray retiredList() {
    return PackDocuments::retired(
        {PackDocuments::spec(QStringLiteral("gone"), QStringLiteral("thread:gone"))});
}

bool sync(InformationModel& model) {
    model.refreshPackFromSite();
    QElapsedTimer timer;
    timer.start();
    while (model.isSyncingPack() && timer.elapsed() < 10000)
        QTest::qWait(10);
    return !model.isSyncingPack();
}

LoopbackHttpServer::Route redirectTo(const QUrl& target) {
    LoopbackHttpServer::Route route = LoopbackHttpServer::answer(302, {});
    route.headers.append("Location: " + target.toEncoded());
    return route;
}

} // namespace

// The real downloads are HTTPS: the same sync through a loopback TLS server whose certificate the test,
// and only the test, trusts through the model's environment.
class InformationModelTlsSyncTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a TLS backend every download of the application fails, so this is a failure, not a skip.
    void initTestCase() {
        QVERIFY2(QSslSocket::supportsSsl(), "no TLS backend: Qt's OpenSSL plugin needs libssl3");
        QVERIFY(!LoopbackTls::authority().isEmpty());
        QVERIFY(!LoopbackTls::serverConfiguration().localCertificate().isNull());
        QVERIFY(!LoopbackTls::serverConfiguration().privateKey().isNull());
    }

    void goodSyncStoresAndApplies() {
        ModelTestSite site(ModelTestSite::Transport::tls);
        QVERIFY(site.isReady());
        QCOMPARE(site.server.origin().scheme(), QStringLiteral("https"));
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        auto model = site.model();

        QVERIFY(sync(*model));

        QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
        QCOMPARE(model->packAsOf(), newerAsOf);
        QCOMPARE(model->retiredSignals().first().id, QStringLiteral("gone"));
        QCOMPARE(site.read(QStringLiteral("information-pack.json")), newerPack());
        QCOMPARE(site.read(QStringLiteral("retired-signals.json")), retiredList());
        QCOMPARE(site.server.requests().size(), 2);
    }

    void noticeOffersAnUpdate() {
        ModelTestSite site(ModelTestSite::Transport::tls);
        QVERIFY(site.isReady());
        site.server.setRoute(
            noticePath, LoopbackHttpServer::answer(200, PackDocuments::notice(QStringLiteral("1.10.0"),
                                                                              LoopbackHttpServer::host())));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        auto model = site.model();
        QSignalSpy finished(model.get(), &InformationModel::updateProbeFinished);

        model->probeAppUpdateOnce();

        QVERIFY(finished.wait(10000));
        QVERIFY(model->availableUpdate().has_value());
        QCOMPARE(model->availableUpdate()->version(), QStringLiteral("1.10.0"));
    }

    // A redirect may stay on HTTPS; one down to plain HTTP is refused before anything is asked there.
    void redirects_data() {
        QTest::addColumn<bool>("downToPlain");
        QTest::newRow("to https on the site") << false;
        QTest::newRow("to http") << true;
    }
    void redirects() {
        QFETCH(bool, downToPlain);
        ModelTestSite site(ModelTestSite::Transport::tls);
        LoopbackHttpServer plain;
        QVERIFY(site.isReady() && plain.listen());
        plain.setRoute(packPath, LoopbackHttpServer::answer(200, newerPack()));
        site.server.setRoute(QStringLiteral("/moved.json"), LoopbackHttpServer::answer(200, newerPack()));
        site.serveRetired(retiredList());
        QUrl target = downToPlain ? plain.origin() : site.server.origin();
        target.setPath(downToPlain ? packPath : QStringLiteral("/moved.json"));
        site.server.setRoute(packPath, redirectTo(target));
        auto model = site.model();

        QVERIFY(sync(*model));

        if (downToPlain) {
            QCOMPARE(model->packSyncNote(), failedNote);
            QCOMPARE(model->packAsOf(), InformationSeed::asOf.toString());
            QCOMPARE(plain.requests().size(), 0);
            QVERIFY(!site.exists(QStringLiteral("information-pack.json")));
        } else {
            QCOMPARE(model->packSyncNote(), QStringLiteral("已同步 2 条 · 2026-09-01"));
            QCOMPARE(site.server.requestCount(QStringLiteral("/moved.json")), 1);
        }
    }

    // The application trusts the system's certificates only: a server it cannot verify gets no trust.
    void untrustedCertificateFailsTheSync() {
        ModelTestSite site(ModelTestSite::Transport::tls);
        QVERIFY(site.isReady());
        site.servePack(newerPack());
        site.serveRetired(retiredList());
        InformationModelEnvironment environment = site.environment();
        environment.additionalCertificateAuthorities.clear();
        InformationModel model(environment);

        QVERIFY(sync(model));

        QCOMPARE(model.packSyncNote(), failedNote);
        QCOMPARE(model.signals(), InformationSeed::signals());
        QCOMPARE(model.packAsOf(), InformationSeed::asOf.toString());
        QVERIFY(!site.exists(QStringLiteral("information-pack.json")));
        QCOMPARE(site.server.requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(InformationModelTlsSyncTest)
#include "InformationModelTlsSyncTest.moc"
