#pragma once

#include "pack/InformationPackSync.h"
#include "records/InformationSignal.h"
#include "storage/InformationRepositoryError.h"
#include "support/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The application folder and the copies of the pack and the retired list kept in it.
namespace InformationPackSync {

inline constexpr QStringView snapshotFileName = u"information-pack.json";
inline constexpr QStringView retiredSignalsFileName = u"retired-signals.json";

// The user's data folder + "Zandrivel/Information", or nothing when the system names no data folder.
// Only a lookup: the folder may not exist and is not created.
std::optional<QString> liveDirectory();

// Stores the pack document's bytes unchanged, creating the folder first; the previous copy stays whole
// when this fails.
Status<InformationRepositoryError> saveSnapshot(const QByteArray& data, const QString& directory);

// Stores the retired list's bytes unchanged, as saveSnapshot does for the pack.
Status<InformationRepositoryError> saveRetiredSignals(const QByteArray& data, const QString& directory);

// The stored pack, when it reads, parses and is newer than the built-in seed; nothing otherwise.
std::optional<Snapshot> loadSnapshot(const QString& directory);

// The stored retired signals, or nothing when the file is missing or does not decode.
std::optional<QList<InformationSignal>> loadRetiredSignals(const QString& directory);

} // namespace InformationPackSync
