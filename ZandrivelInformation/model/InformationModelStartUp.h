#pragma once

#include "curation/SignalLookup.h"
#include "model/InformationModelEnvironment.h"
#include "records/InformationSignal.h"
#include "records/InformationWorkspace.h"
#include "records/SelectionDay.h"
#include "storage/InformationRepositoryError.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/Result.h"

#include <QList>
#include <QString>
#include <future>
#include <optional>

// The file reads of the state model's start-up, under way on worker threads from the moment they begin,
// so that the process can start them before the toolkit and the model takes their results when it is
// made. They only read: which pack is in use and the workspace file, nothing is written or downloaded.
class InformationModelStartUp {
public:
    // The content start-up chose: the stored pack when it is newer than the built-in one, else the
    // built-in pack; the retired list always goes with the pack in use.
    struct Content {
        QList<InformationSignal> signals;
        QList<SelectionDay> selectionDays;
        // The stored pack's as-of time; absent when the built-in pack is in use.
        std::optional<QString> storedAsOf;
        QList<InformationSignal> retiredSignals;
        // Over `signals`, for the model's queries.
        std::optional<SignalLookup> signalLookup;
        QList<QString> searchTexts;
    };

    // The repository start-up keeps and the workspace it loaded.
    struct LoadedWorkspace {
        InformationWorkspaceRepository repository;
        InformationWorkspace workspace;
    };
    using WorkspaceLoad = Result<LoadedWorkspace, InformationRepositoryError>;

    // Starts the reads of `environment`'s folder; a given repository takes the place of the workspace
    // file there. Without worker threads the reads run when their results are taken.
    static InformationModelStartUp
    begin(InformationModelEnvironment environment,
          std::optional<InformationWorkspaceRepository> repository = std::nullopt);

    const InformationModelEnvironment& environment() const { return m_environment; }
    // Each waits for its reads and may be taken once.
    Content takeContent();
    WorkspaceLoad takeWorkspace();

private:
    // The pack in use, before its retired list is chosen.
    struct Pack {
        QList<InformationSignal> signals;
        QList<SelectionDay> selectionDays;
        std::optional<QString> storedAsOf;
        std::optional<SignalLookup> signalLookup;
        QList<QString> searchTexts;
    };

    static Pack readPack(const std::optional<QString>& folder);
    // The pack with what the model's first queries need, made on the reading thread.
    static Pack withLookup(Pack pack);

    explicit InformationModelStartUp(InformationModelEnvironment environment);

    InformationModelEnvironment m_environment;
    std::future<Pack> m_pack;
    // The stored retired list, or the built-in one when none reads; used only with a stored pack.
    std::future<QList<InformationSignal>> m_storedPackRetiredSignals;
    std::future<WorkspaceLoad> m_workspace;
};
