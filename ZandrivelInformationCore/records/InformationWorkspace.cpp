#include "records/InformationWorkspace.h"

#include "storage/WorkspaceDateCoding.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <utility>

using namespace Qt::StringLiterals;

InformationWorkspace::InformationWorkspace(qint64 version, QMap<QString, SavedInformation> saved,
                                           QStringList following, QStringList hidden,
                                           QList<InformationLane> reducedLanes,
                                           QList<CustomInformationSource> customSources,
                                           QStringList seenTargets)
    : version(version), saved(std::move(saved)), following(std::move(following)), hidden(std::move(hidden)),
      reducedLanes(std::move(reducedLanes)), customSources(std::move(customSources)),
      seenTargets(std::move(seenTargets)) {
    normalize();
}

template <typename T> QList<T> InformationWorkspace::unique(const QList<T>& list) {
    QList<T> kept;
    kept.reserve(list.size());
    QSet<T> seen;
    seen.reserve(list.size());
    for (const T& element : list) {
        const qsizetype before = seen.size();
        seen.insert(element);
        if (seen.size() != before)
            kept.append(element);
    }
    return kept;
}

void InformationWorkspace::normalize() {
    following = unique(following);
    hidden = unique(hidden);
    reducedLanes = unique(reducedLanes);
    seenTargets = unique(seenTargets);
    if (seenTargets.size() > seenTargetsLimit)
        seenTargets.remove(0, seenTargets.size() - seenTargetsLimit);
}

bool InformationWorkspace::hasSeen(const InformationSignal& signal) const {
    return seenTargets.contains(signal.followTarget.id);
}

void InformationWorkspace::markSeen(const InformationSignal& signal) {
    if (hasSeen(signal))
        return;
    seenTargets.append(signal.followTarget.id);
    if (seenTargets.size() > seenTargetsLimit)
        seenTargets.remove(0, seenTargets.size() - seenTargetsLimit);
}

bool InformationWorkspace::keeps(const InformationSignal& signal) const {
    return saved.contains(signal.id) && following.contains(signal.followTarget.id);
}

void InformationWorkspace::setKept(bool kept, const InformationSignal& signal, const QDateTime& at) {
    if (kept) {
        if (!saved.contains(signal.id))
            saved.insert(signal.id, SavedInformation{at, signal.why, QString()});
        if (!following.contains(signal.followTarget.id))
            following.append(signal.followTarget.id);
        return;
    }
    saved.remove(signal.id);
    following.removeAll(signal.followTarget.id);
}

