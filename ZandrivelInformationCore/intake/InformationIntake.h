#pragma once

#include "intake/InformationIntakeFailure.h"
#include "intake/NormalizedInformationIntake.h"
#include "records/CustomInformationSource.h"
#include "support/Result.h"

#include <QList>
#include <QString>

// Decides whether a hand-in is a link or a sentence, refuses what is not taken (empty, overlong, a link that
// is not a public HTTPS address) and brings the rest into one canonical form. Never fetches anything.
namespace InformationIntake {

// Characters (user-perceived, grapheme clusters) a canonical link or sentence may have.
inline constexpr int maximumInputLength = 500;
// Handed-in items a workspace keeps.
inline constexpr int maximumCustomSources = 100;

Result<NormalizedInformationIntake, InformationIntakeFailure> normalize(const QString& input);

// Whether one of the handed-in items normalises to the same identity; items that no longer normalise are
// skipped.
bool contains(const NormalizedInformationIntake& intake, const QList<CustomInformationSource>& sources);

} // namespace InformationIntake
