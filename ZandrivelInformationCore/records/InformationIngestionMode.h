#pragma once

#include "support/RawValueEnum.h"

#include <QHashFunctions>

// How a signal was collected; every ingestion record holds editorial.
enum class InformationIngestionMode { editorial };

template <> struct RawValues<InformationIngestionMode> {
    static constexpr std::array<QStringView, 1> names{u"editorial"};
};

inline size_t qHash(InformationIngestionMode value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
