#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

// One kept signal. `note` is the user's own text, written verbatim.
struct SavedInformation {
    QDateTime savedAt;
    QString saveReason;
    QString note;

    friend bool operator==(const SavedInformation&, const SavedInformation&) = default;
};

inline size_t qHash(const SavedInformation& entry, size_t seed = 0) noexcept {
    return qHashMulti(seed, entry.savedAt, entry.saveReason, entry.note);
}
