#pragma once

#include "records/InformationSignal.h"
#include "records/InformationSourceEntry.h"
#include "records/SelectionDay.h"

#include <QList>
#include <QStringView>

// The content pack built into the application, and the registry of syndicated sources. The lists are read
// from the compiled-in resources once, on first use, and then shared unchanged.
namespace InformationSeed {

inline constexpr QStringView asOf = u"2026-08-27T04:01:03.784Z";
inline constexpr QStringView schemaVersion = u"zandrivel-public-information-pack-v6";
inline constexpr QStringView selectionPolicyVersion = u"zandrivel-public-auto-v1";
// How many entries the editors reviewed for this pack.
inline constexpr qint64 checkedEntryCount = 478;

// The current signals, in editorial order.
const QList<InformationSignal>& signals();
// The selection days, oldest first.
const QList<SelectionDay>& selectionHistory();
// Signals taken off the current list; they stay resolvable by id.
const QList<InformationSignal>& retiredSignals();
// The registry rows, in display order.
const QList<InformationSourceEntry>& registrySources();

} // namespace InformationSeed
