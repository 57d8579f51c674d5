// Feeds every document of the JSON parsing test suite to the decoders that read outside JSON.
#include "support/JsonTestSuite.h"

#include "pack/InformationPackSync.h"
#include "storage/WorkspaceFileCoding.h"
#include "support/JsonNode.h"
#include "support/JsonTree.h"

#include <QFile>
#include <QTest>

class JsonTestSuiteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyDocumentEndsInAClearResult_data() { JsonTestSuite::addDocumentRows(); }
    void everyDocumentEndsInAClearResult() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        // No document of the suite is a pack: every one is refused, as malformed.
        const auto pack = InformationPackSync::parse(bytes);
        QVERIFY(!pack);
        QCOMPARE(pack.error(), InformationPackSync::SyncError::malformed());

        // Nor does any hold a retired-signal list.
        QVERIFY(!InformationPackSync::parseRetiredSignals(bytes).has_value());

        // The workspace decoder refuses, with a reason, whatever is not a JSON object.
        const auto tree = JsonTree::parse(bytes);
        const auto workspace = WorkspaceFileCoding::decode(bytes);
        if (!tree || !tree->root().isObject()) {
            QVERIFY(!workspace);
            QVERIFY(!workspace.error().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(JsonTestSuiteTest)
#include "JsonTestSuiteTest.moc"
