#include "InformationWorkspace.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdlib>

// A workspace file as found on disk: decoded or refused, never a crash. What decodes comes back unchanged
// through its own JSON form, as a save and the next load would take it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return 0;
    const QJsonValue json =
        document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const auto workspace = InformationWorkspace::fromJson(json);
    if (!workspace)
        return 0;
    const auto reloaded = InformationWorkspace::fromJson(workspace->toJson());
    if (!reloaded || !(*reloaded == *workspace))
        std::abort();
    return 0;
}
