#pragma once

#include "support/RawValueEnum.h"

#include <QHashFunctions>

// The six editorial lanes, in the order the today surface's filter shows them.
enum class InformationLane {
    openSourceGrowth,
    productRadar,
    opportunity,
    workflow,
    founderStory,
    platformShift
};

template <> struct RawValues<InformationLane> {
    static constexpr std::array<QStringView, 6> names{u"openSourceGrowth", u"productRadar", u"opportunity",
                                                      u"workflow",         u"founderStory", u"platformShift"};
};

inline size_t qHash(InformationLane value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}

struct InformationLaneAccent {
    double red = 0;
    double green = 0;
    double blue = 0;
    friend bool operator==(const InformationLaneAccent&, const InformationLaneAccent&) = default;
};

QString displayName(InformationLane lane);
InformationLaneAccent accent(InformationLane lane);
