#include "storage/InformationWorkspaceRepository.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

// A workspace file survives its writer being killed at any moment: the file left behind always loads and
// is one of the values that were saved whole. The test runs itself again as the writer.

namespace {

constexpr int valueCount = 64;
const char* const saveLoopArgument = "--save-loop";

// Saved values of clearly different sizes (roughly 15 to 90 kB), so a torn write cannot pass for one.
InformationWorkspace savedValue(int index) {
    InformationWorkspace workspace;
    const QDateTime base(QDate(2026, 8, 1), QTime(0, 0), Qt::UTC);
    const int entries = 20 + (index * 37) % 180;
    for (int entry = 0; entry < entries; ++entry) {
        const QString id = QStringLiteral("signal-%1-%2").arg(index).arg(entry);
        workspace.saved.insert(id, SavedInformation{base.addSecs(index * 1000 + entry),
                                                    QStringLiteral("值得跟进 %1").arg(entry),
                                                    QStringLiteral("第 %1 次保存的备注").arg(index)});
        workspace.following.append(QStringLiteral("thread:%1-%2").arg(index).arg(entry));
    }
    for (int seen = 0; seen < 300; ++seen)
        workspace.seenTargets.append(QStringLiteral("seen:%1-%2").arg(index).arg(seen));
    workspace.hidden = {QStringLiteral("hidden-%1@2026-08-27T04:01:03Z").arg(index)};
    workspace.reducedLanes = {InformationLane(index % 6)};
    for (int source = 0; source < index % 100; ++source) {
        workspace.customSources.append(CustomInformationSource{
            QUuid::createUuidV5(QUuid(), QStringLiteral("%1-%2").arg(index).arg(source)),
            QStringLiteral("https://example.org/%1/%2").arg(index).arg(source), base.addDays(source)});
    }
    return workspace;
}

// The writer: saves the values in turn, from `start` on, until it is killed.
int saveLoop(const QString& path, int start) {
    const InformationWorkspaceRepository repository(path);
    for (int round = 0;; ++round) {
        const Status<InformationRepositoryError> saved =
            repository.save(savedValue((start + round) % valueCount));
        if (!saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.error().errorDescription()));
            return 1;
        }
        if (round == 0) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}

} // namespace

class WorkspaceFileCrashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileLeftByAKilledWriterIsAlwaysOneWholeSave() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(QStringLiteral("Information/workspace-v1.json"));
        const InformationWorkspaceRepository repository(path);
        QVERIFY(repository.save(savedValue(0)).hasValue());
        QList<InformationWorkspace> values;
        for (int index = 0; index < valueCount; ++index)
            values.append(savedValue(index));

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        QSet<int> found;
        constexpr int kills = 48;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(
                QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(saveLoopArgument), path, QString::number(random.bounded(valueCount))});
            QVERIFY(writer.waitForStarted());
            QVERIFY2(writer.waitForReadyRead(10000), "the writer never finished its first save");
            QThread::usleep(random.bounded(30000));
            QCOMPARE(writer.state(), QProcess::Running);
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const auto loaded = repository.load();
            QVERIFY2(loaded.hasValue(),
                     qPrintable(loaded.hasValue() ? QString() : loaded.error().errorDescription()));
            const qsizetype index = values.indexOf(loaded.value());
            QVERIFY2(index >= 0,
                     qPrintable(QStringLiteral("kill %1 left a value that was never saved").arg(kill)));
            found.insert(int(index));
            QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
        }
        QVERIFY2(found.size() > kills / 4, "the writer hardly saved between kills");
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], saveLoopArgument) == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QCoreApplication application(argc, argv);
    WorkspaceFileCrashTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "WorkspaceFileCrashTest.moc"
