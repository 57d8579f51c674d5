#pragma once

#include "records/InformationFollowTarget.h"
#include "records/InformationIngestion.h"
#include "records/InformationLane.h"
#include "records/InformationRelatedSource.h"
#include "records/InformationSignalKind.h"
#include "records/InformationTimelineEvent.h"
#include "support/OptionalTextHash.h"

#include <QList>
#include <QString>
#include <optional>

// One editorial card. A later version of the same signal keeps `id` and carries a later `observedAt`.
struct InformationSignal {
    enum class OriginalReachability { open, spotty, blocked };

    QString id;
    InformationSignalKind kind = InformationSignalKind::new_;
    InformationLane lane = InformationLane::platformShift;
    std::optional<QString> publishedAt;
    QString observedAt;
    QString originalURL;
    QList<InformationRelatedSource> relatedSources;
    QString source;
    QString title;
    QString summary;
    std::optional<QString> updateSummary;
    std::optional<QString> digest;
    QString why;
    QString caveat;
    QList<InformationTimelineEvent> timeline;
    InformationFollowTarget followTarget;
    InformationIngestion ingestion;

    friend bool operator==(const InformationSignal&, const InformationSignal&) = default;
};

inline size_t qHash(InformationSignal::OriginalReachability value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}

inline size_t qHash(const InformationSignal& signal, size_t seed = 0) noexcept {
    seed = qHashMulti(seed, signal.id, signal.kind, signal.lane, signal.publishedAt, signal.observedAt,
                      signal.originalURL, signal.relatedSources, signal.source, signal.title);
    return qHashMulti(seed, signal.summary, signal.updateSummary, signal.digest, signal.why, signal.caveat,
                      signal.timeline, signal.followTarget, signal.ingestion);
}
