#include "storage/InformationWorkspaceRepository.h"

#include "curation/InformationProjection.h"
#include "pack/InformationSeed.h"
#include "storage/ApplicationFolderFiles.h"
#include "storage/InformationPackStorage.h"
#include "storage/WorkspaceFileCoding.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <optional>
#include <sys/stat.h>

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

// The decoded workspace comes normalised; only entries replaced here can make new duplicates.
void migrate(InformationWorkspace& workspace) {
    const QHash<QString, SeedSignalKeys>& keys = seedSignalKeys();
    bool replaced = false;
    for (QString& entry : workspace.hidden) {
        if (entry.contains(u'@'))
            continue;
        const auto found = keys.constFind(entry);
        if (found != keys.constEnd()) {
            entry = found->versionKey;
            replaced = true;
        }
    }
    if (workspace.version < InformationWorkspace::currentVersion) {
        for (QString& entry : workspace.following) {
            const auto found = keys.constFind(entry);
            if (found != keys.constEnd()) {
                entry = found->followTargetId;
                replaced = true;
            }
        }
    }
    workspace.version = InformationWorkspace::currentVersion;
    if (replaced)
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

// Which file a path held when it was looked at: any replacement or rewrite changes one of these.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    friend bool operator==(const FileIdentity& left, const FileIdentity& right) {
        return left.device == right.device && left.inode == right.inode && left.size == right.size &&
               left.modified.tv_sec == right.modified.tv_sec &&
               left.modified.tv_nsec == right.modified.tv_nsec &&
               left.changed.tv_sec == right.changed.tv_sec && left.changed.tv_nsec == right.changed.tv_nsec;
    }
};

// Nothing when there is no file at the path (following links, as a read does).
std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// The workspace files this process last read or wrote and found sound, so that a save can skip reading back
// a file it wrote itself. Shared by every repository value.
class SoundFiles {
public:
    bool contains(const QString& path, const FileIdentity& identity) {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_identities.constFind(path);
        return found != m_identities.constEnd() && *found == identity;
    }
    void remember(const QString& path, const std::optional<FileIdentity>& identity) {
        const QMutexLocker lock(&m_mutex);
        if (identity)
            m_identities.insert(path, *identity);
        else
            m_identities.remove(path);
    }

private:
    QMutex m_mutex;
    QHash<QString, FileIdentity> m_identities;
};

SoundFiles& soundFiles() {
    static SoundFiles files;
    return files;
}

// A file already at the path must itself be a workspace this repository can load before it is replaced.
Status<InformationRepositoryError> checkReplaceable(const QString& path) {
    const std::optional<FileIdentity> identity = identityOf(path);
    if (!identity || soundFiles().contains(path, *identity))
        return Done{};
    const Result<InformationWorkspace, InformationRepositoryError> stored = readStored(path);
    if (!stored)
        return Failure{stored.error()};
    return Done{};
}

} // namespace

Result<InformationWorkspaceRepository, InformationRepositoryError> InformationWorkspaceRepository::live() {
    const std::optional<QString> directory = InformationPackSync::liveDirectory();
    if (!directory)
        return Failure{InformationRepositoryError::applicationSupportUnavailable()};
    return InformationWorkspaceRepository(*directory + u'/' + fileName.toString());
}

Result<InformationWorkspace, InformationRepositoryError> InformationWorkspaceRepository::load() const {
    const std::optional<FileIdentity> identity = identityOf(fileURL);
    if (!identity)
        return InformationWorkspace();
    Result<InformationWorkspace, InformationRepositoryError> stored = readStored(fileURL);
    if (!stored)
        return stored;
    // Taken before the read: a file changed meanwhile no longer matches and is checked again on save.
    soundFiles().remember(fileURL, identity);
    InformationWorkspace workspace = std::move(stored).value();
    migrate(workspace);
    return workspace;
}

Status<InformationRepositoryError>
InformationWorkspaceRepository::save(const InformationWorkspace& workspace) const {
    const Status<InformationRepositoryError> replaceable = checkReplaceable(fileURL);
    if (!replaceable)
        return replaceable;
    InformationWorkspace copy = workspace;
    copy.normalize();
    const Status<InformationRepositoryError> folder =
        ApplicationFolderFiles::createFolder(QFileInfo(fileURL).absolutePath());
    if (!folder)
        return folder;
    const Result<QByteArray, QString> bytes = WorkspaceFileCoding::encode(copy);
    if (!bytes)
        return Failure{InformationRepositoryError::encodeFailed(fileURL, bytes.error())};
    const Status<InformationRepositoryError> written =
        ApplicationFolderFiles::writeAtomically(fileURL, bytes.value(), ApplicationFolderFiles::ownerOnly);
    soundFiles().remember(fileURL, written ? identityOf(fileURL) : std::nullopt);
    return written;
}
