#pragma once

#include <QChar>
#include <QStringView>
#include <algorithm>

// Texts compared by Unicode code point, the order the stored times, ids and day strings are sorted in.
// QString's own operator< compares UTF-16 code units, which puts U+E000...U+FFFF after the astral planes.
namespace PlainTextOrder {

inline int compare(QStringView left, QStringView right) noexcept {
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype index = 0; index < common; ++index) {
        char16_t a = left[index].unicode();
        char16_t b = right[index].unicode();
        if (a == b)
            continue;
        // Surrogates (D800...DFFF) stand for code points above FFFF: lift them over E000...FFFF.
        if (a >= 0xD800 && b >= 0xD800) {
            a = a >= 0xE000 ? char16_t(a - 0x800) : char16_t(a + 0x2000);
            b = b >= 0xE000 ? char16_t(b - 0x800) : char16_t(b + 0x2000);
        }
        return a < b ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

inline bool less(QStringView left, QStringView right) noexcept {
    return compare(left, right) < 0;
}

} // namespace PlainTextOrder
