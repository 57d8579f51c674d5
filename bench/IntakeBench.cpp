// Times InformationIntake::normalize of typical hand-ins: a shared article link with tracking items,
// a bare www link and a sentence; also contains() against a full list of 100 handed-in items.
#include "intake/InformationIntake.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int rounds = 101;
constexpr int callsPerRound = 200;

double medianMicroseconds(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e3;
}

// Median over rounds of the mean time of one call within a round.
template <typename Work> double perCallMicroseconds(Work work) {
    std::vector<qint64> perCall;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int call = 0; call < callsPerRound; ++call)
            work();
        perCall.push_back(timer.nsecsElapsed() / callsPerRound);
    }
    return medianMicroseconds(perCall);
}

void benchmarkNormalize(const char* label, const QString& input) {
    if (!InformationIntake::normalize(input))
        std::abort();
    const double micros = perCallMicroseconds([&input] {
        const auto result = InformationIntake::normalize(input);
        if (!result)
            std::abort();
    });
    std::printf("normalize %-8s %7.2f us  (%s)\n", label, micros, qPrintable(input));
}

void benchmarkContains() {
    QList<CustomInformationSource> sources;
    for (int index = 0; index < InformationIntake::maximumCustomSources; ++index)
        sources.append({QUuid::createUuid(),
                        QStringLiteral("https://example.com/articles/%1?ref=home&page=2").arg(index),
                        QDateTime::currentDateTimeUtc()});
    const auto missing = InformationIntake::normalize(QStringLiteral("https://example.com/articles/none"));
    if (!missing)
        std::abort();
    std::vector<qint64> runs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (InformationIntake::contains(*missing, sources))
            std::abort();
        runs.push_back(timer.nsecsElapsed());
    }
    std::printf("contains over %d items, no match: %7.2f us\n", int(sources.size()),
                medianMicroseconds(runs));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::printf("median of %d rounds of %d calls each (target for a typical link: under 20 us)\n", rounds,
                callsPerRound);
    benchmarkNormalize("link",
                       QStringLiteral("https://www.Example.com/blog/2026/08/launch-notes/?utm_source=news"
                                      "letter&utm_medium=email&ref=home&id=42#comments"));
    benchmarkNormalize("www", QStringLiteral("www.example.org/projects/zandrivel"));
    benchmarkNormalize("sentence", QStringLiteral("  关注 这个项目的定价页面   有没有   变化  "));
    benchmarkContains();
    return 0;
}
