// Times the today, focus, remaining and kept lists over a full-size pack and a heavily used workspace,
// and the weekly grouping of a year of selection days.
#include "curation/InformationProjection.h"
#include "curation/WeeklyDigest.h"
#include "support/FullSizePack.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 201;

template <typename Work> double medianMs(Work work) {
    std::vector<qint64> nanoseconds;
    qsizetype sink = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        sink += work();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    if (sink < 0)
        std::abort();
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// 300 seen threads, 100 kept entries (their threads followed), 100 hidden keys, 3 reduced lanes.
InformationWorkspace largeWorkspace(const QList<InformationSignal>& signals) {
    InformationWorkspace workspace;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (qsizetype index = 0; index < signals.size() && workspace.saved.size() < 100; index += 3) {
        const InformationSignal& signal = signals[index];
        workspace.saved.insert(signal.id,
                               SavedInformation{start.addSecs(index * 977), QStringLiteral("bench"), {}});
        if (!workspace.following.contains(signal.followTarget.id))
            workspace.following.append(signal.followTarget.id);
    }
    for (qsizetype index = 1; index < signals.size() && workspace.hidden.size() < 100; index += 4) {
        const InformationSignal& signal = signals[index];
        workspace.hidden.append(index % 8 == 1 ? signal.id : InformationProjection::versionKey(signal));
    }
    for (int index = 0; index < 300; ++index)
        workspace.seenTargets.append(QStringLiteral("seen-thread-%1").arg(index));
    workspace.reducedLanes = {InformationLane::opportunity, InformationLane::founderStory,
                              InformationLane::platformShift};
    return workspace;
}

QList<SelectionDay> yearOfSelectionDays() {
    QList<SelectionDay> days;
    const QDate first(2025, 5, 1);
    for (int offset = 0; offset < 365; ++offset) {
        const QString date = first.addDays(offset).toString(Qt::ISODate);
        days.append(SelectionDay{
            date,
            {date + QStringLiteral("-a"), date + QStringLiteral("-b"), date + QStringLiteral("-c")},
            24});
    }
    // The history arrives newest first, as the archive keeps it.
    std::reverse(days.begin(), days.end());
    return days;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    using namespace InformationProjection;
    const InformationPackSync::Snapshot& pack = FullSizePack::snapshot();
    const QList<InformationSignal>& signals = pack.signals;
    const InformationWorkspace workspace = largeWorkspace(signals);
    const QList<SelectionDay> year = yearOfSelectionDays();

    std::printf("pack: %lld signals, %lld selection days, as of %s\n", qlonglong(signals.size()),
                qlonglong(pack.selectionDays.size()), qPrintable(pack.asOf));
    std::printf("workspace: %lld seen, %lld kept, %lld followed, %lld hidden, %lld reduced lanes\n",
                qlonglong(workspace.seenTargets.size()), qlonglong(workspace.saved.size()),
                qlonglong(workspace.following.size()), qlonglong(workspace.hidden.size()),
                qlonglong(workspace.reducedLanes.size()));
    std::printf("median of %d runs (target < 0.5 ms each):\n", runs);
    std::printf("  today           %.3f ms (%lld signals)\n",
                medianMs([&] { return today(signals, workspace).size(); }),
                qlonglong(today(signals, workspace).size()));
    std::printf(
        "  focusedToday    %.3f ms\n", medianMs([&] {
            return focusedToday(signals, workspace, defaultFocusLimit, pack.asOf, pack.selectionDays).size();
        }));
    std::printf("  remainingToday  %.3f ms\n", medianMs([&] {
                    return remainingToday(signals, workspace, defaultFocusLimit, pack.asOf).size();
                }));
    std::printf("  kept            %.3f ms (%lld cards)\n",
                medianMs([&] { return kept(signals, workspace).size(); }),
                qlonglong(kept(signals, workspace).size()));
    std::printf("  weeks(from:)    %.3f ms (%lld days, %lld weeks)\n",
                medianMs([&] { return WeeklyDigest::weeks(year).size(); }), qlonglong(year.size()),
                qlonglong(WeeklyDigest::weeks(year).size()));
    return 0;
}
