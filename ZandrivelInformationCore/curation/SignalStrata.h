#pragma once

#include <QList>
#include <QStringView>
#include <cstdint>

// A signal's strata: a few horizontal bands on a 48-unit square, derived from the id alone so the same
// signal looks the same everywhere.
namespace SignalStrata {

struct Spec {
    int bandCount = 4;  // 4...7
    int accentBand = 0; // 0...bandCount-1
    int breakBand = 0;  // 0...bandCount-1
    int shift = 0;      // -3...4
    double baseOpacity = 0.24;

    friend bool operator==(const Spec&, const Spec&) = default;
};

class Band;
QList<Band> bands(QStringView id);

// One band in canvas units, y growing downward; band 0 is the bottom one. Made only by bands().
class Band {
public:
    int index = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double opacity = 0;

    friend bool operator==(const Band&, const Band&) = default;

private:
    Band() = default;
    friend QList<Band> bands(QStringView id);
};

// 32-bit FNV-1a of the UTF-8 bytes.
std::uint32_t fnv1a(QStringView text);
Spec spec(QStringView id);
// 0.95 for the accent band, else the base stepped by 0.1 over a cycle of three, at most 0.62.
double bandOpacity(const Spec& spec, int band);

} // namespace SignalStrata
