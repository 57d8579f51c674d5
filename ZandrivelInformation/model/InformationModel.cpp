#include "model/InformationModel.h"

#include "pack/InformationSeed.h"

#include <utility>

// The model's fields and its start-up; the downloads, queries and operations lie in the files beside.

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
      m_downloader(new InformationDownloader(m_environment, this)) {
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
