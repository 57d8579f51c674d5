#pragma once

#include "records/InformationEvidenceClass.h"
#include "records/InformationIngestionMode.h"
#include "records/InformationSupportingEvidence.h"
#include "support/OptionalTextHash.h"

#include <QList>
#include <QString>
#include <optional>

// How the editorial pipeline collected a signal; carried and compared, never shown.
struct InformationIngestion {
    InformationIngestionMode mode = InformationIngestionMode::editorial;
    QString adapter;
    InformationEvidenceClass evidenceClass = InformationEvidenceClass::attentionSignal;
    std::optional<QString> observationRef;
    std::optional<QString> changeRef;
    QList<InformationSupportingEvidence> supportingEvidence;

    friend bool operator==(const InformationIngestion&, const InformationIngestion&) = default;
};

inline size_t qHash(const InformationIngestion& ingestion, size_t seed = 0) noexcept {
    return qHashMulti(seed, ingestion.mode, ingestion.adapter, ingestion.evidenceClass,
                      ingestion.observationRef, ingestion.changeRef, ingestion.supportingEvidence);
}
