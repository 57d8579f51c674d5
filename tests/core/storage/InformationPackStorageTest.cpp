#include "storage/InformationPackStorage.h"

#include "pack/InformationSeed.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/PackDocuments.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace InformationPackSync;
using namespace TestFiles;

namespace {

QJsonObject zh(const QString& text) {
    return QJsonObject{{QStringLiteral("zh"), text}};
}

// A signal with every required key and no optional one.
QJsonObject signalObject(const QString& id) {
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("state"), QStringLiteral("new")},
        {QStringLiteral("lane"), QStringLiteral("workflow")},
        {QStringLiteral("observedAt"), QStringLiteral("2026-08-27T04:01:03Z")},
        {QStringLiteral("originalUrl"), QStringLiteral("https://example.org/post")},
        {QStringLiteral("title"), zh(QStringLiteral("标题"))},
        {QStringLiteral("why"), zh(QStringLiteral("理由"))},
        {QStringLiteral("caveat"), zh(QStringLiteral("提醒"))},
        {QStringLiteral("timeline"), QJsonArray()},
        {QStringLiteral("followTarget"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("thread-") + id},
                     {QStringLiteral("url"), QStringLiteral("https://example.org")},
                     {QStringLiteral("updateMode"), QStringLiteral("verified-change")}}},
        {QStringLiteral("ingestion"),
         QJsonObject{{QStringLiteral("mode"), QStringLiteral("editorial")},
                     {QStringLiteral("adapter"), QStringLiteral("manual")},
                     {QStringLiteral("evidenceClass"), QStringLiteral("team-report")}}},
    };
}

QByteArray bytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QString newerAsOf = QStringLiteral("2026-08-28T00:00:00Z");

QByteArray packDocument(const QString& asOf, const QJsonArray& signals = {signalObject(QStringLiteral("a"))},
                        const QString& schema = expectedSchemaVersion.toString()) {
    return bytes(QJsonObject{{QStringLiteral("schemaVersion"), schema},
                             {QStringLiteral("asOf"), asOf},
                             {QStringLiteral("checkedEntryCount"), 42},
                             {QStringLiteral("signals"), signals}});
}

// How the stored copy is laid out before a load.
enum class Stored { nothing, document, folderInItsPlace };

// The three files of the application folder, each written through its own call.
enum class FolderFile { pack, retiredList, workspace };

QString fileName(FolderFile file) {
    switch (file) {
    case FolderFile::pack:
        return snapshotFileName.toString();
    case FolderFile::retiredList:
        return retiredSignalsFileName.toString();
    case FolderFile::workspace:
        return InformationWorkspaceRepository::fileName.toString();
    }
    return {};
}

Status<InformationRepositoryError> save(FolderFile file, const QString& directory) {
    switch (file) {
    case FolderFile::pack:
        return saveSnapshot(packDocument(newerAsOf), directory);
    case FolderFile::retiredList:
        return saveRetiredSignals(bytes({{QStringLiteral("signals"), QJsonArray()}}), directory);
    case FolderFile::workspace:
        return InformationWorkspaceRepository(QDir(directory).filePath(fileName(file))).save({});
    }
    return Done{};
}

void addFolderFileRows() {
    QTest::addColumn<FolderFile>("file");
    QTest::newRow("pack") << FolderFile::pack;
    QTest::newRow("retired list") << FolderFile::retiredList;
    QTest::newRow("workspace") << FolderFile::workspace;
}

// A file as a killed write leaves it, last changed `secondsAgo`.
bool leaveFile(const QString& path, qint64 secondsAgo) {
    QFile file(path);
    const QByteArray partial = "{\"partial\":";
    return file.open(QIODevice::WriteOnly) && file.write(partial) == partial.size() && file.flush() &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                            QFileDevice::FileModificationTime);
}

} // namespace

Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(FolderFile)

class InformationPackStorageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liveDirectoryIsTheDataFolderAndCreatesNothing() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString dataHome = home.filePath(QStringLiteral("data"));
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        const std::optional<QString> directory = liveDirectory();
        qputenv("XDG_DATA_HOME", previous);

        QCOMPARE(directory, std::optional<QString>(dataHome + QStringLiteral("/Zandrivel/Information")));
        QCOMPARE(entriesBelow(home.path()), QStringList());
    }

    void saveSnapshotCreatesMissingParentsOwnerOnlyAndReplacesWhole() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString directory = root.filePath(QStringLiteral("a/b/Information"));
        const QString stored = directory + QStringLiteral("/information-pack.json");
        const QByteArray first = PackDocuments::paddedTo(packDocument(newerAsOf), 4000);
        const QByteArray second = packDocument(QStringLiteral("2026-09-01T00:00:00Z"));

        QVERIFY(saveSnapshot(first, directory).hasValue());
        QCOMPARE(readFile(stored), first);
        for (const QString& folder :
             {QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("a/b/Information")})
            QCOMPARE(unixPermissions(root.filePath(folder)), ownerOnlyFolder);

        QVERIFY(saveSnapshot(second, directory).hasValue());
        QCOMPARE(readFile(stored), second);
        QCOMPARE(QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("information-pack.json")});
    }

    void saveSnapshotLeavesAnExistingFolderAsItIs() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QFileDevice::Permissions open =
            ownerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
        QVERIFY(QFile::setPermissions(root.path(), open));
        QVERIFY(saveSnapshot(packDocument(newerAsOf), root.path()).hasValue());
        QCOMPARE(unixPermissions(root.path()), open);
    }

    void saveSnapshotFailuresReportThePlatformErrorAndKeepThePreviousCopy_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<InformationRepositoryError::Case>("expected");
        // A file where a folder should be, and a folder where the stored copy should be.
        QTest::newRow("file in place of the folder")
            << QStringLiteral("Information") << QStringLiteral("Information")
            << InformationRepositoryError::Case::folderFailed;
        QTest::newRow("file in place of a parent")
            << QStringLiteral("Zandrivel") << QStringLiteral("Zandrivel/Information")
            << InformationRepositoryError::Case::folderFailed;
        QTest::newRow("folder in place of the copy")
            << QString() << QStringLiteral("Information") << InformationRepositoryError::Case::writeFailed;
    }

    void saveSnapshotFailuresReportThePlatformErrorAndKeepThePreviousCopy() {
        QFETCH(QString, blocker);
        QFETCH(QString, directory);
        QFETCH(InformationRepositoryError::Case, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        if (blocker.isEmpty())
            QVERIFY(QDir(root.path()).mkpath(directory + QStringLiteral("/information-pack.json")));
        else
            writeFile(root.filePath(blocker), "keep");

        const Status<InformationRepositoryError> saved =
            saveSnapshot(packDocument(newerAsOf), root.filePath(directory));

        QVERIFY(!saved.hasValue());
        QCOMPARE(saved.error().kind, expected);
        QVERIFY(!saved.error().reason.isEmpty());
        QVERIFY(saved.error().errorDescription().contains(saved.error().reason));
        if (!blocker.isEmpty())
            QCOMPARE(readFile(root.filePath(blocker)), QByteArray("keep"));
    }

    // Whatever the umask: a stored copy is as private as the workspace.
    void writtenFilesAreOwnerOnlyUnderAnOpenUmask_data() { addFolderFileRows(); }
    void writtenFilesAreOwnerOnlyUnderAnOpenUmask() {
        QFETCH(FolderFile, file);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(fileName(file));
        const mode_t previousMask = ::umask(0);
        const Status<InformationRepositoryError> first = save(file, root.path());
        const QFileDevice::Permissions created = unixPermissions(path);
        QFile::setPermissions(path, ownerOnlyFile | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther);
        const Status<InformationRepositoryError> second = save(file, root.path());
        ::umask(previousMask);

        QVERIFY(first.hasValue() && second.hasValue());
        QCOMPARE(created, ownerOnlyFile);
        QCOMPARE(unixPermissions(path), ownerOnlyFile);
    }

    // A write killed between naming its temporary file and the rename leaves that file behind.
    void writeRemovesStaleTemporariesOfItsOwnFile_data() { addFolderFileRows(); }
    void writeRemovesStaleTemporariesOfItsOwnFile() {
        QFETCH(FolderFile, file);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString name = fileName(file);
        const QString stale = root.filePath(name + QStringLiteral(".aoZMQf"));
        const QString staleDigits = root.filePath(name + QStringLiteral(".x9A0b1"));
        QVERIFY(leaveFile(stale, 3600));
        QVERIFY(leaveFile(staleDigits, 120));
        const QStringList kept{
            // Another instance may be writing this one right now.
            root.filePath(name + QStringLiteral(".Fresh1")),
            // Not of our naming, or another file's.
            root.filePath(name + QStringLiteral(".bak")),
            root.filePath(name + QStringLiteral(".aoZMQf7")),
            root.filePath(name + QStringLiteral(".aoZ-Qf")),
            root.filePath(QStringLiteral("other.json.aoZMQf")),
        };
        for (const QString& path : kept)
            QVERIFY(leaveFile(path, path.endsWith(u"Fresh1") ? 0 : 3600));
        const QString folderOfTheName = root.filePath(name + QStringLiteral(".dirABC"));
        QVERIFY(QDir().mkpath(folderOfTheName));

        QVERIFY(save(file, root.path()).hasValue());

        QVERIFY(!QFile::exists(stale));
        QVERIFY(!QFile::exists(staleDigits));
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(QFileInfo(folderOfTheName).isDir());
        QVERIFY(QFile::exists(root.filePath(name)));
    }

    void loadSnapshot_data() {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("used");
        const QString seedAsOf = InformationSeed::asOf.toString();
        QTest::newRow("no stored copy") << Stored::nothing << QByteArray() << false;
        QTest::newRow("a folder in its place") << Stored::folderInItsPlace << QByteArray() << false;
        QTest::newRow("newer than the seed") << Stored::document << packDocument(newerAsOf) << true;
        QTest::newRow("seed's as-of text exactly") << Stored::document << packDocument(seedAsOf) << false;
        QTest::newRow("older than the seed")
            << Stored::document << packDocument(QStringLiteral("2026-08-01T00:00:00Z")) << false;
        QTest::newRow("newer by one character") << Stored::document << packDocument(seedAsOf + u'0') << true;
        QTest::newRow("at the size limit")
            << Stored::document << PackDocuments::paddedTo(packDocument(newerAsOf), maximumPackBytes) << true;
        QTest::newRow("one byte above the size limit")
            << Stored::document << PackDocuments::paddedTo(packDocument(newerAsOf), maximumPackBytes + 1)
            << false;
        QTest::newRow("another schema id")
            << Stored::document
            << packDocument(newerAsOf, {signalObject(QStringLiteral("a"))}, QStringLiteral("v5")) << false;
        QTest::newRow("without signals") << Stored::document << packDocument(newerAsOf, {}) << false;
        QTest::newRow("not JSON") << Stored::document << QByteArray("{\"asOf\":") << false;
        QTest::newRow("empty file") << Stored::document << QByteArray() << false;
    }

    void loadSnapshot() {
        QFETCH(Stored, stored);
        QFETCH(QByteArray, document);
        QFETCH(bool, used);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("information-pack.json"));
        if (stored == Stored::document)
            writeFile(path, document);
        if (stored == Stored::folderInItsPlace)
            QVERIFY(QDir().mkpath(path));

        const std::optional<Snapshot> snapshot = InformationPackSync::loadSnapshot(directory.path());

        QCOMPARE(snapshot.has_value(), used);
        if (used)
            QCOMPARE(*snapshot, parse(document).value());
        if (stored == Stored::document)
            QCOMPARE(readFile(path), document);
    }

    void loadRetiredSignals_data() {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("count"); // -1: nothing
        const QJsonObject withoutTitle = [] {
            QJsonObject object = signalObject(QStringLiteral("b"));
            object.remove(QStringLiteral("title"));
            return object;
        }();
        const QJsonArray two{signalObject(QStringLiteral("a")), signalObject(QStringLiteral("b"))};
        QTest::newRow("no stored list") << Stored::nothing << QByteArray() << -1;
        QTest::newRow("a folder in its place") << Stored::folderInItsPlace << QByteArray() << -1;
        QTest::newRow("empty signals")
            << Stored::document << bytes({{QStringLiteral("signals"), QJsonArray()}}) << 0;
        QTest::newRow("without a schema id")
            << Stored::document << bytes({{QStringLiteral("signals"), two}}) << 2;
        QTest::newRow("with any schema id")
            << Stored::document
            << bytes({{QStringLiteral("schemaVersion"), QStringLiteral("anything")},
                      {QStringLiteral("signals"), two}})
            << 2;
        QTest::newRow("one signal lacks a required key")
            << Stored::document
            << bytes(
                   {{QStringLiteral("signals"), QJsonArray{signalObject(QStringLiteral("a")), withoutTitle}}})
            << -1;
        QTest::newRow("without signals") << Stored::document << bytes({}) << -1;
        QTest::newRow("not JSON") << Stored::document << QByteArray("[") << -1;
        QTest::newRow("above the pack's size limit, still read")
            << Stored::document
            << PackDocuments::paddedTo(bytes({{QStringLiteral("signals"), two}}), maximumPackBytes + 10) << 2;
    }

    void loadRetiredSignals() {
        QFETCH(Stored, stored);
        QFETCH(QByteArray, document);
        QFETCH(int, count);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("retired-signals.json"));
        if (stored == Stored::document)
            writeFile(path, document);
        if (stored == Stored::folderInItsPlace)
            QVERIFY(QDir().mkpath(path));

        const std::optional<QList<InformationSignal>> signals =
            InformationPackSync::loadRetiredSignals(directory.path());

        QCOMPARE(signals.has_value(), count >= 0);
        if (!signals)
            return;
        QCOMPARE(signals->size(), count);
        QCOMPARE(*signals, parseRetiredSignals(document).value());
        if (count > 0)
            QCOMPARE(signals->first().id, QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(InformationPackStorageTest)
#include "InformationPackStorageTest.moc"
