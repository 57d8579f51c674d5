#include "model/InformationModel.h"

#include "curation/ArchiveDigest.h"
#include "curation/InformationProjection.h"
#include "curation/KeptSearchText.h"
#include "intake/InformationIntake.h"
#include "pack/InformationPackSync.h"
#include "pack/InformationSeed.h"
#include "storage/ApplicationFolderFiles.h"
#include "storage/InformationPackStorage.h"
#include "support/PlainTextOrder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <utility>

namespace {

const QString& noStorageMessage() {
    static const QString text = QStringLiteral("没有可用的本机存储；这次操作没有保存。");
    return text;
}

QString unkeepReceipt() {
    return QStringLiteral("已从工作台移除，并停止继续更新。");
}

QString syncFailedNote() {
    return QStringLiteral("同步失败，继续使用当前内容");
}

QString asOfDay(const QString& asOf) {
    return asOf.left(10);
}

QString upToDateNote(qsizetype count, const QString& asOf) {
    return QStringLiteral("已是最新（") + QString::number(count) + QStringLiteral(" 条，") + asOfDay(asOf) +
           QStringLiteral("）");
}

QString syncedNote(qsizetype count, const QString& asOf) {
    return QStringLiteral("已同步 ") + QString::number(count) + QStringLiteral(" 条 · ") + asOfDay(asOf);
}

// The Beijing day of an as-of time without fractional seconds; empty when it has them or does not parse.
QString focusDayKey(const QString& asOf) {
    const std::optional<QDateTime> instant = InformationProjection::parseInternetDateTime(asOf);
    if (!instant)
        return {};
    return InformationProjection::beijingDay(instant->toMSecsSinceEpoch());
}

// No letter of these has a lower-case form: ASCII other than A-Z, CJK punctuation, the unified
// ideographs and the full-width punctuation and digits.
template <typename T> void appendUnlessPresent(QList<T>& list, const T& value) {
    if (!list.contains(value))
        list.append(value);
}

} // namespace

InformationModel::InformationModel(QObject* parent)
    : InformationModel(InformationModelEnvironment::live(), std::nullopt, parent) {}

InformationModel::InformationModel(std::optional<InformationWorkspaceRepository> repository, QObject* parent)
    : InformationModel(InformationModelEnvironment::live(), std::move(repository), parent) {}

InformationModel::InformationModel(InformationModelEnvironment environment,
                                   std::optional<InformationWorkspaceRepository> repository, QObject* parent)
    : InformationModel(InformationModelStartUp::begin(std::move(environment), std::move(repository)),
                       parent) {}

InformationModel::InformationModel(InformationModelStartUp reads, QObject* parent)
    : QObject(parent), m_environment(reads.environment()),
      m_downloader(new InformationDownloader(m_environment.stallTimeout, this)) {
    startUp(reads);
}

InformationModel::~InformationModel() = default;

// --- Start-up ---

// The fields are set in the order of the start-up road; the reads themselves ran on worker threads.
void InformationModel::startUp(InformationModelStartUp& reads) {
    m_packAsOf = InformationSeed::asOf.toString();
    applyContent(reads.takeContent());
    applyWorkspace(reads.takeWorkspace());
}

void InformationModel::applyContent(const InformationModelStartUp::Content& content) {
    setSignals(content.signals);
    // Built beside the reads, so the first queries find them ready. The lookup's pointers are into its
    // own share of the list, which must be the model's.
    if (content.signalLookup && content.signalLookup->signals().constData() == m_signals.constData()) {
        m_signalLookupCache = content.signalLookup;
        m_signalSearchTextCache = content.searchTexts;
    }
    setSelectionDays(content.selectionDays);
    if (content.storedAsOf)
        setPackAsOf(*content.storedAsOf);
    setRetiredSignals(content.retiredSignals);
}

void InformationModel::applyWorkspace(InformationModelStartUp::WorkspaceLoad loaded) {
    if (!loaded) {
        setErrorMessage(QStringLiteral("已有信息没有被覆盖：") + loaded.error().errorDescription());
        return;
    }
    setWorkspace(loaded->workspace);
    m_repository = std::move(loaded).value().repository;
}

// --- Published fields ---

void InformationModel::setSurface(Surface surface) {
    if (m_surface == surface)
        return;
    m_surface = surface;
    Q_EMIT surfaceChanged();
}

void InformationModel::setSelectedArchiveDay(const std::optional<QString>& day) {
    if (m_selectedArchiveDay == day)
        return;
    m_selectedArchiveDay = day;
    Q_EMIT selectedArchiveDayChanged();
}

