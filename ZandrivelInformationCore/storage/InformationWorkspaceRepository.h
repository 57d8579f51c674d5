#pragma once

#include "records/InformationWorkspace.h"
#include "storage/InformationRepositoryError.h"
#include "support/Result.h"

#include <QString>
#include <QStringView>

// The workspace file: where it lies, how it is read (version check, migration of older files) and how it
// is written (normalised, atomically, readable by its owner only). Holds nothing but the path.
class InformationWorkspaceRepository {
public:
    static constexpr QStringView fileName = u"workspace-v1.json";

    QString fileURL;

    explicit InformationWorkspaceRepository(QString fileURL) : fileURL(std::move(fileURL)) {}

    // The repository on the application folder's workspace file. Nothing is created.
    static Result<InformationWorkspaceRepository, InformationRepositoryError> live();

    // The stored workspace migrated to the current version; a missing file gives a fresh workspace.
    // Never writes.
    Result<InformationWorkspace, InformationRepositoryError> load() const;

    // Writes a normalised copy. A file already there that does not load (unreadable, undecodable or of
    // an unsupported version) is never replaced: its error is returned instead.
    Status<InformationRepositoryError> save(const InformationWorkspace& workspace) const;

    friend bool operator==(const InformationWorkspaceRepository&,
                           const InformationWorkspaceRepository&) = default;
};
