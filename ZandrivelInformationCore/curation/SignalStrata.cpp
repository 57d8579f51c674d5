#include "curation/SignalStrata.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>

namespace SignalStrata {

namespace {

constexpr double canvasSide = 48.0;
constexpr double bandGap = 1.5;
constexpr double smallestBandHeight = 2.0;
constexpr double accentOpacity = 0.95;
constexpr double opacityStep = 0.1;
constexpr int opacityCycle = 3;
constexpr double opacityCeiling = 0.62;

Spec specOf(std::uint32_t hash) {
    const int bandCount = 4 + int(hash & 3u);
    return Spec{
        .bandCount = bandCount,
        .accentBand = int((hash >> 2) % std::uint32_t(bandCount)),
        .breakBand = int((hash >> 5) % std::uint32_t(bandCount)),
        .shift = int((hash >> 8) & 7u) - 3,
        .baseOpacity = double((hash >> 11) & 7u) * 0.02 + 0.24,
    };
}

} // namespace

std::uint32_t fnv1a(QStringView text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        hash ^= std::uint8_t(byte);
        hash *= 16777619u;
    }
    return hash;
}

Spec spec(QStringView id) {
    return specOf(fnv1a(id));
}

double bandOpacity(const Spec& spec, int band) {
    if (band == spec.accentBand)
        return accentOpacity;
    return std::min(spec.baseOpacity + double((band + spec.accentBand) % opacityCycle) * opacityStep,
                    opacityCeiling);
}

QList<Band> bands(QStringView id) {
    const Spec pattern = specOf(fnv1a(id));
    const double unit = canvasSide / pattern.bandCount;
    // The accent band is never broken.
    const int shift = pattern.breakBand == pattern.accentBand ? 0 : pattern.shift;
    QList<Band> result;
    result.reserve(pattern.bandCount);
    for (int index = 0; index < pattern.bandCount; ++index) {
        const bool broken = index == pattern.breakBand && shift != 0;
        Band band;
        band.index = index;
        band.x = broken && shift > 0 ? shift : 0.0;
        band.width = broken ? canvasSide - std::abs(shift) : canvasSide;
        band.y = canvasSide - unit * (index + 1);
        band.height = std::max(unit - bandGap, smallestBandHeight);
        band.opacity = bandOpacity(pattern, index);
        result.append(band);
    }
    return result;
}

} // namespace SignalStrata
