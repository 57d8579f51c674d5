#pragma once

#include "storage/InformationRepositoryError.h"
#include "support/Result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Whole-file reads and atomic writes of the application folder's files, with the operating system's
// errors kept as the user will read them.
namespace ApplicationFolderFiles {

// The application folder's files are the user's alone, whatever the umask.
inline constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates `path` and its missing parents; the folders made here are the owner's alone (0700). An existing
// folder is fine; an existing file in the way is an error.
Status<InformationRepositoryError> createFolder(const QString& path);

Result<QByteArray, InformationRepositoryError> readWhole(const QString& path);

// Writes into a temporary file beside `path` that then replaces it, so a reader (or a crash) sees either
// the old file or the new one, never a part. The temporary file gets `permissions` before any byte lands.
// Temporary files of `path` left stale by a write that was killed before its rename are removed first.
Status<InformationRepositoryError> writeAtomically(const QString& path, const QByteArray& data,
                                                   std::optional<QFileDevice::Permissions> permissions);

} // namespace ApplicationFolderFiles
