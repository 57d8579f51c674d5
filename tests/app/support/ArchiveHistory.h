#pragma once

#include "model/support/ModelTestPack.h"

// A stored pack whose selection history the archive and the weekly digest show: four days in pack order
// (not date order) over two ISO weeks, with focus ids that resolve among the live signals, among the
// retired ones, and not at all.
namespace ArchiveHistory {

inline QList<SelectionDay> days() {
    return {
        {QStringLiteral("2026-08-30"), {QStringLiteral("a1"), QStringLiteral("b")}, 12},
        {QStringLiteral("2026-09-01"),
         {QStringLiteral("a2"), QStringLiteral("ghost"), QStringLiteral("c")},
         20},
        {QStringLiteral("2026-08-31"), {QStringLiteral("a0"), QStringLiteral("c")}, 15},
        {QStringLiteral("2026-08-29"), {QStringLiteral("ghost-1"), QStringLiteral("ghost-2")}, 9},
    };
}

// Newest first, as the archive lists them.
inline QStringList datesNewestFirst() {
    return {QStringLiteral("2026-09-01"), QStringLiteral("2026-08-31"), QStringLiteral("2026-08-30"),
            QStringLiteral("2026-08-29")};
}

inline void store(const ModelTestSite& site, const QList<SelectionDay>& history = days()) {
    ModelTestPack::store(site, ModelTestPack::asOf, history);
}

} // namespace ArchiveHistory
