#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>

// Absent and empty hash apart, as they compare apart.
inline size_t qHash(const std::optional<QString>& text, size_t seed = 0) noexcept {
    return text ? qHashMulti(seed, true, *text) : qHash(false, seed);
}
