#include "InformationWorkspace.h"

#include "JsonInteger.h"
#include "WorkspaceDateCoding.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <utility>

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
    return Failure{path + QStringLiteral(": ") + reason};
}

bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

// `path` gives where the object lies, for the error text; it is only built when a field fails.
template <typename Path>
Field<QString> requiredText(const QJsonObject& object, const QString& key, const Path& path) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value))
        return failure(path() + u'.' + key, QStringLiteral("missing"));
    if (!value.isString())
        return failure(path() + u'.' + key, QStringLiteral("expected a string"));
    return value.toString();
}

template <typename Path>
Field<QDateTime> requiredDate(const QJsonObject& object, const QString& key, const Path& path) {
    const Field<QString> text = requiredText(object, key, path);
    if (!text)
        return Failure{text.error()};
    const std::optional<QDateTime> date = WorkspaceDateCoding::decode(text.value());
    if (!date)
        return failure(path() + u'.' + key, QStringLiteral("not an ISO-8601 date"));
    return *date;
}

template <typename Path>
Field<QUuid> requiredUuid(const QJsonObject& object, const QString& key, const Path& path) {
    static const QRegularExpression shape(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    const Field<QString> text = requiredText(object, key, path);
    if (!text)
        return Failure{text.error()};
    if (!shape.match(text.value()).hasMatch())
        return failure(path() + u'.' + key, QStringLiteral("not a UUID"));
    return QUuid::fromString(text.value());
}

Field<QStringList> textList(const QJsonObject& top, const QString& key) {
    const QJsonValue value = top.value(key);
    if (isAbsent(value))
        return QStringList();
    if (!value.isArray())
        return failure(key, QStringLiteral("expected an array"));
    QStringList texts;
    const QJsonArray array = value.toArray();
    texts.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (!array.at(index).isString())
            return failure(key + QStringLiteral("[%1]").arg(index), QStringLiteral("expected a string"));
        texts.append(array.at(index).toString());
    }
    return texts;
}

Field<QJsonArray> objectArray(const QJsonObject& top, const QString& key) {
    const QJsonValue value = top.value(key);
    if (isAbsent(value))
        return QJsonArray();
    if (!value.isArray())
        return failure(key, QStringLiteral("expected an array"));
    const QJsonArray array = value.toArray();
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (!array.at(index).isObject())
            return failure(key + QStringLiteral("[%1]").arg(index), QStringLiteral("expected an object"));
    }
    return array;
}

Field<qint64> decodeVersion(const QJsonObject& top) {
    const QJsonValue value = top.value(QStringLiteral("version"));
    if (isAbsent(value))
        return qint64(1);
    const std::optional<qint64> version = jsonInteger(value);
    if (!version)
        return failure(QStringLiteral("version"), QStringLiteral("expected a whole number"));
    return *version;
}

Field<QMap<QString, SavedInformation>> decodeSaved(const QJsonObject& top) {
    const QJsonValue value = top.value(QStringLiteral("saved"));
    QMap<QString, SavedInformation> saved;
    if (isAbsent(value))
        return saved;
    if (!value.isObject())
        return failure(QStringLiteral("saved"), QStringLiteral("expected an object"));
    const QJsonObject entries = value.toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QString id = entry.key();
        const auto path = [&id] { return QStringLiteral("saved.") + id; };
        if (!entry.value().isObject())
            return failure(path(), QStringLiteral("expected an object"));
        const QJsonObject object = entry.value().toObject();
        const Field<QDateTime> savedAt = requiredDate(object, QStringLiteral("savedAt"), path);
        if (!savedAt)
            return Failure{savedAt.error()};
        const Field<QString> reason = requiredText(object, QStringLiteral("saveReason"), path);
        if (!reason)
            return Failure{reason.error()};
        const Field<QString> note = requiredText(object, QStringLiteral("note"), path);
        if (!note)
            return Failure{note.error()};
        saved.insert(id, SavedInformation{savedAt.value(), reason.value(), note.value()});
    }
    return saved;
}

Field<QList<InformationLane>> decodeLanes(const QJsonObject& top) {
    const Field<QStringList> texts = textList(top, QStringLiteral("reducedLanes"));
    if (!texts)
        return Failure{texts.error()};
    QList<InformationLane> lanes;
    for (const QString& text : texts.value()) {
        const std::optional<InformationLane> lane = fromRawValue<InformationLane>(text);
        if (!lane)
            return failure(QStringLiteral("reducedLanes"), QStringLiteral("unknown lane \"%1\"").arg(text));
        lanes.append(*lane);
    }
    return lanes;
}

Field<QList<CustomInformationSource>> decodeCustomSources(const QJsonObject& top) {
    const Field<QJsonArray> array = objectArray(top, QStringLiteral("customSources"));
    if (!array)
        return Failure{array.error()};
    QList<CustomInformationSource> sources;
    for (qsizetype index = 0; index < array->size(); ++index) {
        const auto path = [index] { return QStringLiteral("customSources[%1]").arg(index); };
        const QJsonObject object = array->at(index).toObject();
        const Field<QUuid> id = requiredUuid(object, QStringLiteral("id"), path);
        if (!id)
            return Failure{id.error()};
        const Field<QString> input = requiredText(object, QStringLiteral("input"), path);
        if (!input)
            return Failure{input.error()};
        const Field<QDateTime> createdAt = requiredDate(object, QStringLiteral("createdAt"), path);
        if (!createdAt)
            return Failure{createdAt.error()};
        sources.append(CustomInformationSource{id.value(), input.value(), createdAt.value()});
    }
    return sources;
}

} // namespace

Decoded InformationWorkspace::fromJson(const QJsonValue& json) {
    if (!json.isObject())
        return Failure{QStringLiteral("the workspace is not a JSON object")};
    const QJsonObject top = json.toObject();
    const Field<qint64> version = decodeVersion(top);
    if (!version)
        return Failure{version.error()};
    const Field<QMap<QString, SavedInformation>> saved = decodeSaved(top);
    if (!saved)
        return Failure{saved.error()};
    const Field<QStringList> following = textList(top, QStringLiteral("following"));
    if (!following)
        return Failure{following.error()};
    const Field<QStringList> hidden = textList(top, QStringLiteral("hidden"));
    if (!hidden)
        return Failure{hidden.error()};
    const Field<QList<InformationLane>> lanes = decodeLanes(top);
    if (!lanes)
        return Failure{lanes.error()};
    const Field<QList<CustomInformationSource>> sources = decodeCustomSources(top);
    if (!sources)
        return Failure{sources.error()};
    const Field<QStringList> seen = textList(top, QStringLiteral("seenTargets"));
    if (!seen)
        return Failure{seen.error()};
    return InformationWorkspace(version.value(), saved.value(), following.value(), hidden.value(),
                                lanes.value(), sources.value(), seen.value());
}
