#include "pack/InformationPackSync.h"

#include "records/InformationEvidenceClass.h"
#include "records/InformationFollowUpdateMode.h"
#include "records/InformationLane.h"
#include "records/InformationSignalKind.h"
#include "support/JsonNode.h"
#include "support/JsonTree.h"
#include "support/PlainTextOrder.h"

#include <algorithm>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace InformationPackSync {

const QUrl& siteOrigin() {
    static const QUrl origin(QStringLiteral(ZANDRIVEL_SITE_ORIGIN));
    Q_ASSERT(origin.isValid() && origin.scheme() == u"https");
    return origin;
}

const QUrl& productionURL() {
    static const QUrl url = [] {
        QUrl pack = siteOrigin();
        pack.setPath(packPath.toString());
        return pack;
    }();
    return url;
}

bool Snapshot::isNewer(QStringView other) const {
    return PlainTextOrder::less(other, asOf);
}

namespace {

// Reads the fields of one document object. A missing or null required key, or a value of the wrong JSON
// type, marks the object failed; the caller drops what was read then. Optional keys read missing and null
// alike as absent.
class ObjectReader {
public:
    explicit ObjectReader(JsonNode object) : m_object(object) {}

    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }

    QString requiredText(QLatin1StringView key) { return text(required(key)); }
    // Present and a string, but not needed as text.
    void checkRequiredText(QLatin1StringView key) {
        if (const JsonNode value = required(key); value.exists() && !value.isString())
            fail();
    }
    std::optional<QString> optionalText(QLatin1StringView key) {
        const JsonNode value = present(key);
        if (!value.exists())
            return std::nullopt;
        return text(value);
    }

    qint64 requiredInteger(QLatin1StringView key) {
        const JsonNode value = required(key);
        const std::optional<qint64> integer = value.toInteger();
        if (!integer)
            fail();
        return integer.value_or(0);
    }

    JsonNode requiredObject(QLatin1StringView key) { return ofKind(required(key), &JsonNode::isObject); }
    JsonNode optionalObject(QLatin1StringView key) { return ofKind(present(key), &JsonNode::isObject); }
    JsonNode requiredArray(QLatin1StringView key) { return ofKind(required(key), &JsonNode::isArray); }
    // Absent reads as no elements.
    JsonNode optionalArray(QLatin1StringView key) { return ofKind(present(key), &JsonNode::isArray); }

    // A localized text object's chosen text: zh when present, else en when present, else "".
    QString requiredChosenText(QLatin1StringView key) {
        const JsonNode localized = requiredObject(key);
        return failed() ? QString() : localizedText(localized, Language::chosen).value_or(QString());
    }
    QString optionalChosenText(QLatin1StringView key) {
        const JsonNode localized = optionalObject(key);
        return localized.exists() && !failed()
                   ? localizedText(localized, Language::chosen).value_or(QString())
                   : QString();
    }
    // A localized text object's zh alone; absent when the object or its zh is.
    std::optional<QString> optionalChineseText(QLatin1StringView key) {
        const JsonNode localized = optionalObject(key);
        return localized.exists() && !failed() ? localizedText(localized, Language::chineseOnly)
                                               : std::nullopt;
    }

private:
    enum class Language { chosen, chineseOnly };

    // Both members are type-checked; the one not taken is not decoded.
    std::optional<QString> localizedText(JsonNode localized, Language language) {
        ObjectReader inner(localized);
        std::optional<QString> text = inner.optionalText("zh"_L1);
        if (text || language == Language::chineseOnly)
            inner.checkOptionalText("en"_L1);
        else
            text = inner.optionalText("en"_L1);
        if (inner.failed())
            fail();
        return text;
    }
    void checkOptionalText(QLatin1StringView key) {
        if (const JsonNode value = present(key); value.exists() && !value.isString())
            fail();
    }

