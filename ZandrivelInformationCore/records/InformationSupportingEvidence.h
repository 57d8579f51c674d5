#pragma once

#include "records/InformationSupportingEvidenceRole.h"

#include <QHashFunctions>
#include <QString>

struct InformationSupportingEvidence {
    InformationSupportingEvidenceRole role = InformationSupportingEvidenceRole::businessFact;
    QString observationRef;
    QString changeRef;

    friend bool operator==(const InformationSupportingEvidence&,
                           const InformationSupportingEvidence&) = default;
};

inline size_t qHash(const InformationSupportingEvidence& evidence, size_t seed = 0) noexcept {
    return qHashMulti(seed, evidence.role, evidence.observationRef, evidence.changeRef);
}
