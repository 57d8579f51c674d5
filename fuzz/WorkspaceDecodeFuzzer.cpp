#include "records/InformationWorkspace.h"
#include "storage/WorkspaceFileCoding.h"

#include <QByteArray>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

// A workspace file as found on disk: decoded or refused, never a crash. What decodes is written by the
// file's own writer, byte for byte as Qt would write it, and reads back unchanged, as a save and the next
// load would take it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto workspace = WorkspaceFileCoding::decode(bytes);
    if (!workspace)
        return 0;
    const auto written = WorkspaceFileCoding::encode(*workspace);
    if (!written) {
        std::fprintf(stderr, "decoded but not writable: %s\n", qPrintable(written.error()));
        std::abort();
    }
    if (*written != QJsonDocument(workspace->toJson()).toJson(QJsonDocument::Indented)) {
        std::fputs("the writer differs from Qt's indented form\n", stderr);
        std::abort();
    }
    const auto reloaded = WorkspaceFileCoding::decode(*written);
    if (!reloaded || !(*reloaded == *workspace))
        std::abort();
    return 0;
}
