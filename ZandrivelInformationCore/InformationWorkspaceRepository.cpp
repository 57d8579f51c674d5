#include "InformationWorkspaceRepository.h"

#include "ApplicationFolderFiles.h"
#include "InformationPackStorage.h"
#include "InformationProjection.h"
#include "InformationSeed.h"
#include "WorkspaceFileCoding.h"

#include <QFileInfo>
#include <QHash>

namespace {

constexpr qint64 oldestSupportedVersion = 1;

// What a seed signal id of an older file turns into.
struct SeedSignalKeys {
    QString versionKey;
    QString followTargetId;
};

// Retired signals first, then current ones; the seed's ids are unique across both lists.
const QHash<QString, SeedSignalKeys>& seedSignalKeys() {
    static const QHash<QString, SeedSignalKeys> table = [] {
        QHash<QString, SeedSignalKeys> keys;
        const auto add = [&keys](const QList<InformationSignal>& signals) {
            for (const InformationSignal& signal : signals) {
                if (!keys.contains(signal.id))
                    keys.insert(signal.id,
                                {InformationProjection::versionKey(signal), signal.followTarget.id});
            }
        };
        add(InformationSeed::retiredSignals());
        add(InformationSeed::signals());
        return keys;
    }();
    return table;
}

void migrate(InformationWorkspace& workspace) {
    const QHash<QString, SeedSignalKeys>& keys = seedSignalKeys();
    for (QString& entry : workspace.hidden) {
        if (entry.contains(u'@'))
            continue;
        const auto found = keys.constFind(entry);
        if (found != keys.constEnd())
            entry = found->versionKey;
    }
    if (workspace.version < InformationWorkspace::currentVersion) {
        for (QString& entry : workspace.following) {
            const auto found = keys.constFind(entry);
            if (found != keys.constEnd())
                entry = found->followTargetId;
        }
    }
    workspace.version = InformationWorkspace::currentVersion;
    workspace.normalize();
}

// The file as stored, version-checked but not migrated.
Result<InformationWorkspace, InformationRepositoryError> readStored(const QString& path) {
    const Result<QByteArray, InformationRepositoryError> bytes = ApplicationFolderFiles::readWhole(path);
    if (!bytes)
        return Failure{bytes.error()};
    Result<InformationWorkspace, QString> decoded = WorkspaceFileCoding::decode(bytes.value());
    if (!decoded)
        return Failure{InformationRepositoryError::decodeFailed(path, decoded.error())};
    const qint64 version = decoded->version;
    if (version < oldestSupportedVersion || version > InformationWorkspace::currentVersion)
        return Failure{InformationRepositoryError::unsupportedVersion(version)};
    return std::move(decoded).value();
}

bool fileExists(const QString& path) {
    return QFileInfo::exists(path);
}

} // namespace

Result<InformationWorkspaceRepository, InformationRepositoryError> InformationWorkspaceRepository::live() {
    const std::optional<QString> directory = InformationPackSync::liveDirectory();
    if (!directory)
        return Failure{InformationRepositoryError::applicationSupportUnavailable()};
    return InformationWorkspaceRepository(*directory + u'/' + fileName.toString());
}

Result<InformationWorkspace, InformationRepositoryError> InformationWorkspaceRepository::load() const {
    if (!fileExists(fileURL))
        return InformationWorkspace();
    Result<InformationWorkspace, InformationRepositoryError> stored = readStored(fileURL);
    if (!stored)
        return stored;
    InformationWorkspace workspace = std::move(stored).value();
    migrate(workspace);
    return workspace;
}

Status<InformationRepositoryError>
InformationWorkspaceRepository::save(const InformationWorkspace& workspace) const {
    if (fileExists(fileURL)) {
        const Result<InformationWorkspace, InformationRepositoryError> stored = readStored(fileURL);
        if (!stored)
            return Failure{stored.error()};
    }
    InformationWorkspace copy = workspace;
    copy.normalize();
    const Status<InformationRepositoryError> folder =
        ApplicationFolderFiles::createFolder(QFileInfo(fileURL).absolutePath());
    if (!folder)
        return folder;
    return ApplicationFolderFiles::writeAtomically(fileURL, WorkspaceFileCoding::encode(copy),
                                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
