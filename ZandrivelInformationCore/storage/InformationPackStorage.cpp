#include "storage/InformationPackStorage.h"

#include "pack/InformationSeed.h"
#include "storage/ApplicationFolderFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace InformationPackSync {

namespace {

QString fileIn(const QString& directory, QStringView name) {
    return QDir(directory).filePath(name.toString());
}

Status<InformationRepositoryError> store(const QByteArray& data, const QString& directory, QStringView name) {
    const Status<InformationRepositoryError> folder = ApplicationFolderFiles::createFolder(directory);
    if (!folder)
        return folder;
    return ApplicationFolderFiles::writeAtomically(fileIn(directory, name), data,
                                                   ApplicationFolderFiles::ownerOnly);
}

} // namespace

std::optional<QString> liveDirectory() {
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (locations.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(locations.first() + QStringLiteral("/Zandrivel/Information"));
}

Status<InformationRepositoryError> saveSnapshot(const QByteArray& data, const QString& directory) {
    return store(data, directory, snapshotFileName);
}

Status<InformationRepositoryError> saveRetiredSignals(const QByteArray& data, const QString& directory) {
    return store(data, directory, retiredSignalsFileName);
}

std::optional<Snapshot> loadSnapshot(const QString& directory) {
    const QString path = fileIn(directory, snapshotFileName);
    // parse refuses anything above the limit before decoding; no need to read such a file into memory.
    if (QFileInfo(path).size() > maximumPackBytes)
        return std::nullopt;
    const Result<QByteArray, InformationRepositoryError> bytes = ApplicationFolderFiles::readWhole(path);
    if (!bytes)
        return std::nullopt;
    Result<Snapshot, SyncError> snapshot = parse(bytes.value());
    if (!snapshot || !snapshot->isNewer(InformationSeed::asOf))
        return std::nullopt;
    return std::move(snapshot).value();
}

std::optional<QList<InformationSignal>> loadRetiredSignals(const QString& directory) {
    const Result<QByteArray, InformationRepositoryError> bytes =
        ApplicationFolderFiles::readWhole(fileIn(directory, retiredSignalsFileName));
    if (!bytes)
        return std::nullopt;
    return parseRetiredSignals(bytes.value());
}

} // namespace InformationPackSync
