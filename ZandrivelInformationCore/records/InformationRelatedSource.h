#pragma once

#include <QHashFunctions>
#include <QString>

// A further link of a signal.
struct InformationRelatedSource {
    QString label;
    QString url;

    friend bool operator==(const InformationRelatedSource&, const InformationRelatedSource&) = default;
};

inline size_t qHash(const InformationRelatedSource& source, size_t seed = 0) noexcept {
    return qHashMulti(seed, source.label, source.url);
}
