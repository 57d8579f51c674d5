// Times InformationPackSync::parse of a full-size pack against a bare QJsonDocument decode of the same bytes.
#include "FullSizePack.h"
#include "InformationPackSync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int runs = 101;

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmarkParse();
    return 0;
}
