#pragma once

#include "support/RawValueEnum.h"

#include <QHashFunctions>

// How a followed thread is updated; chooses the keep receipt and the kept row's note.
enum class InformationFollowUpdateMode { verifiedChange, snapshotBaseline, editorialWatch };

template <> struct RawValues<InformationFollowUpdateMode> {
    static constexpr std::array<QStringView, 3> names{u"verified-change", u"snapshot-baseline",
                                                      u"editorial-watch"};
};

inline size_t qHash(InformationFollowUpdateMode value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
