#pragma once

#include "curation/InformationProjection.h"
#include "curation/SignalLookup.h"
#include "curation/WeeklyDigest.h"
#include "intake/InformationIntakeFailure.h"
#include "model/InformationDownloader.h"
#include "model/InformationModelEnvironment.h"
#include "model/InformationModelStartUp.h"
#include "pack/InformationPackSync.h"
#include "pack/InformationUpdateNotice.h"
#include "records/CustomInformationSource.h"
#include "records/InformationLane.h"
#include "records/InformationSignal.h"
#include "records/InformationWorkspace.h"
#include "records/SavedInformation.h"
#include "records/SelectionDay.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/RawValueEnum.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <optional>

// The one state object of the application, on the GUI thread: the content in use, the user's workspace,
// what the window shows, and every change of the workspace as a saved transaction.
class InformationModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Surface surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(std::optional<QString> selectedArchiveDay READ selectedArchiveDay WRITE setSelectedArchiveDay
                   NOTIFY selectedArchiveDayChanged)
    Q_PROPERTY(QList<InformationSignal> signals READ signals NOTIFY signalsChanged)
    Q_PROPERTY(QList<InformationSignal> retiredSignals READ retiredSignals NOTIFY retiredSignalsChanged)
    Q_PROPERTY(QList<SelectionDay> selectionDays READ selectionDays NOTIFY selectionDaysChanged)
    Q_PROPERTY(QString packAsOf READ packAsOf NOTIFY packAsOfChanged)
    Q_PROPERTY(bool isSyncingPack READ isSyncingPack NOTIFY isSyncingPackChanged)
    Q_PROPERTY(std::optional<QString> packSyncNote READ packSyncNote NOTIFY packSyncNoteChanged)
    Q_PROPERTY(std::optional<InformationUpdateNotice> availableUpdate READ availableUpdate NOTIFY
                   availableUpdateChanged)
    Q_PROPERTY(InformationWorkspace workspace READ workspace NOTIFY workspaceChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(std::optional<InformationLane> activeLane READ activeLane WRITE setActiveLane NOTIFY
                   activeLaneChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(std::optional<QString> receipt READ receipt NOTIFY receiptChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(
        std::optional<QString> intakeErrorMessage READ intakeErrorMessage NOTIFY intakeErrorMessageChanged)

public:
    // The window's surfaces, in the picker's order.
    enum class Surface { today, kept, weekly, archive, sources };
    Q_ENUM(Surface)

    // A kept entry of a thread: the signal id it is stored under, and the entry.
    struct SavedEntry {
        QString id;
        SavedInformation value;
        friend bool operator==(const SavedEntry&, const SavedEntry&) = default;
    };

    // The live application folder, the live workspace file and the site fixed at build time.
    explicit InformationModel(QObject* parent = nullptr);
    // A given repository takes the place of the live workspace file.
    explicit InformationModel(std::optional<InformationWorkspaceRepository> repository,
                              QObject* parent = nullptr);
    // Another folder and site, for tests; the workspace file lies in that folder unless a repository is
    // given.
    explicit InformationModel(InformationModelEnvironment environment,
                              std::optional<InformationWorkspaceRepository> repository = std::nullopt,
                              QObject* parent = nullptr);
    // Takes the results of start-up reads that are already under way.
    explicit InformationModel(InformationModelStartUp reads, QObject* parent = nullptr);
    ~InformationModel() override;

    // The site every download, link and host check names: the environment's.
    const QUrl& site() const { return m_environment.siteOrigin; }

    // --- Published fields ---
    Surface surface() const { return m_surface; }
    void setSurface(Surface surface);
    const std::optional<QString>& selectedArchiveDay() const { return m_selectedArchiveDay; }
    void setSelectedArchiveDay(const std::optional<QString>& day);
    const QList<InformationSignal>& signals() const { return m_signals; }
    const QList<InformationSignal>& retiredSignals() const { return m_retiredSignals; }
    const QList<SelectionDay>& selectionDays() const { return m_selectionDays; }
    const QString& packAsOf() const { return m_packAsOf; }
    bool isSyncingPack() const { return m_isSyncingPack; }
    const std::optional<QString>& packSyncNote() const { return m_packSyncNote; }
    const std::optional<InformationUpdateNotice>& availableUpdate() const { return m_availableUpdate; }
    // The update banner's dismissal.
    void clearAvailableUpdate();
    const InformationWorkspace& workspace() const { return m_workspace; }
    const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    const std::optional<InformationLane>& activeLane() const { return m_activeLane; }
    void setActiveLane(const std::optional<InformationLane>& lane);
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // The alert's dismissal; nothing else clears the error.
    void clearErrorMessage();
    const std::optional<QString>& receipt() const { return m_receipt; }
    bool canUndo() const { return m_canUndo; }
    const std::optional<QString>& intakeErrorMessage() const { return m_intakeErrorMessage; }
    // The hand-in sheet clears its refusal when cancelled and when its input changes.
    void clearIntakeErrorMessage();

    // --- Downloads ---
    // One sync at a time; a press during a sync does nothing. Ends in packSyncNote.
    void refreshPackFromSite();
    // At most once per process; every failure is silent. Ends with updateProbeFinished().
    void probeAppUpdateOnce();

    // --- Derived lists and queries ---
    QList<InformationSignal> visibleSignals() const;
    QList<WeeklyDigest::Week> weeklyWeeks() const;
    QList<SelectionDay> archiveDays() const;
    QHash<QString, InformationSignal> signalIndex() const;
    std::optional<InformationSignal> signalById(const QString& id) const;
    void openArchiveDay(const QString& day);
    int laneAllCount() const;
    int laneCount(InformationLane lane) const;
    QList<InformationSignal> laneFilteredSignals() const;
    QList<InformationSignal> focusedSignals() const;
    QList<InformationSignal> remainingSignals() const;
    QList<InformationSignal> keptSignals() const;
    QList<CustomInformationSource> keptCustomSources() const;
    int keptItemCount() const;

    // --- Workspace operations ---
    bool isKept(const InformationSignal& signal) const;
    std::optional<SavedEntry> savedEntry(const InformationSignal& signal) const;
    void toggleKeep(const InformationSignal& signal);
    void removeKept(const InformationSignal& signal);
    void reduceSimilar(const InformationSignal& signal);
    // True when the hand-in sheet may close.
    bool addSource(const QString& text);
    void removeSource(const QUuid& id);
    void updateNote(const QString& signalID, const QString& note);
    void resetPreferences();
    void undoLastAction();
    void dismissReceipt();
    void markSeen(const InformationSignal& signal);

    // Generous bounds for the two small documents, so a broken server cannot exhaust memory.
    static constexpr qint64 maximumRetiredSignalsBytes = 32 * 1024 * 1024;
    static constexpr qint64 maximumUpdateNoticeBytes = 1024 * 1024;

Q_SIGNALS:
    void surfaceChanged();
    void selectedArchiveDayChanged();
    void signalsChanged();
    void retiredSignalsChanged();
    void selectionDaysChanged();
    void packAsOfChanged();
    void isSyncingPackChanged();
    void packSyncNoteChanged();
    void availableUpdateChanged();
    void workspaceChanged();
    void searchChanged();
    void activeLaneChanged();
    void errorMessageChanged();
    void receiptChanged();
    void canUndoChanged();
    void intakeErrorMessageChanged();
    // The update probe is over, whatever its outcome.
    void updateProbeFinished();

private:
    using Mutation = std::function<void(InformationWorkspace&)>;

    void startUp(InformationModelStartUp& reads);
    void applyContent(const InformationModelStartUp::Content& content);
    void applyWorkspace(InformationModelStartUp::WorkspaceLoad loaded);

    void packDownloaded(Result<QByteArray, InformationDownloader::Failure> body);
    void retiredSignalsDownloaded(Result<QByteArray, InformationDownloader::Failure> body);
    void applySnapshot(const InformationPackSync::Snapshot& snapshot);
    void failSync();

    void setSignals(const QList<InformationSignal>& signals);
    void setRetiredSignals(const QList<InformationSignal>& signals);
    void setSelectionDays(const QList<SelectionDay>& days);
    void setPackAsOf(const QString& asOf);
    void setIsSyncingPack(bool syncing);
    void setPackSyncNote(const std::optional<QString>& note);
    void setAvailableUpdate(const std::optional<InformationUpdateNotice>& notice);
    void setWorkspace(const InformationWorkspace& workspace);
    void setErrorMessage(const std::optional<QString>& message);
    void setReceipt(const std::optional<QString>& receipt);
    void setCanUndo(bool canUndo);
    void setIntakeErrorMessage(const std::optional<QString>& message);
    void dropCaches();

    bool transact(const Mutation& mutation);
    bool transactUndoable(const QString& receipt, const Mutation& mutation);
    void dropUndoStep();
    // The ids of `signals` whose first signal is in `signal`'s thread.
    const QStringList& threadSignalIds(const InformationSignal& signal) const;
    // A kept entry in place in the workspace.
    using SavedEntryRef = QMap<QString, SavedInformation>::const_iterator;
    static bool isLaterEntry(SavedEntryRef candidate, SavedEntryRef chosen);
    // savedEntry() of every thread in one pass, by the lookup's thread number; the end of `saved` where a
    // thread has no entry.
    QList<SavedEntryRef> savedEntriesByThread() const;
    Mutation unkeepMutation(const InformationSignal& signal) const;
    Mutation keepMutation(const InformationSignal& signal) const;
    static QString keepReceipt(const InformationSignal& signal);
    static QString intakeMessage(InformationIntakeFailure failure);
    QString keptSearchQuery() const;
    // The visible signals as pointers: into the cached list when it is filled, else into `signals`.
    InformationProjection::SignalRefs visibleRefs() const;
    InformationProjection::SignalRefs laneFilteredRefs() const;
    // Retired then live signals by id, the live one winning.
    const QHash<QString, InformationSignal>& idIndex() const;
    const SignalLookup& signalLookup() const;
    const QString& signalSearchText(const InformationSignal* signal) const;

    // Published fields.
    Surface m_surface = Surface::today;
    std::optional<QString> m_selectedArchiveDay;
    QList<InformationSignal> m_signals;
    QList<InformationSignal> m_retiredSignals;
    QList<SelectionDay> m_selectionDays;
    QString m_packAsOf;
    bool m_isSyncingPack = false;
    std::optional<QString> m_packSyncNote;
    std::optional<InformationUpdateNotice> m_availableUpdate;
    InformationWorkspace m_workspace;
    QString m_search;
    std::optional<InformationLane> m_activeLane;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_receipt;
    bool m_canUndo = false;
    std::optional<QString> m_intakeErrorMessage;

    // Private fields.
    mutable std::optional<QHash<QString, InformationSignal>> m_signalIndexCache;
    mutable std::optional<QList<InformationSignal>> m_visibleSignalsCache;
    mutable std::optional<QList<SelectionDay>> m_archiveDaysCache;
    mutable std::optional<QList<WeeklyDigest::Week>> m_weeklyWeeksCache;
    std::optional<InformationWorkspaceRepository> m_repository;
    std::optional<InformationWorkspace> m_undoWorkspace;
    bool m_updateProbeRan = false;
    // Depends on `signals` alone.
    mutable std::optional<SignalLookup> m_signalLookupCache;
    // By position in the lookup's list, filled as cards are searched; a null text is not made yet.
    mutable QList<QString> m_signalSearchTextCache;
    // Depends on `signals` and `retiredSignals` alone, so a workspace change leaves it.
    mutable std::optional<QHash<QString, InformationSignal>> m_idIndexCache;

    InformationModelEnvironment m_environment;
    InformationDownloader* m_downloader = nullptr;
    // The newer pack whose retired list is being fetched.
    std::optional<InformationPackSync::Snapshot> m_pendingSnapshot;
};

template <> struct RawValues<InformationModel::Surface> {
    static constexpr std::array<QStringView, 5> names{u"今天", u"已收下", u"周报", u"往期", u"信源"};
};

inline size_t qHash(InformationModel::Surface value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
