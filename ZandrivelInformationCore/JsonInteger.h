#pragma once

#include <QJsonValue>
#include <optional>

// A JSON number that is a whole number fitting 64 bits; nothing for a fraction, an overflow or another type.
// Qt keeps no number text, only its double or 64-bit value: digits past double precision, such as
// 1.00000000000000001 or -9223372036854775809, read as the whole number they round to.
inline std::optional<qint64> jsonInteger(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    // toInteger falls back to its argument unless the value is exactly a qint64, so two fallbacks tell.
    const qint64 first = value.toInteger(0);
    if (first != value.toInteger(1))
        return std::nullopt;
    return first;
}
