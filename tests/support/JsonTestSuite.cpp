#include "support/JsonTestSuite.h"

#include <QDir>
#include <QTest>

namespace JsonTestSuite {

void addDocumentRows() {
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(ZANDRIVEL_TESTDATA_DIR "/json-test-suite"));
    QVERIFY2(folder.exists(),
             qPrintable(QStringLiteral("JSON test suite not found at %1").arg(folder.path())));
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QVERIFY2(files.size() > 300, "the JSON test suite folder looks incomplete");
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

} // namespace JsonTestSuite
