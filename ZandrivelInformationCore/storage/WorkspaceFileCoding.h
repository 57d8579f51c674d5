#pragma once

#include "records/InformationWorkspace.h"
#include "support/Result.h"

#include <QByteArray>
#include <QString>

// The bytes of the workspace file: pretty-printed JSON with sorted keys and unescaped "/", dates as
// ISO-8601 texts in UTC with whole seconds. No file access, no version check, no migration.
namespace WorkspaceFileCoding {

// Fails, naming the field, on a date whose text would not read back (invalid, or a year beyond 9999).
Result<QByteArray, QString> encode(const InformationWorkspace& workspace);

// The lenient record form; the error is a short English description of what did not decode.
Result<InformationWorkspace, QString> decode(const QByteArray& bytes);

} // namespace WorkspaceFileCoding
