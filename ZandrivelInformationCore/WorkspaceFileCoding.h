#pragma once

#include "InformationWorkspace.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

// The bytes of the workspace file: pretty-printed JSON with sorted keys and unescaped "/", dates as
// ISO-8601 texts in UTC with whole seconds. No file access, no version check, no migration.
namespace WorkspaceFileCoding {

QByteArray encode(const InformationWorkspace& workspace);

// The lenient record form; the error is a short English description of what did not decode.
Result<InformationWorkspace, QString> decode(const QByteArray& bytes);

} // namespace WorkspaceFileCoding