void InformationModel::setSignals(const QList<InformationSignal>& signals) {
    m_signals = signals;
    m_signalLookupCache.reset();
    m_signalSearchTextCache.clear();
    m_idIndexCache.reset();
    Q_EMIT signalsChanged();
}

void InformationModel::setRetiredSignals(const QList<InformationSignal>& signals) {
    m_retiredSignals = signals;
    m_idIndexCache.reset();
    dropCaches();
    Q_EMIT retiredSignalsChanged();
}

void InformationModel::setSelectionDays(const QList<SelectionDay>& days) {
    m_selectionDays = days;
    dropCaches();
    Q_EMIT selectionDaysChanged();
}

void InformationModel::setPackAsOf(const QString& asOf) {
    if (m_packAsOf == asOf)
        return;
    m_packAsOf = asOf;
    Q_EMIT packAsOfChanged();
}

void InformationModel::setIsSyncingPack(bool syncing) {
    if (m_isSyncingPack == syncing)
        return;
    m_isSyncingPack = syncing;
    Q_EMIT isSyncingPackChanged();
}

void InformationModel::setPackSyncNote(const std::optional<QString>& note) {
    if (m_packSyncNote == note)
        return;
    m_packSyncNote = note;
    Q_EMIT packSyncNoteChanged();
}

void InformationModel::setAvailableUpdate(const std::optional<InformationUpdateNotice>& notice) {
    if (m_availableUpdate == notice)
        return;
    m_availableUpdate = notice;
    Q_EMIT availableUpdateChanged();
}

void InformationModel::clearAvailableUpdate() {
    setAvailableUpdate(std::nullopt);
}

void InformationModel::setWorkspace(const InformationWorkspace& workspace) {
    m_workspace = workspace;
    dropCaches();
    Q_EMIT workspaceChanged();
}

