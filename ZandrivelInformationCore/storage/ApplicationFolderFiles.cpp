#include "storage/ApplicationFolderFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

namespace ApplicationFolderFiles {

namespace {

Failure<InformationRepositoryError> folderFailure(const QString& folder, int errorCode) {
    return Failure{InformationRepositoryError::folderFailed(folder, qt_error_string(errorCode))};
}

// The folders from the outermost missing one down to `path`; an existing non-folder ends the search.
Result<QStringList, InformationRepositoryError> missingFolders(const QString& path) {
    QStringList missing;
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    while (true) {
        const QFileInfo info(current);
        if (info.exists()) {
            if (!info.isDir())
                return folderFailure(current, ENOTDIR);
            return missing;
        }
        missing.prepend(current);
        const QString parent = info.path();
        if (parent == current)
            return missing;
        current = parent;
    }
}

// QSaveFile names its temporary file after the target: the name, a dot and six letters or digits.
bool isTemporaryNameOf(QStringView name, QStringView target) {
    if (name.size() != target.size() + 7 || !name.startsWith(target) || name.at(target.size()) != u'.')
        return false;
    return std::all_of(name.cbegin() + target.size() + 1, name.cend(), [](QChar character) {
        return character.isDigit() || (character >= u'a' && character <= u'z') ||
               (character >= u'A' && character <= u'Z');
    });
}

// Younger ones may belong to a write of another instance that is still running.
constexpr qint64 staleAfterSeconds = 60;

void removeStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    const QString name = target.fileName();
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-staleAfterSeconds);
    const QFileInfoList candidates = target.absoluteDir().entryInfoList(
        {name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (isTemporaryNameOf(candidate.fileName(), name) && candidate.lastModified() < staleBefore)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

Status<InformationRepositoryError> createFolder(const QString& path) {
    const Result<QStringList, InformationRepositoryError> missing = missingFolders(path);
    if (!missing)
        return Failure{missing.error()};
    for (const QString& folder : missing.value()) {
        // mkdir itself, not QDir::mkpath: the mode is set at creation and the reason of a failure is kept.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0)
            continue;
        const int errorCode = errno;
        if (errorCode != EEXIST)
            return folderFailure(folder, errorCode);
        if (!QFileInfo(folder).isDir())
            return folderFailure(folder, ENOTDIR);
    }
    return Done{};
}

Result<QByteArray, InformationRepositoryError> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{InformationRepositoryError::readFailed(path, file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{InformationRepositoryError::readFailed(path, file.errorString())};
    return bytes;
}

Status<InformationRepositoryError> writeAtomically(const QString& path, const QByteArray& data,
                                                   std::optional<QFileDevice::Permissions> permissions) {
    removeStaleTemporaries(path);
    QSaveFile file(path);
    // Without the direct-write fallback (the default) a failed open never degrades into an in-place write.
    // QSaveFile creates the temporary file readable by all when the target is new; for a private file the
    // mask keeps it the owner's from its first moment, also where it cannot be created unnamed.
    const mode_t previousMask = permissions ? ::umask(S_IRWXG | S_IRWXO) : 0;
    const bool opened = file.open(QIODevice::WriteOnly);
    if (permissions)
        ::umask(previousMask);
    if (!opened)
        return Failure{InformationRepositoryError::writeFailed(path, file.errorString())};
    if (permissions && !file.setPermissions(*permissions)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure{InformationRepositoryError::writeFailed(path, reason)};
    }
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure{InformationRepositoryError::writeFailed(path, reason)};
    }
    if (!file.commit())
        return Failure{InformationRepositoryError::writeFailed(path, file.errorString())};
    return Done{};
}

} // namespace ApplicationFolderFiles
