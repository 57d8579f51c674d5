#pragma once

#include "records/InformationFollowUpdateMode.h"
#include "support/OptionalTextHash.h"

#include <QString>
#include <optional>

// The thread a signal belongs to. Signals with the same follow-target id are versions of one thread.
struct InformationFollowTarget {
    QString id;
    QString label;
    QString scope;
    QString url;
    InformationFollowUpdateMode updateMode = InformationFollowUpdateMode::verifiedChange;
    std::optional<QString> discoveryRef;

    friend bool operator==(const InformationFollowTarget&, const InformationFollowTarget&) = default;
};

inline size_t qHash(const InformationFollowTarget& target, size_t seed = 0) noexcept {
    return qHashMulti(seed, target.id, target.label, target.scope, target.url, target.updateMode,
                      target.discoveryRef);
}
