#include "model/InformationModelStartUp.h"

#include "curation/KeptSearchText.h"
#include "pack/InformationPackSync.h"
#include "pack/InformationSeed.h"
#include "storage/InformationPackStorage.h"

namespace {

constexpr auto anyThread = std::launch::async | std::launch::deferred;

Result<InformationWorkspaceRepository, InformationRepositoryError>
chooseRepository(const std::optional<QString>& folder, std::optional<InformationWorkspaceRepository> given) {
    if (given)
        return std::move(*given);
    if (!folder)
        return Failure{InformationRepositoryError::applicationSupportUnavailable()};
    return InformationWorkspaceRepository(*folder + u'/' +
                                          InformationWorkspaceRepository::fileName.toString());
}

InformationModelStartUp::WorkspaceLoad loadWorkspace(const std::optional<QString>& folder,
                                                     std::optional<InformationWorkspaceRepository> given) {
    auto repository = chooseRepository(folder, std::move(given));
    if (!repository)
        return Failure{repository.error()};
    auto workspace = repository->load();
    if (!workspace)
        return Failure{workspace.error()};
    return InformationModelStartUp::LoadedWorkspace{std::move(repository).value(),
                                                    std::move(workspace).value()};
}

} // namespace

InformationModelStartUp::Pack InformationModelStartUp::readPack(const std::optional<QString>& folder) {
    std::optional<InformationPackSync::Snapshot> stored =
        folder ? InformationPackSync::loadSnapshot(*folder) : std::nullopt;
    if (!stored)
        return Pack{InformationSeed::signals(), InformationSeed::selectionHistory(), std::nullopt, {}, {}};
    QList<SelectionDay> days = stored->selectionDays.isEmpty() ? InformationSeed::selectionHistory()
                                                               : std::move(stored->selectionDays);
    return Pack{std::move(stored->signals), std::move(days), std::move(stored->asOf), {}, {}};
}

InformationModelStartUp::Pack InformationModelStartUp::withLookup(Pack pack) {
    pack.signalLookup = SignalLookup(pack.signals);
    pack.searchTexts = KeptSearchText::ofSignals(pack.signals);
    return pack;
}

InformationModelStartUp::InformationModelStartUp(InformationModelEnvironment environment)
    : m_environment(std::move(environment)) {}

InformationModelStartUp
InformationModelStartUp::begin(InformationModelEnvironment environment,
                               std::optional<InformationWorkspaceRepository> repository) {
    InformationModelStartUp startUp(std::move(environment));
    const std::optional<QString> folder = startUp.m_environment.applicationFolder;
    // The built-in lists are decoded on first use; a fallback to them is decoded here too, off the GUI
    // thread.
    startUp.m_pack = std::async(anyThread, [folder] { return withLookup(readPack(folder)); });
    // Read beside the pack so neither waits for the other.
    startUp.m_storedPackRetiredSignals = std::async(anyThread, [folder] {
        std::optional<QList<InformationSignal>> stored =
            folder ? InformationPackSync::loadRetiredSignals(*folder) : std::nullopt;
        return stored ? std::move(*stored) : InformationSeed::retiredSignals();
    });
    startUp.m_workspace = std::async(anyThread, [folder, given = std::move(repository)]() mutable {
        return loadWorkspace(folder, std::move(given));
    });
    return startUp;
}

InformationModelStartUp::Content InformationModelStartUp::takeContent() {
    Pack pack = m_pack.get();
    // A stored retired list is not taken for the built-in pack.
    QList<InformationSignal> retired =
        pack.storedAsOf ? m_storedPackRetiredSignals.get() : InformationSeed::retiredSignals();
    return {std::move(pack.signals), std::move(pack.selectionDays), std::move(pack.storedAsOf),
            std::move(retired),      std::move(pack.signalLookup),  std::move(pack.searchTexts)};
}

InformationModelStartUp::WorkspaceLoad InformationModelStartUp::takeWorkspace() {
    return m_workspace.get();
}
