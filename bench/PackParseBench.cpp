// Times InformationPackSync::parse of a full-size pack against a bare QJsonDocument decode of the same bytes,
// and the built-in seed's first load, which only a fresh process shows: the benchmark runs itself for that.
#include "pack/InformationPackSync.h"
#include "pack/InformationSeed.h"
#include "support/FullSizePack.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int runs = 101;
constexpr int seedRuns = 31;
const char* const seedFirstLoadArgument = "--seed-first-load";

double medianMs(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

void benchmarkParse() {
    const QByteArray& pack = FullSizePack::bytes();
    std::vector<qint64> decode;
    std::vector<qint64> release;
    std::vector<qint64> parsed;
    qsizetype signalCount = 0;
    // Alternate the two so both see the same cache and frequency conditions. parse decodes and then drops
    // its document, so the bare decode's release is timed too and shown on its own.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::optional<QJsonDocument> document = QJsonDocument::fromJson(pack);
        decode.push_back(timer.nsecsElapsed());
        if (!document->isObject())
            std::abort();
        timer.restart();
        document.reset();
        release.push_back(timer.nsecsElapsed());

        timer.restart();
        const auto snapshot = InformationPackSync::parse(pack);
        parsed.push_back(timer.nsecsElapsed());
        if (!snapshot)
            std::abort();
        signalCount = snapshot->signals.size();
    }
    std::vector<qint64> decodeAndRelease(decode.size());
    for (std::size_t run = 0; run < decode.size(); ++run)
        decodeAndRelease[run] = decode[run] + release[run];
    const double decodeMs = medianMs(decode);
    const double bareMs = medianMs(decodeAndRelease);
    const double parseMs = medianMs(parsed);
    std::printf("pack: %lld bytes, %lld signals, %lld selection days\n", qlonglong(pack.size()),
                qlonglong(signalCount), qlonglong(FullSizePack::snapshot().selectionDays.size()));
    std::printf("median of %d runs\n", runs);
    std::printf("QJsonDocument::fromJson:                 %7.3f ms\n", decodeMs);
    std::printf("QJsonDocument::fromJson and release:     %7.3f ms\n", bareMs);
    std::printf("InformationPackSync::parse:              %7.3f ms\n", parseMs);
    std::printf("ratio parse / fromJson:                  %7.2f\n", parseMs / decodeMs);
    std::printf("ratio parse / (fromJson and release):    %7.2f (target at most 2)\n", parseMs / bareMs);
}

// In a fresh process: the time until every seed list has been built.
qint64 seedFirstLoadNanoseconds() {
    QElapsedTimer timer;
    timer.start();
    const qsizetype total = InformationSeed::signals().size() + InformationSeed::selectionHistory().size() +
                            InformationSeed::retiredSignals().size() +
                            InformationSeed::registrySources().size();
    const qint64 elapsed = timer.nsecsElapsed();
    if (total == 0)
        std::abort();
    return elapsed;
}

void benchmarkSeedFirstLoad() {
    std::vector<qint64> samples;
    for (int run = 0; run < seedRuns; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(seedFirstLoadArgument)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            std::abort();
        bool ok = false;
        samples.push_back(child.readAllStandardOutput().trimmed().toLongLong(&ok));
        if (!ok)
            std::abort();
    }
    std::printf(
        "seed first load (%lld signals, %lld retired, %lld days, %lld sources), median of %d processes: "
        "%.3f ms (target under 2)\n",
        qlonglong(InformationSeed::signals().size()), qlonglong(InformationSeed::retiredSignals().size()),
        qlonglong(InformationSeed::selectionHistory().size()),
        qlonglong(InformationSeed::registrySources().size()), seedRuns, medianMs(samples));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], seedFirstLoadArgument) == 0) {
        std::printf("%lld\n", qlonglong(seedFirstLoadNanoseconds()));
        return 0;
    }
    QCoreApplication application(argc, argv);
    benchmarkParse();
    benchmarkSeedFirstLoad();
    return 0;
}
