#include "support/JsonNode.h"
#include "support/JsonTree.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

// The own JSON reader against Qt's: what Qt refuses, it refuses too, except numbers too small for a
// double, which it reads as zero; what both read, they read alike. Qt takes some text JSON does not
// (control characters in strings, unknown escapes), so a refusal of ours alone is no finding. Qt drops a
// U+FEFF written out at the start of a string, where JSON keeps it; such documents are not compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto tree = JsonTree::parse(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!tree)
        return 0;
    if (error.error != QJsonParseError::NoError) {
        if (error.error != QJsonParseError::IllegalNumber)
            std::abort();
        return 0;
    }
    if (bytes.indexOf("\xEF\xBB\xBF", 1) >= 0)
        return 0;
    const QJsonValue qt = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    if (tree->root().toJsonValue() != qt)
        std::abort();
    return 0;
}
