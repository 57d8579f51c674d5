#pragma once

#include <QHashFunctions>

// The role of one piece of supporting evidence. No string form: the pack mapping picks the case.
enum class InformationSupportingEvidenceRole { businessFact, productFact };

inline size_t qHash(InformationSupportingEvidenceRole value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
