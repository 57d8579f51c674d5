#pragma once

#include <QHashFunctions>
#include <QString>

// The canonical form of an accepted hand-in: what is stored, and the key that recognises a duplicate.
struct NormalizedInformationIntake {
    enum class Kind { url, text };

    Kind kind = Kind::text;
    // The absolute link text, or the sentence with its blanks collapsed.
    QString value;
    // "url:" and the link, or "text:" and the sentence in lower case.
    QString identity;

    friend bool operator==(const NormalizedInformationIntake&, const NormalizedInformationIntake&) = default;
};

inline size_t qHash(NormalizedInformationIntake::Kind kind, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(kind), seed);
}

inline size_t qHash(const NormalizedInformationIntake& intake, size_t seed = 0) noexcept {
    return qHashMulti(seed, intake.kind, intake.value, intake.identity);
}