    // The member, unless it is missing or null.
    JsonNode present(QLatin1StringView key) const {
        const JsonNode member = m_object.member(key);
        return member.isNull() ? JsonNode() : member;
    }
    JsonNode required(QLatin1StringView key) {
        const JsonNode value = present(key);
        if (!value.exists())
            fail();
        return value;
    }
    QString text(JsonNode value) {
        if (!value.exists())
            return QString();
        if (!value.isString())
            fail();
        return value.toString();
    }
    // The value when it is of the kind, else none; a present value of another kind fails the object.
    JsonNode ofKind(JsonNode value, bool (JsonNode::*isKind)() const) {
        if (!value.exists())
            return value;
        if (!(value.*isKind)()) {
            fail();
            return JsonNode();
        }
        return value;
    }

    JsonNode m_object;
    bool m_failed = false;
};

template <typename Read> using ReadList = QList<typename std::invoke_result_t<Read, JsonNode>::value_type>;

// Maps the elements of an array of objects from `first`, `count` of them; nothing when one of them is not
// an object or does not read.
template <typename Read>
std::optional<ReadList<Read>> readObjectRange(JsonNode::Iterator first, qsizetype count, Read read) {
    ReadList<Read> list;
    list.reserve(count);
    for (auto element = first; count > 0; ++element, --count) {
        if (!(*element).isObject())
            return std::nullopt;
        auto item = read(*element);
        if (!item)
            return std::nullopt;
        list.append(std::move(*item));
    }
    return list;
}

// An absent array reads as empty.
template <typename Read> std::optional<ReadList<Read>> readObjectList(JsonNode array, Read read) {
    return readObjectRange(array.begin(), array.size(), read);
}

std::optional<InformationRelatedSource> readRelatedSource(JsonNode object) {
    ObjectReader reader(object);
    InformationRelatedSource source{reader.optionalChosenText("label"_L1), reader.requiredText("url"_L1)};
    if (reader.failed())
        return std::nullopt;
    return source;
}

std::optional<InformationTimelineEvent> readTimelineEvent(JsonNode object) {
    ObjectReader reader(object);
    InformationTimelineEvent event;
    event.dateLabel = reader.optionalChosenText("date"_L1);
    event.date = reader.requiredText("datetime"_L1);
    event.summary = reader.optionalChosenText("summary"_L1);
    event.source = reader.optionalChosenText("source"_L1);
    if (reader.failed())
        return std::nullopt;
    return event;
}

InformationFollowUpdateMode updateModeFromText(QStringView text) {
    if (text == u"verified-change")
        return InformationFollowUpdateMode::verifiedChange;
    if (text == u"editorial-watch")
        return InformationFollowUpdateMode::editorialWatch;
    return InformationFollowUpdateMode::snapshotBaseline;
}

std::optional<InformationFollowTarget> readFollowTarget(JsonNode object) {
    ObjectReader reader(object);
    InformationFollowTarget target;
    target.id = reader.requiredText("id"_L1);
    target.label = reader.optionalChosenText("label"_L1);
    target.scope = reader.optionalChosenText("scope"_L1);
    target.url = reader.requiredText("url"_L1);
    target.updateMode = updateModeFromText(reader.requiredText("updateMode"_L1));
    target.discoveryRef = reader.optionalText("discoveryRef"_L1);
    if (reader.failed())
        return std::nullopt;
    return target;
}

std::optional<InformationSupportingEvidence> readSupportingEvidence(JsonNode object) {
    ObjectReader reader(object);
    InformationSupportingEvidence evidence;
    evidence.role = reader.requiredText("role"_L1) == u"business-fact"
                        ? InformationSupportingEvidenceRole::businessFact
                        : InformationSupportingEvidenceRole::productFact;
    evidence.observationRef = reader.requiredText("observationRef"_L1);
    evidence.changeRef = reader.requiredText("changeRef"_L1);
    if (reader.failed())
        return std::nullopt;
    return evidence;
}

