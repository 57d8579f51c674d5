// Times the ISO-8601 reader through its three users: the time helpers' fallbacks (numeric offsets),
// the workspace dates and the workbench's date labels. Median over rounds of the time per call.
#include "curation/InformationProjection.h"
#include "platform/WorkbenchDateLabels.h"
#include "storage/WorkspaceDateCoding.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int rounds = 31;
constexpr int callsPerRound = 20000;

template <typename Work> double nanosecondsPerCall(Work work) {
    std::vector<qint64> times;
    qint64 sink = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int call = 0; call < callsPerRound; ++call)
            sink += work();
        times.push_back(timer.nsecsElapsed());
    }
    if (sink == 42)
        std::printf(" ");
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]) / callsPerRound;
}

qint64 millisecondsOf(const std::optional<QDateTime>& date) {
    if (!date)
        std::abort();
    return date->toMSecsSinceEpoch();
}

void report(const char* label, const QString& text, double nanoseconds) {
    std::printf("%-40s %8.1f ns  (%s)\n", label, nanoseconds, qPrintable(text));
}

} // namespace

int main() {
    const QString offset = QStringLiteral("2026-08-27T04:01:03+08:00");
    const QString fractional = QStringLiteral("2026-08-27T04:01:03.784+08:00");
    const QString saved = QStringLiteral("2026-08-27T04:01:03Z");
    const QString instant = QStringLiteral("2026-08-27T04:01:03.784Z");
    const QString day = QStringLiteral("2026-08-27");
    const QString word = QStringLiteral("Today");

    report("time helper, internet form", offset, nanosecondsPerCall([&] {
               return millisecondsOf(InformationProjection::parseInternetDateTime(offset));
           }));
    report("time helper, fractional form", fractional, nanosecondsPerCall([&] {
               return millisecondsOf(InformationProjection::parseFractionalDateTime(fractional));
           }));
    report("workspace date as saved", saved,
           nanosecondsPerCall([&] { return millisecondsOf(WorkspaceDateCoding::decode(saved)); }));
    report("workspace date with an offset", offset,
           nanosecondsPerCall([&] { return millisecondsOf(WorkspaceDateCoding::decode(offset)); }));
    report("date label of an instant", instant,
           nanosecondsPerCall([&] { return qint64(WorkbenchDateLabels::label(instant).size()); }));
    report("date label of a day", day,
           nanosecondsPerCall([&] { return qint64(WorkbenchDateLabels::label(day).size()); }));
    report("date label of other text", word,
           nanosecondsPerCall([&] { return qint64(WorkbenchDateLabels::label(word).size()); }));
    return EXIT_SUCCESS;
}
