// Times InformationPackSync::parse of a full-size pack against a bare QJsonDocument decode of the same bytes.
#include "FullSizePack.h"
#include "InformationPackSync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 101;

double medianMs(std::vector<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

void benchmarkParse() {
    const QByteArray& pack = FullSizePack::bytes();
    std::vector<qint64> bare;
    std::vector<qint64> parsed;
    qsizetype signalCount = 0;
    // Alternate the two so both see the same cache and frequency conditions.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = QJsonDocument::fromJson(pack);
        bare.push_back(timer.nsecsElapsed());
        if (!document.isObject())
            std::abort();

        timer.restart();
        const auto snapshot = InformationPackSync::parse(pack);
        parsed.push_back(timer.nsecsElapsed());
        if (!snapshot)
            std::abort();
        signalCount = snapshot->signals.size();
    }
    const double bareMs = medianMs(bare);
    const double parseMs = medianMs(parsed);
    std::printf("pack: %lld bytes, %lld signals, %lld selection days\n", qlonglong(pack.size()),
                qlonglong(signalCount), qlonglong(FullSizePack::snapshot().selectionDays.size()));
    std::printf("QJsonDocument::fromJson median of %d: %.3f ms\n", runs, bareMs);
    std::printf("InformationPackSync::parse median of %d: %.3f ms\n", runs, parseMs);
    std::printf("ratio parse / fromJson: %.2f (target at most 2.00)\n", parseMs / bareMs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmarkParse();
    return 0;
}
