#include "model/InformationModel.h"
#include "model/support/ModelTestPack.h"
#include "model/support/ModelTestSite.h"
#include "support/SignalIds.h"

#include <QtTest>

namespace {

// c kept with a note; its title is "Quiet Harbour", its source "Source c".
std::unique_ptr<InformationModel> modelKeepingC(const ModelTestSite& site) {
    ModelTestPack::store(site);
    InformationWorkspace stored;
    stored.saved.insert(QStringLiteral("c"),
                        SavedInformation{QDateTime(QDate(2026, 8, 30), QTime(12, 0), Qt::UTC),
                                         QStringLiteral("Reason"), QStringLiteral("Tide Table")});
    stored.following = {QStringLiteral("thread:c")};
    (void)site.repository().save(stored);
    return site.model();
}

} // namespace

class InformationModelKeptSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void queriesWithBlanksMatchAcrossTexts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("found");
        QTest::newRow("title into source") << QStringLiteral("harbour source") << true;
        QTest::newRow("reason into note") << QStringLiteral("REASON tide") << true;
        QTest::newRow("scope into reason") << QStringLiteral("thread:c reason") << true;
        QTest::newRow("texts in another order") << QStringLiteral("source c quiet") << false;
        QTest::newRow("two blanks between texts") << QStringLiteral("harbour  source") << false;
    }

    void queriesWithBlanksMatchAcrossTexts() {
        QFETCH(QString, search);
        QFETCH(bool, found);
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelKeepingC(site);

        model->setSearch(search);

        QCOMPARE(ids(model->keptSignals()), found ? QStringList{QStringLiteral("c")} : QStringList());
    }

    void searchFollowsANewerPack() {
        ModelTestSite site;
        QVERIFY(site.isReady());
        const auto model = modelKeepingC(site);
        model->setSearch(QStringLiteral("harbour"));
        QCOMPARE(ids(model->keptSignals()), QStringList{QStringLiteral("c")});

        // The same signals in the same places, c renamed.
        QList<PackDocuments::SignalSpec> renamed = ModelTestPack::signals();
        renamed.last().title = QStringLiteral("Busy Port");
        site.servePack(PackDocuments::pack(QStringLiteral("2026-09-02T08:00:00Z"), renamed));
        site.serveRetired(PackDocuments::retired({}));
        model->refreshPackFromSite();
        QTRY_VERIFY_WITH_TIMEOUT(!model->isSyncingPack(), 10000);
        QCOMPARE(model->packAsOf(), QStringLiteral("2026-09-02T08:00:00Z"));

        QCOMPARE(ids(model->keptSignals()), QStringList());
        model->setSearch(QStringLiteral("port"));
        QCOMPARE(ids(model->keptSignals()), QStringList{QStringLiteral("c")});
        QCOMPARE(model->keptSignals().first().title, QStringLiteral("Busy Port"));
    }
};

QTEST_GUILESS_MAIN(InformationModelKeptSearchTest)
#include "InformationModelKeptSearchTest.moc"
