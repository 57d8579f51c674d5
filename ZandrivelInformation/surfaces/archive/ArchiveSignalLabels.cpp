#include "surfaces/archive/ArchiveSignalLabels.h"

namespace ArchiveSignalLabels {

QString kind(const InformationSignal& signal) {
    return signal.kind == InformationSignalKind::update ? QStringLiteral("重要更新")
                                                        : QStringLiteral("新出现");
}

QString laneAndKind(const InformationSignal& signal) {
    return displayName(signal.lane) + u" · "_qs + kind(signal);
}

} // namespace ArchiveSignalLabels
