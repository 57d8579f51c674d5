#pragma once

#include <QHashFunctions>

// Why a hand-in was refused. Each case has its own message in the state model.
enum class InformationIntakeFailure { empty, tooLong, unsupportedURL };

inline size_t qHash(InformationIntakeFailure value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
