#include "storage/InformationWorkspaceRepository.h"

#include "curation/InformationProjection.h"
#include "pack/InformationSeed.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

Q_DECLARE_METATYPE(InformationRepositoryError)
Q_DECLARE_METATYPE(InformationWorkspace)

using namespace TestFiles;

namespace {

using Error = InformationRepositoryError;

const InformationSignal& currentSeedSignal() {
    return InformationSeed::signals().first();
}

const InformationSignal& retiredSeedSignal() {
    return InformationSeed::retiredSignals().first();
}

QByteArray bytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QStringList numbered(const QString& prefix, int from, int to) {
    QStringList texts;
    for (int index = from; index <= to; ++index)
        texts.append(prefix + QString::number(index));
    return texts;
}

QDateTime utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// A workspace with something in every field.
InformationWorkspace filledWorkspace() {
    InformationWorkspace workspace;
    workspace.saved.insert(QStringLiteral("b-signal"),
                           SavedInformation{utc(QStringLiteral("2026-08-27T04:01:03Z")),
                                            QStringLiteral("理由"), QStringLiteral("备注 \"引号\"\n第二行")});
    workspace.saved.insert(
        QStringLiteral("a-signal"),
        SavedInformation{utc(QStringLiteral("2026-08-26T00:00:00Z")), QStringLiteral("why"), {}});
    workspace.following = {QStringLiteral("thread:b"), QStringLiteral("thread:a")};
    workspace.hidden = {QStringLiteral("x@2026-08-27T04:01:03Z"), QStringLiteral("plain-id")};
    workspace.reducedLanes = {InformationLane::platformShift, InformationLane::workflow};
    workspace.customSources = {CustomInformationSource{
        QUuid::fromString(u"6f1c3a2e-9b4d-4e8f-a1b2-c3d4e5f60718"),
        QStringLiteral("https://example.org/a/b?c=d"), utc(QStringLiteral("2026-08-25T12:30:00Z"))}};
    workspace.seenTargets = {QStringLiteral("thread:c")};
    return workspace;
}

} // namespace

class InformationWorkspaceRepositoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liveRepositoryLiesInTheDataFolderAndCreatesNothing() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString dataHome = home.filePath(QStringLiteral("data"));
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        const auto repository = InformationWorkspaceRepository::live();
        qputenv("XDG_DATA_HOME", previous);

        QVERIFY(repository.hasValue());
        QCOMPARE(repository->fileURL, dataHome + QStringLiteral("/Zandrivel/Information/workspace-v1.json"));
        QCOMPARE(entriesBelow(home.path()), QStringList());
    }

    void errorDescriptions_data() {
        QTest::addColumn<InformationRepositoryError>("error");
        QTest::addColumn<QString>("description");
        QTest::newRow("version 4") << Error::unsupportedVersion(4)
                                   << QStringLiteral("信息资料库版本 4 暂不受支持。");
        QTest::newRow("version -12") << Error::unsupportedVersion(-12)
                                     << QStringLiteral("信息资料库版本 -12 暂不受支持。");
        QTest::newRow("no data folder")
            << Error::applicationSupportUnavailable() << QStringLiteral("无法找到本机应用数据目录。");
        QTest::newRow("read") << Error::readFailed(QStringLiteral("/x/w.json"),
                                                   QStringLiteral("Permission denied"))
                              << QStringLiteral("无法读取文件“/x/w.json”：Permission denied");
    }

    void errorDescriptions() {
        QFETCH(InformationRepositoryError, error);
        QFETCH(QString, description);
        QCOMPARE(error.errorDescription(), description);
    }

    void missingFileLoadsAFreshWorkspaceAndWritesNothing() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const InformationWorkspaceRepository repository(
            root.filePath(QStringLiteral("Information/workspace-v1.json")));

        const auto loaded = repository.load();

        QVERIFY(loaded.hasValue());
        QCOMPARE(loaded.value(), InformationWorkspace());
        QCOMPARE(loaded->version, qint64(3));
        QCOMPARE(entriesBelow(root.path()), QStringList());
    }

    // A file the repository cannot take is reported and left exactly as it was, by load and by save.
    void unusableFileIsReportedAndNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<InformationRepositoryError::Case>("kind");
        QTest::addColumn<qint64>("version");
        using Case = InformationRepositoryError::Case;
        QTest::newRow("version 0") << bytes({{QStringLiteral("version"), 0}}) << Case::unsupportedVersion
                                   << qint64(0);
        QTest::newRow("version 4") << bytes({{QStringLiteral("version"), 4}}) << Case::unsupportedVersion
                                   << qint64(4);
        QTest::newRow("negative version")
            << bytes({{QStringLiteral("version"), -3}}) << Case::unsupportedVersion << qint64(-3);
        QTest::newRow("huge version") << QByteArray(R"({"version": 9007199254740992})")
                                      << Case::unsupportedVersion << qint64(9007199254740992);
        QTest::newRow("not JSON") << QByteArray(R"({"version": 3,)") << Case::decodeFailed << qint64(0);
        QTest::newRow("empty file") << QByteArray() << Case::decodeFailed << qint64(0);
        QTest::newRow("an array") << QByteArray("[]") << Case::decodeFailed << qint64(0);
        QTest::newRow("version as text")
            << bytes({{QStringLiteral("version"), QStringLiteral("3")}}) << Case::decodeFailed << qint64(0);
        QTest::newRow("fractional version")
            << QByteArray(R"({"version": 2.5})") << Case::decodeFailed << qint64(0);
        QTest::newRow("unknown lane")
            << bytes({{QStringLiteral("reducedLanes"), QJsonArray{QStringLiteral("sports")}}})
            << Case::decodeFailed << qint64(0);
        QTest::newRow("saved entry without note")
            << QByteArray(R"({"saved": {"s": {"savedAt": "2026-08-27T04:01:03Z", "saveReason": "r"}}})")
            << Case::decodeFailed << qint64(0);
        QTest::newRow("fractional seconds")
            << QByteArray(
                   R"({"saved": {"s": {"savedAt": "2026-08-27T04:01:03.5Z", "saveReason": "r", "note": ""}}})")
            << Case::decodeFailed << qint64(0);
        // Dates whose UTC form lies outside the years 1 to 9999 could not be written again.
        QTest::newRow("kept after the year 9999 in UTC")
            << QByteArray(
                   R"({"saved": {"s": {"savedAt": "9999-12-31T23:00:00-02:00", "saveReason": "r", "note": ""}}})")
            << Case::decodeFailed << qint64(0);
        QTest::newRow("handed in before the year 1 in UTC")
            << QByteArray(R"({"customSources": [{"id": "6F1C3A2E-9B4D-4E8F-A1B2-C3D4E5F60718", "input": "x",)"
                          R"( "createdAt": "0001-01-01T00:30:00+01:00"}]})")
            << Case::decodeFailed << qint64(0);
    }

    void unusableFileIsReportedAndNeverOverwritten() {
        QFETCH(QByteArray, document);
        QFETCH(InformationRepositoryError::Case, kind);
        QFETCH(qint64, version);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        writeFile(path, document);
        const InformationWorkspaceRepository repository(path);

        const auto loaded = repository.load();
        const Status<InformationRepositoryError> saved = repository.save(filledWorkspace());

        QVERIFY(!loaded.hasValue());
        QCOMPARE(loaded.error().kind, kind);
        if (kind == InformationRepositoryError::Case::unsupportedVersion)
            QCOMPARE(loaded.error(), Error::unsupportedVersion(version));
        else
            QCOMPARE(loaded.error().path, path);
        if (kind == InformationRepositoryError::Case::decodeFailed) {
            // The reason reads in Chinese; only the file's field names and quoted values stay as they are.
            static const QRegularExpression fieldNames(QStringLiteral(
                R"((saved|customSources|reducedLanes|following|hidden|seenTargets|version)[\w.\[\]]*|ISO 8601|“[^”]*”)"));
            const QString reason = loaded.error().reason;
            QVERIFY2(
                !QString(reason).remove(fieldNames).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                qPrintable(reason));
            QVERIFY2(reason.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(reason));
        }
        QVERIFY(!saved.hasValue());
        QCOMPARE(saved.error(), loaded.error());
        QCOMPARE(readFile(path), document);
        QCOMPARE(entriesBelow(root.path()), QStringList{path});
    }

    void folderInPlaceOfTheFileIsAReadError() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        QVERIFY(QDir().mkpath(path));
        const auto loaded = InformationWorkspaceRepository(path).load();
        QVERIFY(!loaded.hasValue());
        QCOMPARE(loaded.error().kind, InformationRepositoryError::Case::readFailed);
        QVERIFY(!loaded.error().reason.isEmpty());
    }

    void migration_data() {
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<QStringList>("following");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("expectedFollowing");
        QTest::addColumn<QStringList>("expectedHidden");
        const InformationSignal& current = currentSeedSignal();
        const InformationSignal& retired = retiredSeedSignal();
        const QString currentKey = InformationProjection::versionKey(current);
        const QString retiredKey = InformationProjection::versionKey(retired);
        const QStringList followed{QStringLiteral("someone-else"), current.id, retired.id};
        const QStringList followTargets{QStringLiteral("someone-else"), current.followTarget.id,
                                        retired.followTarget.id};
        const QStringList hidden{current.id + QStringLiteral("@2020-01-01T00:00:00Z"),
                                 QStringLiteral("not-a-seed-id"), current.id, retired.id,
                                 QStringLiteral("x@y")};
        const QStringList hiddenMigrated{current.id + QStringLiteral("@2020-01-01T00:00:00Z"),
                                         QStringLiteral("not-a-seed-id"), currentKey, retiredKey,
                                         QStringLiteral("x@y")};
        const QJsonValue absent(QJsonValue::Undefined);

        QTest::newRow("no version key: version 1")
            << absent << followed << hidden << followTargets << hiddenMigrated;
        QTest::newRow("version 1") << QJsonValue(1) << followed << hidden << followTargets << hiddenMigrated;
        QTest::newRow("version 2") << QJsonValue(2) << followed << hidden << followTargets << hiddenMigrated;
        QTest::newRow("version 3 keeps followed ids")
            << QJsonValue(3) << followed << hidden << followed << hiddenMigrated;
        QTest::newRow("collapse onto the first place")
            << QJsonValue(2)
            << QStringList{current.followTarget.id, QStringLiteral("other"), current.id,
                           current.followTarget.id}
            << QStringList{QStringLiteral("other"), currentKey, current.id}
            << QStringList{current.followTarget.id, QStringLiteral("other")}
            << QStringList{QStringLiteral("other"), currentKey};
        QTest::newRow("a followed seed id collapses into its thread, not before")
            << QJsonValue(1) << QStringList{current.id, QStringLiteral("other"), current.followTarget.id}
            << QStringList() << QStringList{current.followTarget.id, QStringLiteral("other")}
            << QStringList();
    }

    void migration() {
        QFETCH(QJsonValue, version);
        QFETCH(QStringList, following);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, expectedFollowing);
        QFETCH(QStringList, expectedHidden);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        QJsonObject document{
            {QStringLiteral("following"), QJsonArray::fromStringList(following)},
            {QStringLiteral("hidden"), QJsonArray::fromStringList(hidden)},
            {QStringLiteral("seenTargets"), QJsonArray::fromStringList({currentSeedSignal().id})}};
        if (!version.isUndefined())
            document.insert(QStringLiteral("version"), version);
        writeFile(path, bytes(document));

        const auto loaded = InformationWorkspaceRepository(path).load();

        QVERIFY2(loaded.hasValue(),
                 qPrintable(loaded.hasValue() ? QString() : loaded.error().errorDescription()));
        QCOMPARE(loaded->version, qint64(3));
        QCOMPARE(loaded->following, expectedFollowing);
        QCOMPARE(loaded->hidden, expectedHidden);
        QCOMPARE(loaded->seenTargets, QStringList{currentSeedSignal().id}); // seen threads are not migrated
        QCOMPARE(readFile(path), bytes(document));
    }

    void seenTargetsKeepTheNewest300OnLoadAndSave() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        const QStringList seen = numbered(QStringLiteral("thread-"), 1, 301);
        writeFile(path, bytes({{QStringLiteral("version"), 3},
                               {QStringLiteral("seenTargets"), QJsonArray::fromStringList(seen)}}));
        const InformationWorkspaceRepository repository(path);

        const auto loaded = repository.load();
        QVERIFY(loaded.hasValue());
        QCOMPARE(loaded->seenTargets, seen.mid(1));

        InformationWorkspace workspace;
        workspace.seenTargets = seen + QStringList{QStringLiteral("thread-5")};
        QVERIFY(repository.save(workspace).hasValue());
        const QJsonObject written = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(written.value(QStringLiteral("seenTargets")).toVariant().toStringList(), seen.mid(1));
    }

    void savedVersion2IsWrittenAsIsAndMigratedOnTheNextLoad() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const InformationWorkspaceRepository repository(root.filePath(QStringLiteral("workspace-v1.json")));
        InformationWorkspace workspace;
        workspace.version = 2;
        workspace.following = {currentSeedSignal().id};

        QVERIFY(repository.save(workspace).hasValue());
        const QJsonObject written = QJsonDocument::fromJson(readFile(repository.fileURL)).object();
        QCOMPARE(written.value(QStringLiteral("version")).toInteger(), qint64(2));
        QCOMPARE(written.value(QStringLiteral("following")).toVariant().toStringList(), workspace.following);

        const auto loaded = repository.load();
        QVERIFY(loaded.hasValue());
        QCOMPARE(loaded->version, qint64(3));
        QCOMPARE(loaded->following, QStringList{currentSeedSignal().followTarget.id});
    }

    void saveWritesTheFileFormIntoANewOwnerOnlyFolder() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("Zandrivel/Information/workspace-v1.json"));
        const InformationWorkspaceRepository repository(path);
        InformationWorkspace workspace = filledWorkspace();
        // Milliseconds and a local offset: written in UTC with whole seconds.
        workspace.customSources.first().createdAt =
            QDateTime(QDate(2026, 8, 25), QTime(20, 30, 0, 999), QTimeZone(8 * 3600));
        workspace.following.append(QStringLiteral("thread:b"));

        QVERIFY(repository.save(workspace).hasValue());

        const QByteArray text = readFile(path);
        QCOMPARE(unixPermissions(path), ownerOnlyFile);
        QCOMPARE(unixPermissions(root.filePath(QStringLiteral("Zandrivel"))), ownerOnlyFolder);
        QCOMPARE(unixPermissions(root.filePath(QStringLiteral("Zandrivel/Information"))), ownerOnlyFolder);
        QCOMPARE(entriesBelow(root.filePath(QStringLiteral("Zandrivel/Information"))), QStringList{path});
        QVERIFY(text.contains("\"https://example.org/a/b?c=d\""));
        QVERIFY(text.contains("\"createdAt\": \"2026-08-25T12:30:00Z\""));
        QVERIFY(text.contains("\n    \"following\": [\n"));
        const auto inOrder = [&text](const QList<QByteArray>& keys) {
            qsizetype previous = -1;
            for (const QByteArray& key : keys) {
                const qsizetype at = text.indexOf('"' + key + "\":");
                if (at <= previous)
                    return false;
                previous = at;
            }
            return true;
        };
        QVERIFY(inOrder(
            {"customSources", "following", "hidden", "reducedLanes", "saved", "seenTargets", "version"}));
        QVERIFY(inOrder({"a-signal", "note", "saveReason", "savedAt", "b-signal"}));
        QVERIFY(inOrder({"createdAt", "id", "input"}));

        const QJsonObject written = QJsonDocument::fromJson(text).object();
        QCOMPARE(written.value(QStringLiteral("following")).toVariant().toStringList(),
                 (QStringList{QStringLiteral("thread:b"), QStringLiteral("thread:a")}));
        QCOMPARE(written.value(QStringLiteral("customSources"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("id")),
                 QJsonValue(QStringLiteral("6F1C3A2E-9B4D-4E8F-A1B2-C3D4E5F60718")));

        InformationWorkspace expected = filledWorkspace();
        expected.customSources.first().createdAt = utc(QStringLiteral("2026-08-25T12:30:00Z"));
        QCOMPARE(repository.load().value(), expected);
    }

    void saveMakesAnExistingFileOwnerOnlyAndReplacesItWhole() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        const InformationWorkspaceRepository repository(path);
        QVERIFY(repository.save(filledWorkspace()).hasValue());
        QVERIFY(QFile::setPermissions(path, ownerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther));

        QVERIFY(repository.save(InformationWorkspace()).hasValue());

        QCOMPARE(unixPermissions(path), ownerOnlyFile);
        QCOMPARE(repository.load().value(), InformationWorkspace());
        QCOMPARE(entriesBelow(root.path()), QStringList{path});
    }

    // The repository may have loaded or written the file itself earlier; what lies there now is what counts.
    void fileChangedAfterLoadIsCheckedAgainBeforeASave_data() {
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("saves");
        QTest::newRow("replaced by a newer version")
            << bytes({{QStringLiteral("version"), 4}}) << false << false;
        QTest::newRow("overwritten in place with broken JSON") << QByteArray("{\"vers") << true << false;
        QTest::newRow("replaced by an older sound file")
            << bytes({{QStringLiteral("version"), 1}}) << false << true;
    }

    void fileChangedAfterLoadIsCheckedAgainBeforeASave() {
        QFETCH(QByteArray, replacement);
        QFETCH(bool, inPlace);
        QFETCH(bool, saves);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("workspace-v1.json"));
        const InformationWorkspaceRepository repository(path);
        QVERIFY(repository.save(filledWorkspace()).hasValue());
        QVERIFY(repository.load().hasValue());

        if (inPlace) {
            writeFile(path, replacement);
        } else {
            writeFile(path + QStringLiteral(".new"), replacement);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
        }
        const Status<InformationRepositoryError> saved = repository.save(InformationWorkspace());

        QCOMPARE(saved.hasValue(), saves);
        QCOMPARE(readFile(path) == replacement, !saves);
    }

    void workspaceThatWouldNotReadBackIsNotWritten() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const InformationWorkspaceRepository repository(root.filePath(QStringLiteral("workspace-v1.json")));
        QVERIFY(repository.save(filledWorkspace()).hasValue());
        const QByteArray before = readFile(repository.fileURL);
        InformationWorkspace workspace = filledWorkspace();
        workspace.customSources.first().createdAt = QDateTime();

        const Status<InformationRepositoryError> saved = repository.save(workspace);

        QVERIFY(!saved.hasValue());
        QCOMPARE(saved.error().kind, InformationRepositoryError::Case::encodeFailed);
        QCOMPARE(readFile(repository.fileURL), before);
        QCOMPARE(repository.load().value(), filledWorkspace());
    }

    void saveFailsWhenTheFolderCannotBeMade() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeFile(root.filePath(QStringLiteral("Zandrivel")), "keep");
        const InformationWorkspaceRepository repository(
            root.filePath(QStringLiteral("Zandrivel/Information/workspace-v1.json")));

        const Status<InformationRepositoryError> saved = repository.save(filledWorkspace());

        QVERIFY(!saved.hasValue());
        QCOMPARE(saved.error().kind, InformationRepositoryError::Case::folderFailed);
        QCOMPARE(saved.error().path, root.filePath(QStringLiteral("Zandrivel")));
        QCOMPARE(readFile(root.filePath(QStringLiteral("Zandrivel"))), QByteArray("keep"));
    }
};

QTEST_GUILESS_MAIN(InformationWorkspaceRepositoryTest)
#include "InformationWorkspaceRepositoryTest.moc"