void InformationModel::setSearch(const QString& search) {
    if (m_search == search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
}

void InformationModel::setActiveLane(const std::optional<InformationLane>& lane) {
    if (m_activeLane == lane)
        return;
    m_activeLane = lane;
    Q_EMIT activeLaneChanged();
}

void InformationModel::setErrorMessage(const std::optional<QString>& message) {
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

void InformationModel::clearErrorMessage() {
    setErrorMessage(std::nullopt);
}

void InformationModel::setReceipt(const std::optional<QString>& receipt) {
    if (m_receipt == receipt)
        return;
    m_receipt = receipt;
    Q_EMIT receiptChanged();
}

void InformationModel::setCanUndo(bool canUndo) {
    if (m_canUndo == canUndo)
        return;
    m_canUndo = canUndo;
    Q_EMIT canUndoChanged();
}

void InformationModel::setIntakeErrorMessage(const std::optional<QString>& message) {
    if (m_intakeErrorMessage == message)
        return;
    m_intakeErrorMessage = message;
    Q_EMIT intakeErrorMessageChanged();
}

void InformationModel::clearIntakeErrorMessage() {
    setIntakeErrorMessage(std::nullopt);
}

void InformationModel::dropCaches() {
    m_signalIndexCache.reset();
    m_visibleSignalsCache.reset();
    m_archiveDaysCache.reset();
    m_weeklyWeeksCache.reset();
}

// --- Downloads ---

void InformationModel::refreshPackFromSite() {
    if (m_isSyncingPack)
        return;
    setIsSyncingPack(true);
    setPackSyncNote(std::nullopt);
    m_downloader->get(
        m_environment.packURL(), InformationPackSync::maximumPackBytes,
        [this](Result<QByteArray, InformationDownloader::Failure> body) { packDownloaded(std::move(body)); });
}

void InformationModel::packDownloaded(Result<QByteArray, InformationDownloader::Failure> body) {
    if (!body) {
        failSync();
        return;
    }
    auto snapshot = InformationPackSync::parse(body.value());
    if (!snapshot) {
        failSync();
        return;
    }
    if (!snapshot->isNewer(m_packAsOf)) {
        setPackSyncNote(upToDateNote(snapshot->signals.size(), snapshot->asOf));
        setIsSyncingPack(false);
        return;
    }
    const std::optional<QString>& folder = m_environment.applicationFolder;
    if (!folder) {
        // Applied for this run only.
        applySnapshot(snapshot.value());
        return;
    }
    if (!InformationPackSync::saveSnapshot(body.value(), *folder)) {
        failSync();
        return;
    }
    m_pendingSnapshot = std::move(snapshot).value();
    m_downloader->get(m_environment.retiredSignalsURL(), maximumRetiredSignalsBytes,
                      [this](Result<QByteArray, InformationDownloader::Failure> retired) {
                          retiredSignalsDownloaded(std::move(retired));
                      });
}

void InformationModel::retiredSignalsDownloaded(Result<QByteArray, InformationDownloader::Failure> body) {
    // Only a list that decodes replaces the stored one and the one in use: a truncated answer would lose
    // older days' signals.
    if (body && InformationPackSync::parseRetiredSignals(body.value())) {
        const QString folder = m_environment.applicationFolder.value_or(QString());
        const QString path = folder + u'/' + InformationPackSync::retiredSignalsFileName.toString();
        (void)ApplicationFolderFiles::writeAtomically(path, body.value(), std::nullopt);
        // Whatever is stored now: the new list, or the older one when the write failed.
        if (const auto retired = InformationPackSync::loadRetiredSignals(folder))
            setRetiredSignals(*retired);
    }
    const InformationPackSync::Snapshot snapshot = *std::exchange(m_pendingSnapshot, std::nullopt);
    applySnapshot(snapshot);
}

void InformationModel::applySnapshot(const InformationPackSync::Snapshot& snapshot) {
    setSignals(snapshot.signals);
    setSelectionDays(snapshot.selectionDays.isEmpty() ? m_selectionDays : snapshot.selectionDays);
    setPackAsOf(snapshot.asOf);
    setPackSyncNote(syncedNote(snapshot.signals.size(), snapshot.asOf));
    setIsSyncingPack(false);
}

void InformationModel::failSync() {
    setPackSyncNote(syncFailedNote());
    setIsSyncingPack(false);
}

void InformationModel::probeAppUpdateOnce() {
    if (m_updateProbeRan)
        return;
    m_updateProbeRan = true;
    const QString currentVersion = QCoreApplication::applicationVersion();
    if (currentVersion.isEmpty()) {
        Q_EMIT updateProbeFinished();
        return;
    }
    m_downloader->get(m_environment.updateNoticeURL(), maximumUpdateNoticeBytes,
                      [this, currentVersion](Result<QByteArray, InformationDownloader::Failure> body) {
                          if (body) {
                              const auto notice = InformationUpdateNotice::parse(body.value());
                              if (notice &&
                                  InformationUpdateNotice::isNewer(notice->version(), currentVersion))
                                  setAvailableUpdate(notice.value());
                          }
                          Q_EMIT updateProbeFinished();
                      });
}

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

InformationModel::SignalRefs InformationModel::visibleRefs() const {
    if (!m_visibleSignalsCache)
        return InformationProjection::todayRefs(signalLookup(), m_workspace);
    SignalRefs refs;
    refs.reserve(m_visibleSignalsCache->size());
    for (const InformationSignal& signal : std::as_const(*m_visibleSignalsCache))
        refs.append(&signal);
    return refs;
}

InformationModel::SignalRefs InformationModel::laneFilteredRefs() const {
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

// --- Workspace operations ---

std::optional<InformationModel::SavedEntry>
InformationModel::savedEntry(const InformationSignal& signal) const {
    if (m_workspace.saved.isEmpty())
        return std::nullopt;
    std::optional<SavedEntryRef> chosen;
    for (const QString& id : threadSignalIds(signal)) {
        const auto entry = m_workspace.saved.constFind(id);
        if (entry != m_workspace.saved.cend() && (!chosen || isLaterEntry(entry, *chosen)))
            chosen = entry;
    }
    if (!chosen)
        return std::nullopt;
    return SavedEntry{chosen->key(), chosen->value()};
}

QList<InformationModel::SavedEntryRef> InformationModel::savedEntriesByThread() const {
    const SignalLookup& lookup = signalLookup();
    const SavedEntryRef none = m_workspace.saved.cend();
    QList<SavedEntryRef> chosen(lookup.threadCount(), none);
    for (auto entry = m_workspace.saved.cbegin(); entry != m_workspace.saved.cend(); ++entry) {
        // An id belongs to the thread of its first signal, as in threadSignalIds.
        const SignalLookup::Signals& carriers = lookup.withId(entry.key());
        if (carriers.isEmpty())
            continue;
        SavedEntryRef& best = chosen[lookup.threadNumberOf(carriers.first())];
        if (best == none || isLaterEntry(entry, best))
            best = entry;
    }
    return chosen;
}

bool InformationModel::isLaterEntry(SavedEntryRef candidate, SavedEntryRef chosen) {
    return candidate->savedAt > chosen->savedAt ||
           (candidate->savedAt == chosen->savedAt && PlainTextOrder::less(candidate.key(), chosen.key()));
}

bool InformationModel::isKept(const InformationSignal& signal) const {
    return m_workspace.following.contains(signal.followTarget.id) && savedEntry(signal).has_value();
}

const QStringList& InformationModel::threadSignalIds(const InformationSignal& signal) const {
    static const QStringList none;
    const SignalLookup& lookup = signalLookup();
    const qsizetype thread = lookup.threadNumber(signal.followTarget.id);
    return thread < 0 ? none : lookup.idsOfThread(thread);
}

InformationModel::Mutation InformationModel::unkeepMutation(const InformationSignal& signal) const {
    return [ids = threadSignalIds(signal), target = signal.followTarget.id](InformationWorkspace& workspace) {
        for (const QString& id : ids)
            workspace.saved.remove(id);
        workspace.following.removeAll(target);
    };
}

InformationModel::Mutation InformationModel::keepMutation(const InformationSignal& signal) const {
    if (savedEntry(signal)) {
        return [target = signal.followTarget.id](InformationWorkspace& workspace) {
            appendUnlessPresent(workspace.following, target);
        };
    }
    return [signal](InformationWorkspace& workspace) {
        workspace.setKept(true, signal, QDateTime::currentDateTimeUtc());
    };
}

QString InformationModel::keepReceipt(const InformationSignal& signal) {
    switch (signal.followTarget.updateMode) {
    case InformationFollowUpdateMode::verifiedChange:
        return QStringLiteral("已收下；后续实质变化会续到同一条脉络。");
    case InformationFollowUpdateMode::snapshotBaseline:
        return QStringLiteral("已收下；完整核验后的变化会续到同一条脉络。");
    case InformationFollowUpdateMode::editorialWatch:
        return QStringLiteral("已收下；这个来源尚未接入自动更新，不会冒充已经同步。");
    }
    return {};
}

QString InformationModel::intakeMessage(InformationIntakeFailure failure) {
    switch (failure) {
    case InformationIntakeFailure::empty:
        return QStringLiteral("请粘贴一个链接，或写一句想持续更新的内容。");
    case InformationIntakeFailure::tooLong:
        return QStringLiteral("请缩短到 ") + QString::number(InformationIntake::maximumInputLength) +
               QStringLiteral(" 个字以内；只需说清想跟踪什么。");
    case InformationIntakeFailure::unsupportedURL:
        return QStringLiteral("当前只接收公开 HTTPS 网页；内网、带账号或其他协议不会接入。");
    }
    return {};
}

void InformationModel::dropUndoStep() {
    m_undoWorkspace.reset();
    setCanUndo(false);
}

bool InformationModel::transact(const Mutation& mutation) {
    const InformationWorkspace previous = m_workspace;
    InformationWorkspace working = m_workspace;
    mutation(working);
    setWorkspace(working);
    if (!m_repository) {
        setWorkspace(previous);
        setReceipt(std::nullopt);
        setErrorMessage(noStorageMessage());
        return false;
    }
    const Status<InformationRepositoryError> saved = m_repository->save(m_workspace);
    if (!saved) {
        setWorkspace(previous);
        setReceipt(std::nullopt);
        setErrorMessage(QStringLiteral("没有保存这次操作：") + saved.error().errorDescription());
        return false;
    }
    return true;
}

bool InformationModel::transactUndoable(const QString& receipt, const Mutation& mutation) {
    const InformationWorkspace previous = m_workspace;
    const bool saved = transact([this, &receipt, &mutation](InformationWorkspace& workspace) {
        mutation(workspace);
        setReceipt(receipt);
    });
    if (saved) {
        m_undoWorkspace = previous;
        setCanUndo(true);
    }
    return saved;
}

void InformationModel::toggleKeep(const InformationSignal& signal) {
    dropUndoStep();
    if (isKept(signal)) {
        transactUndoable(unkeepReceipt(), unkeepMutation(signal));
        return;
    }
    transactUndoable(keepReceipt(signal), keepMutation(signal));
}

void InformationModel::removeKept(const InformationSignal& signal) {
    dropUndoStep();
    transactUndoable(unkeepReceipt(), unkeepMutation(signal));
}

void InformationModel::reduceSimilar(const InformationSignal& signal) {
    dropUndoStep();
    const QString receipt = QStringLiteral("已减少“") + displayName(signal.lane) +
                            QStringLiteral("”并收起当前这条；重要变化仍会保留。");
    transactUndoable(receipt, [key = InformationProjection::versionKey(signal),
                               lane = signal.lane](InformationWorkspace& workspace) {
        appendUnlessPresent(workspace.hidden, key);
        appendUnlessPresent(workspace.reducedLanes, lane);
    });
}

bool InformationModel::addSource(const QString& text) {
    const auto intake = InformationIntake::normalize(text);
    if (!intake) {
        setIntakeErrorMessage(intakeMessage(intake.error()));
        return false;
    }
    setIntakeErrorMessage(std::nullopt);

    if (intake->kind == NormalizedInformationIntake::Kind::url) {
        for (const InformationSignal& signal : m_signals) {
            bool matches = false;
            for (const QString& candidate : {signal.followTarget.url, signal.originalURL}) {
                const auto normalized = InformationIntake::normalize(candidate);
                if (normalized && normalized->kind == NormalizedInformationIntake::Kind::url &&
                    normalized->identity == intake->identity) {
                    matches = true;
                    break;
                }
            }
            if (!matches)
                continue;
            dropUndoStep();
            if (isKept(signal)) {
                setSurface(Surface::kept);
                setReceipt(QStringLiteral("“") + signal.followTarget.label +
                           QStringLiteral("”已经在已收下里。"));
                return true;
            }
            const bool saved = transactUndoable(keepReceipt(signal), keepMutation(signal));
            if (saved)
                setSurface(Surface::kept);
            return saved;
        }
    }

    if (InformationIntake::contains(intake.value(), m_workspace.customSources)) {
        dropUndoStep();
        setSurface(Surface::kept);
        setReceipt(QStringLiteral("这项内容已经在已收下里，没有重复添加。"));
        return true;
    }

    if (m_workspace.customSources.size() < InformationIntake::maximumCustomSources) {
        dropUndoStep();
        const CustomInformationSource source{QUuid::createUuid(), intake->value,
                                             QDateTime::currentDateTimeUtc()};
        const bool saved = transactUndoable(
            QStringLiteral("已收下并安全保存在本机；这个来源尚未接入更新，不会冒充已经同步。"),
            [source](InformationWorkspace& workspace) { workspace.customSources.prepend(source); });
        if (saved)
            setSurface(Surface::kept);
        return saved;
    }

    setIntakeErrorMessage(QStringLiteral("当前设备已收下 ") +
                          QString::number(InformationIntake::maximumCustomSources) +
                          QStringLiteral(" 项自定义内容；先移除不再需要的一项再添加。"));
    return false;
}

void InformationModel::removeSource(const QUuid& id) {
    dropUndoStep();
    transactUndoable(QStringLiteral("已移除这条内容。"), [id](InformationWorkspace& workspace) {
        workspace.customSources.removeIf(
            [&id](const CustomInformationSource& source) { return source.id == id; });
    });
}

void InformationModel::updateNote(const QString& signalID, const QString& note) {
    dropUndoStep();
    const auto signal =
        std::find_if(m_signals.cbegin(), m_signals.cend(),
                     [&signalID](const InformationSignal& candidate) { return candidate.id == signalID; });
    if (signal == m_signals.cend())
        return;
    const std::optional<SavedEntry> entry = savedEntry(*signal);
    transact([signal = *signal, key = entry ? entry->id : signalID, hasEntry = entry.has_value(),
              &note](InformationWorkspace& workspace) {
        if (!hasEntry)
            workspace.setKept(true, signal, QDateTime::currentDateTimeUtc());
        appendUnlessPresent(workspace.following, signal.followTarget.id);
        const auto saved = workspace.saved.find(key);
        if (saved != workspace.saved.end())
            saved->note = note;
    });
}

void InformationModel::resetPreferences() {
    dropUndoStep();
    transactUndoable(QStringLiteral("已重置内容调整。"), [](InformationWorkspace& workspace) {
        workspace.hidden.clear();
        workspace.reducedLanes.clear();
    });
}

void InformationModel::undoLastAction() {
    if (!m_undoWorkspace)
        return;
    const InformationWorkspace restored = *m_undoWorkspace;
    const bool saved = transact([this, &restored](InformationWorkspace& workspace) {
        workspace = restored;
        setReceipt(QStringLiteral("已撤销上一步操作。"));
    });
    if (saved)
        dropUndoStep();
}

void InformationModel::dismissReceipt() {
    setReceipt(std::nullopt);
    dropUndoStep();
}

void InformationModel::markSeen(const InformationSignal& signal) {
    if (m_workspace.hasSeen(signal))
        return;
    transact([this, &signal](InformationWorkspace& workspace) {
        workspace.markSeen(signal);
        setReceipt(std::nullopt);
    });
}
