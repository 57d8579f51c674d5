#include "pack/InformationSeed.h"

#include "pack/InformationPackSync.h"
#include "support/JsonNode.h"
#include "support/JsonTree.h"

#include <QFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace InformationSeed {
namespace {

// A seed that does not load is a build fault: loud in debug builds, an empty seed in release builds.
void reportBrokenResource(const char* what) {
    Q_ASSERT_X(false, "InformationSeed", what);
    qWarning("InformationSeed: %s", what);
}

QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

InformationPackSync::Snapshot loadPack() {
    auto parsed = InformationPackSync::parse(readResource(QStringLiteral(":/zandrivel/seed-pack.json")));
    if (!parsed) {
        reportBrokenResource("the built-in pack does not load");
        return {};
    }
    return std::move(parsed).value();
}

const InformationPackSync::Snapshot& pack() {
    static const InformationPackSync::Snapshot snapshot = loadPack();
    return snapshot;
}

QList<InformationSignal> loadRetiredSignals() {
    auto parsed = InformationPackSync::parseRetiredSignals(
        readResource(QStringLiteral(":/zandrivel/seed-retired-signals.json")));
    if (!parsed) {
        reportBrokenResource("the built-in retired-signal list does not load");
        return {};
    }
    return std::move(*parsed);
}

std::optional<QString> requiredText(JsonNode object, QLatin1StringView key) {
    const JsonNode value = object.member(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<InformationSourceEntry> sourceEntry(JsonNode object) {
    const auto id = requiredText(object, "id"_L1);
    const auto name = requiredText(object, "name"_L1);
    const auto kind = requiredText(object, "kind"_L1);
    const auto take = requiredText(object, "take"_L1);
    const auto url = requiredText(object, "url"_L1);
    if (!id || !name || !kind || !take || !url)
        return std::nullopt;
    return InformationSourceEntry{*id, *name, *kind, *take, *url};
}

std::optional<QList<InformationSourceEntry>> parseRegistry(const QByteArray& data) {
    const auto tree = JsonTree::parse(data);
    const JsonNode rows = tree ? tree->root().member("sources"_L1) : JsonNode();
    if (!rows.isArray())
        return std::nullopt;
    QList<InformationSourceEntry> entries;
    for (const JsonNode row : rows) {
        auto entry = sourceEntry(row);
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    return entries;
}

QList<InformationSourceEntry> loadRegistry() {
    auto parsed = parseRegistry(readResource(QStringLiteral(":/zandrivel/seed-registry.json")));
    if (!parsed) {
        reportBrokenResource("the built-in source registry does not load");
        return {};
    }
    return std::move(*parsed);
}

} // namespace

const QList<InformationSignal>& signals() {
    return pack().signals;
}

const QList<SelectionDay>& selectionHistory() {
    return pack().selectionDays;
}

const QList<InformationSignal>& retiredSignals() {
    static const QList<InformationSignal> list = loadRetiredSignals();
    return list;
}

const QList<InformationSourceEntry>& registrySources() {
    static const QList<InformationSourceEntry> list = loadRegistry();
    return list;
}

} // namespace InformationSeed
