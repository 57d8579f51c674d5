#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QUuid>

// Something the user handed in: a normalised link or sentence.
struct CustomInformationSource {
    QUuid id;
    QString input;
    QDateTime createdAt;

    friend bool operator==(const CustomInformationSource&, const CustomInformationSource&) = default;
};

inline size_t qHash(const CustomInformationSource& source, size_t seed = 0) noexcept {
    return qHashMulti(seed, source.id, source.input, source.createdAt);
}
