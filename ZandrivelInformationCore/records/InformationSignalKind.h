#pragma once

#include "support/RawValueEnum.h"

#include <QHashFunctions>

// Whether a signal is new or an update of something already reported. `new` is a keyword, hence new_.
enum class InformationSignalKind { new_, update };

template <> struct RawValues<InformationSignalKind> {
    static constexpr std::array<QStringView, 2> names{u"new", u"update"};
};

inline size_t qHash(InformationSignalKind value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
