#pragma once

#include <QHashFunctions>
#include <QString>

// One row of the registry of syndicated sources.
struct InformationSourceEntry {
    QString id;
    QString name;
    QString kind;
    QString take;
    QString url;

    friend bool operator==(const InformationSourceEntry&, const InformationSourceEntry&) = default;
};

inline size_t qHash(const InformationSourceEntry& entry, size_t seed = 0) noexcept {
    return qHashMulti(seed, entry.id, entry.name, entry.kind, entry.take, entry.url);
}