namespace {

QJsonArray textArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

QString uuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QJsonObject InformationWorkspace::toJson() const {
    QJsonObject savedObject;
    for (auto entry = saved.cbegin(); entry != saved.cend(); ++entry) {
        savedObject.insert(entry.key(),
                           QJsonObject{
                               {QStringLiteral("savedAt"), WorkspaceDateCoding::encode(entry->savedAt)},
                               {QStringLiteral("saveReason"), entry->saveReason},
                               {QStringLiteral("note"), entry->note},
                           });
    }
    QJsonArray lanes;
    for (const InformationLane lane : reducedLanes)
        lanes.append(rawValue(lane));
    QJsonArray sources;
    for (const CustomInformationSource& source : customSources) {
        sources.append(QJsonObject{
            {QStringLiteral("id"), uuidText(source.id)},
            {QStringLiteral("input"), source.input},
            {QStringLiteral("createdAt"), WorkspaceDateCoding::encode(source.createdAt)},
        });
    }
    return QJsonObject{
        {QStringLiteral("version"), version},
        {QStringLiteral("saved"), savedObject},
        {QStringLiteral("following"), textArray(following)},
        {QStringLiteral("hidden"), textArray(hidden)},
        {QStringLiteral("reducedLanes"), lanes},
        {QStringLiteral("customSources"), sources},
        {QStringLiteral("seenTargets"), textArray(seenTargets)},
    };
}

namespace {

using Decoded = Result<InformationWorkspace, QString>;

template <typename T> using Field = Result<T, QString>;

Failure<QString> failure(const QString& path, const QString& reason) {
    return Failure{QStringLiteral("字段 %1 %2").arg(path, reason)};
}

QString memberPath(const QString& path, QLatin1StringView key) {
    return path + u'.' + key;
}

QString elementPath(QLatin1StringView key, qsizetype index) {
    return key + QStringLiteral("[%1]").arg(index);
}

// `path` gives where the object lies, for the error text; it is only built when a field fails.
template <typename Path>
Field<QString> requiredText(JsonNode object, QLatin1StringView key, const Path& path) {
    const JsonNode value = object.member(key);
    if (value.isAbsent())
        return failure(memberPath(path(), key), QStringLiteral("缺失"));
    if (!value.isString())
        return failure(memberPath(path(), key), QStringLiteral("应为文本"));
    return value.toString();
}

template <typename Path>
Field<QDateTime> requiredDate(JsonNode object, QLatin1StringView key, const Path& path) {
    const Field<QString> text = requiredText(object, key, path);
    if (!text)
        return Failure{text.error()};
    const std::optional<QDateTime> date = WorkspaceDateCoding::decode(text.value());
    if (!date)
        return failure(memberPath(path(), key), QStringLiteral("不是 ISO 8601 格式的时间"));
    return *date;
}

template <typename Path> Field<QUuid> requiredUuid(JsonNode object, QLatin1StringView key, const Path& path) {
    static const QRegularExpression shape(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    const Field<QString> text = requiredText(object, key, path);
    if (!text)
        return Failure{text.error()};
    if (!shape.match(text.value()).hasMatch())
        return failure(memberPath(path(), key), QStringLiteral("不是有效的标识符"));
    return QUuid::fromString(text.value());
}

Field<QStringList> textList(JsonNode top, QLatin1StringView key) {
    const JsonNode value = top.member(key);
    if (value.isAbsent())
        return QStringList();
    if (!value.isArray())
        return failure(key, QStringLiteral("应为列表"));
    QStringList texts;
    texts.reserve(value.size());
    for (const JsonNode element : value) {
        if (!element.isString())
            return failure(elementPath(key, texts.size()), QStringLiteral("应为文本"));
        texts.append(element.toString());
    }
    return texts;
}

// An absent array reads as no elements.
Field<JsonNode> objectArray(JsonNode top, QLatin1StringView key) {
    const JsonNode value = top.member(key);
    if (value.isAbsent())
        return JsonNode();
    if (!value.isArray())
        return failure(key, QStringLiteral("应为列表"));
    qsizetype index = 0;
    for (const JsonNode element : value) {
        if (!element.isObject())
            return failure(elementPath(key, index), QStringLiteral("应为对象"));
        ++index;
    }
    return value;
}

Field<qint64> decodeVersion(JsonNode top) {
    const JsonNode value = top.member("version"_L1);
    if (value.isAbsent())
        return qint64(1);
    const std::optional<qint64> version = value.toInteger();
    if (!version)
        return failure(QStringLiteral("version"), QStringLiteral("应为整数"));
    return *version;
}

Field<QMap<QString, SavedInformation>> decodeSaved(JsonNode top) {
    const JsonNode value = top.member("saved"_L1);
    QMap<QString, SavedInformation> saved;
    if (value.isAbsent())
        return saved;
    if (!value.isObject())
        return failure(QStringLiteral("saved"), QStringLiteral("应为对象"));
    // Of repeated keys, the last counts; the others are not looked at.
    QMap<QString, JsonNode> entries;
    for (auto entry = value.begin(); entry != value.end(); ++entry)
        entries.insert(entry.key(), entry.value());
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QString& id = entry.key();
        const auto path = [&id] { return QStringLiteral("saved.") + id; };
        const JsonNode object = entry.value();
        if (!object.isObject())
            return failure(path(), QStringLiteral("应为对象"));
        const Field<QDateTime> savedAt = requiredDate(object, "savedAt"_L1, path);
        if (!savedAt)
            return Failure{savedAt.error()};
        const Field<QString> reason = requiredText(object, "saveReason"_L1, path);
        if (!reason)
            return Failure{reason.error()};
        const Field<QString> note = requiredText(object, "note"_L1, path);
        if (!note)
            return Failure{note.error()};
        saved.insert(id, SavedInformation{savedAt.value(), reason.value(), note.value()});
    }
    return saved;
}

Field<QList<InformationLane>> decodeLanes(JsonNode top) {
    const Field<QStringList> texts = textList(top, "reducedLanes"_L1);
    if (!texts)
        return Failure{texts.error()};
    QList<InformationLane> lanes;
    for (const QString& text : texts.value()) {
        const std::optional<InformationLane> lane = fromRawValue<InformationLane>(text);
        if (!lane)
            return failure(QStringLiteral("reducedLanes"), QStringLiteral("含有未知的类别“%1”").arg(text));
        lanes.append(*lane);
    }
    return lanes;
}

Field<QList<CustomInformationSource>> decodeCustomSources(JsonNode top) {
    const Field<JsonNode> array = objectArray(top, "customSources"_L1);
    if (!array)
        return Failure{array.error()};
    QList<CustomInformationSource> sources;
    for (const JsonNode object : array.value()) {
        const auto path = [index = sources.size()] { return QStringLiteral("customSources[%1]").arg(index); };
        const Field<QUuid> id = requiredUuid(object, "id"_L1, path);
        if (!id)
            return Failure{id.error()};
        const Field<QString> input = requiredText(object, "input"_L1, path);
        if (!input)
            return Failure{input.error()};
        const Field<QDateTime> createdAt = requiredDate(object, "createdAt"_L1, path);
        if (!createdAt)
            return Failure{createdAt.error()};
        sources.append(CustomInformationSource{id.value(), input.value(), createdAt.value()});
    }
    return sources;
}

} // namespace

Decoded InformationWorkspace::fromJson(JsonNode top) {
    if (!top.isObject())
        return Failure{QStringLiteral("整份资料应为一个对象")};
    const Field<qint64> version = decodeVersion(top);
    if (!version)
        return Failure{version.error()};
    const Field<QMap<QString, SavedInformation>> saved = decodeSaved(top);
    if (!saved)
        return Failure{saved.error()};
    const Field<QStringList> following = textList(top, "following"_L1);
    if (!following)
        return Failure{following.error()};
    const Field<QStringList> hidden = textList(top, "hidden"_L1);
    if (!hidden)
        return Failure{hidden.error()};
    const Field<QList<InformationLane>> lanes = decodeLanes(top);
    if (!lanes)
        return Failure{lanes.error()};
    const Field<QList<CustomInformationSource>> sources = decodeCustomSources(top);
    if (!sources)
        return Failure{sources.error()};
    const Field<QStringList> seen = textList(top, "seenTargets"_L1);
    if (!seen)
        return Failure{seen.error()};
    return InformationWorkspace(version.value(), saved.value(), following.value(), hidden.value(),
                                lanes.value(), sources.value(), seen.value());
}
