#pragma once

#include "support/RawValueEnum.h"

#include <QHashFunctions>

// What kind of evidence a signal rests on.
enum class InformationEvidenceClass {
    attentionSignal,
    officialStatement,
    officialRepository,
    teamReport,
    institutionalThesis,
    founderSelfReport,
    discussionSignal,
    creatorSelfReport
};

template <> struct RawValues<InformationEvidenceClass> {
    static constexpr std::array<QStringView, 8> names{
        u"attention-signal",     u"official-statement",  u"official-repository", u"team-report",
        u"institutional-thesis", u"founder-self-report", u"discussion-signal",   u"creator-self-report"};
};

inline size_t qHash(InformationEvidenceClass value, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(value), seed);
}