std::optional<InformationIngestion> readIngestion(JsonNode object) {
    ObjectReader reader(object);
    InformationIngestion ingestion;
    reader.checkRequiredText("mode"_L1);
    ingestion.mode = InformationIngestionMode::editorial; // whatever the text says
    ingestion.adapter = reader.requiredText("adapter"_L1);
    ingestion.evidenceClass = fromRawValue<InformationEvidenceClass>(reader.requiredText("evidenceClass"_L1))
                                  .value_or(InformationEvidenceClass::creatorSelfReport);
    ingestion.observationRef = reader.optionalText("observationRef"_L1);
    ingestion.changeRef = reader.optionalText("changeRef"_L1);
    const JsonNode evidence = reader.optionalArray("supportingEvidence"_L1);
    if (reader.failed())
        return std::nullopt;
    auto supportingEvidence = readObjectList(evidence, readSupportingEvidence);
    if (!supportingEvidence)
        return std::nullopt;
    ingestion.supportingEvidence = std::move(*supportingEvidence);
    return ingestion;
}

std::optional<InformationSignal> readSignal(JsonNode object) {
    ObjectReader reader(object);
    InformationSignal signal;
    signal.id = reader.requiredText("id"_L1);
    signal.kind = reader.requiredText("state"_L1) == u"update" ? InformationSignalKind::update
                                                               : InformationSignalKind::new_;
    signal.lane = fromRawValue<InformationLane>(reader.requiredText("lane"_L1))
                      .value_or(InformationLane::platformShift);
    signal.publishedAt = reader.optionalText("publishedAt"_L1);
    signal.observedAt = reader.requiredText("observedAt"_L1);
    signal.originalURL = reader.requiredText("originalUrl"_L1);
    const JsonNode relatedSources = reader.optionalArray("relatedSources"_L1);
    signal.source = reader.optionalChosenText("source"_L1);
    signal.title = reader.requiredChosenText("title"_L1);
    signal.summary = reader.optionalChosenText("summary"_L1);
    signal.updateSummary = reader.optionalChineseText("updateSummary"_L1);
    signal.digest = reader.optionalChineseText("digest"_L1);
    signal.why = reader.requiredChosenText("why"_L1);
    signal.caveat = reader.requiredChosenText("caveat"_L1);
    const JsonNode timeline = reader.requiredArray("timeline"_L1);
    const JsonNode followTarget = reader.requiredObject("followTarget"_L1);
    const JsonNode ingestion = reader.requiredObject("ingestion"_L1);
    if (reader.failed())
        return std::nullopt;

    auto related = readObjectList(relatedSources, readRelatedSource);
    auto events = related ? readObjectList(timeline, readTimelineEvent) : std::nullopt;
    auto target = events ? readFollowTarget(followTarget) : std::nullopt;
    auto collected = target ? readIngestion(ingestion) : std::nullopt;
    if (!collected)
        return std::nullopt;
    signal.relatedSources = std::move(*related);
    signal.timeline = std::move(*events);
    signal.followTarget = std::move(*target);
    signal.ingestion = std::move(*collected);
    return signal;
}

