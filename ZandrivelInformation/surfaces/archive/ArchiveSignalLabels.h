#pragma once

#include "records/InformationSignal.h"

#include <QString>

namespace ArchiveSignalLabels {

// "新出现" or "重要更新".
QString kind(const InformationSignal& signal);
// "{lane} · {kind}".
QString laneAndKind(const InformationSignal& signal);

} // namespace ArchiveSignalLabels
