#pragma once

#include "records/InformationWorkspace.h"

#include <QString>

// An application folder as a long-time user has it: the full-size pack stored (made newer than the
// built-in one, so start-up takes it) and a large workspace. For benchmarks only.
namespace StoredHome {

// Every signal of the pack kept with a note, its thread followed, a thousand cards put away, three lanes
// reduced, the most items the user may hand in, and the most threads remembered as seen.
InformationWorkspace largeWorkspace();

// Writes both into `folder` (created when missing); false when a write fails.
bool prepare(const QString& folder);

} // namespace StoredHome
