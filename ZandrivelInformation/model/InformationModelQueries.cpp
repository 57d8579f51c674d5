#include "curation/ArchiveDigest.h"
#include "curation/InformationProjection.h"
#include "curation/KeptSearchText.h"
#include "model/InformationModel.h"
#include "pack/InformationSeed.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

using InformationProjection::SignalRefs;

namespace {

// The Beijing day of an as-of time without fractional seconds; empty when it has them or does not parse.
QString focusDayKey(const QString& asOf) {
    const std::optional<QDateTime> instant = InformationProjection::parseInternetDateTime(asOf);
    if (!instant)
        return {};
    return InformationProjection::beijingDay(instant->toMSecsSinceEpoch());
}

} // namespace

// --- Derived lists and queries ---

QList<InformationSignal> InformationModel::visibleSignals() const {
    if (!m_visibleSignalsCache)
        m_visibleSignalsCache = InformationProjection::today(signalLookup(), m_workspace);
    return *m_visibleSignalsCache;
}

QList<WeeklyDigest::Week> InformationModel::weeklyWeeks() const {
    if (!m_weeklyWeeksCache)
        m_weeklyWeeksCache = WeeklyDigest::weeks(m_selectionDays);
    return *m_weeklyWeeksCache;
}

QList<SelectionDay> InformationModel::archiveDays() const {
    if (!m_archiveDaysCache)
        m_archiveDaysCache = ArchiveDigest::daysNewestFirst(m_selectionDays);
    return *m_archiveDaysCache;
}

QHash<QString, InformationSignal> InformationModel::signalIndex() const {
    if (!m_signalIndexCache)
        m_signalIndexCache = idIndex();
    return *m_signalIndexCache;
}

const QHash<QString, InformationSignal>& InformationModel::idIndex() const {
    if (!m_idIndexCache) {
        QHash<QString, InformationSignal> index;
        index.reserve(m_retiredSignals.size() + m_signals.size());
        for (const InformationSignal& signal : m_retiredSignals)
            index.insert(signal.id, signal);
        for (const InformationSignal& signal : m_signals)
            index.insert(signal.id, signal);
        m_idIndexCache = std::move(index);
    }
    return *m_idIndexCache;
}

const SignalLookup& InformationModel::signalLookup() const {
    if (!m_signalLookupCache)
        m_signalLookupCache.emplace(m_signals);
    return *m_signalLookupCache;
}

std::optional<InformationSignal> InformationModel::signalById(const QString& id) const {
    // The same entry signalIndex() would give, without copying the index.
    const QHash<QString, InformationSignal>& index = m_signalIndexCache ? *m_signalIndexCache : idIndex();
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return std::nullopt;
    return *found;
}

void InformationModel::openArchiveDay(const QString& day) {
    const bool known = std::any_of(m_selectionDays.cbegin(), m_selectionDays.cend(),
                                   [&day](const SelectionDay& entry) { return entry.date == day; });
    if (!known)
        return;
    setSurface(Surface::archive);
    setSelectedArchiveDay(day);
}

SignalRefs InformationModel::visibleRefs() const {
    if (!m_visibleSignalsCache)
        return InformationProjection::todayRefs(signalLookup(), m_workspace);
    SignalRefs refs;
    refs.reserve(m_visibleSignalsCache->size());
    for (const InformationSignal& signal : std::as_const(*m_visibleSignalsCache))
        refs.append(&signal);
    return refs;
}

SignalRefs InformationModel::laneFilteredRefs() const {
    SignalRefs refs = visibleRefs();
    if (m_activeLane)
        refs.removeIf(
            [lane = *m_activeLane](const InformationSignal* signal) { return signal->lane != lane; });
    return refs;
}

int InformationModel::laneAllCount() const {
    if (m_visibleSignalsCache)
        return static_cast<int>(m_visibleSignalsCache->size());
    return static_cast<int>(visibleRefs().size());
}

int InformationModel::laneCount(InformationLane lane) const {
    const SignalRefs visible = visibleRefs();
    return static_cast<int>(
        std::count_if(visible.cbegin(), visible.cend(),
                      [lane](const InformationSignal* signal) { return signal->lane == lane; }));
}

QList<InformationSignal> InformationModel::laneFilteredSignals() const {
    if (!m_activeLane)
        return visibleSignals();
    return InformationProjection::values(laneFilteredRefs());
}

