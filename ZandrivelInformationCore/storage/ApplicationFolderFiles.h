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

// Creates `path` and its missing parents; the folders made here are the owner's alone (0700). An existing
// folder is fine; an existing file in the way is an error.
Status<InformationRepositoryError> createFolder(const QString& path);

Result<QByteArray, InformationRepositoryError> readWhole(const QString& path);

// Writes into a temporary file beside `path` that then replaces it, so a reader (or a crash) sees either
// the old file or the new one, never a part. The temporary file gets `permissions` before any byte lands.
Status<InformationRepositoryError> writeAtomically(const QString& path, const QByteArray& data,
                                                   std::optional<QFileDevice::Permissions> permissions);

} // namespace ApplicationFolderFiles