// Signals read independently of each other, so a large list maps in contiguous slices on worker threads,
// joined in document order; one slice failing fails the whole list, as one signal does. The tree is only
// read, so the threads share it.
std::optional<QList<InformationSignal>> readSignals(JsonNode signals) {
    constexpr qsizetype signalsPerSlice = 64;
    constexpr qsizetype mostSlices = 8;
    const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
    const qsizetype slices =
        std::clamp(signals.size() / signalsPerSlice, qsizetype(1), std::min(cores, mostSlices));
    const qsizetype sliceSize = (signals.size() + slices - 1) / slices;
    std::vector<JsonNode::Iterator> sliceStarts;
    qsizetype position = 0;
    for (auto element = signals.begin(); element != signals.end(); ++element, ++position) {
        if (position % sliceSize == 0)
            sliceStarts.push_back(element);
    }
    const auto sliceCount = [&](qsizetype slice) {
        return std::min(signals.size(), (slice + 1) * sliceSize) - slice * sliceSize;
    };
    std::vector<std::future<std::optional<QList<InformationSignal>>>> later;
    for (qsizetype slice = 1; slice < qsizetype(sliceStarts.size()); ++slice) {
        // Where no thread can be started, the slice runs deferred, on this thread.
        later.push_back(std::async(std::launch::async | std::launch::deferred,
                                   [first = sliceStarts[slice], count = sliceCount(slice)] {
                                       return readObjectRange(first, count, readSignal);
                                   }));
    }
    std::optional<QList<InformationSignal>> mapped =
        readObjectRange(signals.begin(), sliceStarts.empty() ? 0 : sliceCount(0), readSignal);
    if (mapped)
        mapped->reserve(signals.size());
    for (auto& slice : later) {
        std::optional<QList<InformationSignal>> part = slice.get();
        if (mapped && part)
            mapped->append(std::move(*part));
        else
            mapped.reset();
    }
    return mapped;
}

std::optional<QStringList> readTextList(JsonNode array) {
    QStringList texts;
    texts.reserve(array.size());
    for (const JsonNode element : array) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

std::optional<SelectionDay> readSelectionDay(JsonNode object) {
    ObjectReader reader(object);
    SelectionDay day;
    day.date = reader.requiredText("date"_L1);
    const JsonNode focusSignalIds = reader.requiredArray("focusSignalIds"_L1);
    day.totalShown = reader.requiredInteger("totalShown"_L1);
    if (reader.failed())
        return std::nullopt;
    std::optional<QStringList> ids = readTextList(focusSignalIds);
    if (!ids)
        return std::nullopt;
    day.focusSignalIds = std::move(*ids);
    return day;
}

// The whole document is read before the schema id is looked at: a fault anywhere wins over a wrong id.
std::optional<Snapshot> readPack(JsonNode object) {
    ObjectReader reader(object);
    Snapshot snapshot;
    snapshot.schemaVersion = reader.requiredText("schemaVersion"_L1);
    snapshot.asOf = reader.requiredText("asOf"_L1);
    snapshot.checkedEntryCount = reader.requiredInteger("checkedEntryCount"_L1);
    const JsonNode signals = reader.requiredArray("signals"_L1);
    const JsonNode selectionHistory = reader.optionalArray("selectionHistory"_L1);
    if (reader.failed())
        return std::nullopt;
    auto mappedSignals = readSignals(signals);
    auto days = mappedSignals ? readObjectList(selectionHistory, readSelectionDay) : std::nullopt;
    if (!days)
        return std::nullopt;
    snapshot.signals = std::move(*mappedSignals);
    snapshot.selectionDays = std::move(*days);
    return snapshot;
}

} // namespace

Result<Snapshot, SyncError> parse(const QByteArray& data) {
    if (data.size() > maximumPackBytes)
        return Failure{SyncError::tooLarge(data.size())};
    const auto tree = JsonTree::parse(data);
    if (!tree || !tree->root().isObject())
        return Failure{SyncError::malformed()};
    std::optional<Snapshot> snapshot = readPack(tree->root());
    if (!snapshot)
        return Failure{SyncError::malformed()};
    if (snapshot->schemaVersion != expectedSchemaVersion)
        return Failure{SyncError::unsupportedSchema(snapshot->schemaVersion)};
    if (snapshot->signals.isEmpty())
        return Failure{SyncError::emptyPack()};
    return std::move(*snapshot);
}

std::optional<QList<InformationSignal>> parseRetiredSignals(const QByteArray& data) {
    const auto tree = JsonTree::parse(data);
    if (!tree || !tree->root().isObject())
        return std::nullopt;
    ObjectReader reader(tree->root());
    reader.optionalText("schemaVersion"_L1); // read for its type only
    const JsonNode signals = reader.requiredArray("signals"_L1);
    if (reader.failed())
        return std::nullopt;
    return readSignals(signals);
}

} // namespace InformationPackSync