// The lane-filtered list is a part of the visible list in its order, which the projections' visible step
// leaves as it is, so the focus and remaining steps take it directly.
QList<InformationSignal> InformationModel::focusedSignals() const {
    const SignalRefs candidates = laneFilteredRefs();
    const QString key = focusDayKey(m_packAsOf);
    const auto day = std::find_if(m_selectionDays.cbegin(), m_selectionDays.cend(),
                                  [&key](const SelectionDay& entry) { return entry.date == key; });
    if (!key.isEmpty() && day != m_selectionDays.cend()) {
        QSet<QStringView> candidateIds;
        candidateIds.reserve(candidates.size());
        for (const InformationSignal* signal : candidates)
            candidateIds.insert(signal->id);
        const QHash<QString, InformationSignal> index = signalIndex();
        QList<InformationSignal> focus;
        for (const QString& id : day->focusSignalIds) {
            if (!candidateIds.contains(id))
                continue;
            const auto found = index.constFind(id);
            if (found != index.constEnd())
                focus.append(*found);
        }
        if (!focus.isEmpty())
            return focus;
    }
    return InformationProjection::values(
        InformationProjection::focusedAmongVisible(candidates, InformationProjection::defaultFocusLimit,
                                                   m_packAsOf, InformationSeed::selectionHistory()));
}

QList<InformationSignal> InformationModel::remainingSignals() const {
    return InformationProjection::values(InformationProjection::remainingAmongVisible(
        laneFilteredRefs(), InformationProjection::defaultFocusLimit, m_packAsOf));
}

QString InformationModel::keptSearchQuery() const {
    return m_search.trimmed().toLower();
}

// A card's search text is its title, source, thread label and scope, the entry's reason (the signal's own
// when there is no entry) and its note, lowered and joined by spaces.
QList<InformationSignal> InformationModel::keptSignals() const {
    SignalRefs cards = InformationProjection::keptRefs(signalLookup(), m_workspace);
    const QString query = keptSearchQuery();
    if (query.isEmpty())
        return InformationProjection::values(cards);
    const QList<SavedEntryRef> entries = savedEntriesByThread();
    const SignalLookup& lookup = signalLookup();
    // Without a space the query cannot span two of the texts, so each is searched by itself.
    const bool spansTexts = query.contains(u' ');
    QString scratch; // reused, so a card costs no allocation
    cards.removeIf([&](const InformationSignal* card) {
        const SavedEntryRef found = entries[lookup.threadNumberOf(card)];
        const SavedInformation* entry = found == m_workspace.saved.cend() ? nullptr : &found.value();
        const QString& reason = entry ? entry->saveReason : card->why;
        const QString& signalText = signalSearchText(card);
        if (!spansTexts) {
            return !signalText.contains(query) && !KeptSearchText::containsLowered(reason, query, scratch) &&
                   !(entry && KeptSearchText::containsLowered(entry->note, query, scratch));
        }
        scratch = signalText;
        KeptSearchText::appendLowered(scratch, reason);
        scratch.append(u' ');
        if (entry)
            KeptSearchText::appendLowered(scratch, entry->note);
        return !scratch.contains(query);
    });
    return InformationProjection::values(cards);
}

// The lowered title, source, thread label and scope of a signal, made on first use.
const QString& InformationModel::signalSearchText(const InformationSignal* signal) const {
    const SignalLookup& lookup = signalLookup();
    if (m_signalSearchTextCache.isEmpty())
        m_signalSearchTextCache.resize(lookup.signals().size());
    QString& text = m_signalSearchTextCache[lookup.indexOf(signal)];
    if (text.isNull())
        text = KeptSearchText::ofSignal(*signal);
    return text;
}

QList<CustomInformationSource> InformationModel::keptCustomSources() const {
    const QString query = keptSearchQuery();
    if (query.isEmpty())
        return m_workspace.customSources;
    QList<CustomInformationSource> matching;
    for (const CustomInformationSource& source : m_workspace.customSources) {
        if (source.input.toLower().contains(query))
            matching.append(source);
    }
    return matching;
}

int InformationModel::keptItemCount() const {
    return static_cast<int>(InformationProjection::keptRefs(signalLookup(), m_workspace).size() +
                            m_workspace.customSources.size());
}
