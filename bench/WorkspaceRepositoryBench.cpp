// Times loading and saving a large workspace file: the save as the application does it (flushed to disk),
// the same save's parts without the flush, and a save that must first check a file changed meanwhile.
// Usage: WorkspaceRepositoryBench [folder to write in, default the temporary folder]
#include "storage/InformationWorkspaceRepository.h"
#include "storage/WorkspaceFileCoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int runs = 201;

double medianMs(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// The fastest run: what the work costs when nothing else competes for the processor and its caches.
double fastestMs(const std::vector<qint64>& nanoseconds) {
    return double(*std::min_element(nanoseconds.begin(), nanoseconds.end())) / 1e6;
}

void printFigure(const char* label, const std::vector<qint64>& nanoseconds, const char* note) {
    std::printf("%-42s %7.3f ms  %7.3f ms  %s\n", label, medianMs(nanoseconds), fastestMs(nanoseconds), note);
}

// 100 handed-in items, 300 seen threads, 200 kept entries with their threads, 100 hidden versions.
InformationWorkspace largeWorkspace() {
    InformationWorkspace workspace;
    const QDateTime base(QDate(2026, 8, 1), QTime(8, 0), Qt::UTC);
    for (int entry = 0; entry < 200; ++entry) {
        const QString id = QStringLiteral("github-weekly-repository-%1").arg(entry);
        workspace.saved.insert(
            id, SavedInformation{
                    base.addSecs(entry * 3571),
                    QStringLiteral(
                        "这个项目在一周内获得了大量关注，维护者明确给出了路线图，值得持续跟进第 %1 条。")
                        .arg(entry),
                    entry % 3 == 0 ? QStringLiteral("记得周五复查发布说明和迁移指南。") : QString()});
        workspace.following.append(QStringLiteral("repository:project-%1").arg(entry));
    }
    for (int hidden = 0; hidden < 100; ++hidden)
        workspace.hidden.append(QStringLiteral("product-hunt-item-%1@2026-08-%2T04:01:03.784Z")
                                    .arg(hidden)
                                    .arg(10 + hidden % 18));
    workspace.reducedLanes = {InformationLane::opportunity, InformationLane::founderStory,
                              InformationLane::platformShift};
    for (int source = 0; source < 100; ++source) {
        workspace.customSources.append(CustomInformationSource{
            QUuid::createUuidV5(QUuid(), QString::number(source)),
            QStringLiteral("https://github.com/example-org/project-%1/releases/tag/v%1.0.0").arg(source),
            base.addSecs(source * 7919)});
    }
    for (int seen = 0; seen < 300; ++seen)
        workspace.seenTargets.append(QStringLiteral("repository:project-%1").arg(seen));
    return workspace;
}

// What QSaveFile does, less the fdatasync: a temporary file beside the target, written, renamed over it.
void writeWithoutFlush(const QString& path, const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".unflushed");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        std::abort();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The folder to write in may be given, to measure the flush on a particular disk.
    QTemporaryDir folder(argc > 1
                             ? QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("bench-XXXXXX"))
                             : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    if (!folder.isValid())
        return 1;
    const InformationWorkspaceRepository repository(
        folder.filePath(QStringLiteral("Information/workspace-v1.json")));
    const InformationWorkspace workspace = largeWorkspace();
    if (!repository.save(workspace))
        return 1;
    const qint64 fileBytes = QFile(repository.fileURL).size();

    std::vector<qint64> load, save, encode, write, look, recheckedSave;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto loaded = repository.load();
        load.push_back(timer.nsecsElapsed());
        if (!loaded || loaded.value() != workspace)
            std::abort();

        // As the application saves: the file in place is the one it loaded or wrote itself.
        timer.restart();
        if (!repository.save(workspace))
            std::abort();
        save.push_back(timer.nsecsElapsed());

        // The same save's parts without the flush: the look at the file in place, encoding, writing.
        timer.restart();
        struct stat status {};
        if (::stat(QFile::encodeName(repository.fileURL).constData(), &status) != 0)
            std::abort();
        look.push_back(timer.nsecsElapsed());
        timer.restart();
        InformationWorkspace copy = workspace;
        copy.normalize();
        const QByteArray bytes = WorkspaceFileCoding::encode(copy).value();
        encode.push_back(timer.nsecsElapsed());
        timer.restart();
        writeWithoutFlush(repository.fileURL, bytes);
        write.push_back(timer.nsecsElapsed());

        // The file was replaced behind the repository's back, so this save reads and decodes it first.
        timer.restart();
        if (!repository.save(workspace))
            std::abort();
        recheckedSave.push_back(timer.nsecsElapsed());
    }
    std::vector<qint64> unflushed(runs);
    for (int run = 0; run < runs; ++run)
        unflushed[run] = look[run] + encode[run] + write[run];

    std::printf("workspace: %lld saved, %lld custom sources, %lld seen, %lld hidden; file %lld bytes in %s\n",
                qlonglong(workspace.saved.size()), qlonglong(workspace.customSources.size()),
                qlonglong(workspace.seenTargets.size()), qlonglong(workspace.hidden.size()),
                qlonglong(fileBytes), qPrintable(folder.path()));
    std::printf("%-42s %10s  %10s\n", "", "median", "fastest");
    printFigure("load (read, decode, migrate)", load, "target under 2 ms");
    printFigure("save as is (flushed to disk)", save, "target under 2 ms");
    printFigure("save without the flush", unflushed, "target under 2 ms");
    printFigure("  look at the file in place", look, "");
    printFigure("  normalise and encode", encode, "");
    printFigure("  write and rename, no flush", write, "");
    printFigure("save over a file changed meanwhile", recheckedSave, "reads and decodes it first");
    std::printf("%d runs\n", runs);
    return 0;
}
