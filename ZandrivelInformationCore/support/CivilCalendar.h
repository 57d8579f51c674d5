#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Proleptic Gregorian day arithmetic on day numbers (days since 1970-01-01), with no time zone.
namespace CivilCalendar {

inline constexpr qint64 millisecondsPerDay = 86'400'000;

// Floored division and its non-negative remainder, so counts before 1970 step down without a jump at 0.
constexpr qint64 floorDivide(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
constexpr qint64 floorModulo(qint64 value, qint64 divisor) {
    return value - floorDivide(value, divisor) * divisor;
}

// Days since 1970 of year-month-day; a day past the month's end counts on into the next month.
constexpr qint64 daysFromCivil(qint64 year, qint64 month, qint64 day) {
    const qint64 y = month <= 2 ? year - 1 : year;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    qint64 year = 1970;
    int month = 1;
    int day = 1;
};

constexpr CivilDate civilFromDays(qint64 days) {
    const qint64 shifted = days + 719468;
    const qint64 era = floorDivide(shifted, 146097);
    const qint64 dayOfEra = shifted - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Monday 0 ... Sunday 6; 1970-01-01 was a Thursday.
constexpr int weekdayFromDays(qint64 days) {
    return int(floorModulo(days + 3, 7));
}

// The decimal value of `count` ASCII digits of `text` from `start`; nothing when one is not a digit.
inline std::optional<int> asciiDigits(QStringView text, qsizetype start, qsizetype count) {
    int value = 0;
    for (qsizetype index = start; index < start + count; ++index) {
        const char16_t unit = text[index].unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return value;
}

// The fields of "yyyy-MM-dd?hh:mm:ss" at the start of `text`, which holds at least 19 units; the caller
// judges the character between date and time and what follows. Nothing when a separator or digit is off.
struct AsciiDateTime {
    int year, month, day, hour, minute, second;
};
inline std::optional<AsciiDateTime> asciiDateTime(QStringView text) {
    if (text[4] != u'-' || text[7] != u'-' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const auto year = asciiDigits(text, 0, 4);
    const auto month = asciiDigits(text, 5, 2);
    const auto day = asciiDigits(text, 8, 2);
    const auto hour = asciiDigits(text, 11, 2);
    const auto minute = asciiDigits(text, 14, 2);
    const auto second = asciiDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    return AsciiDateTime{*year, *month, *day, *hour, *minute, *second};
}

// Appends a number as `width` zero-padded decimal digits (more when it is wider, with its sign).
inline void appendPadded(QString& text, qint64 value, int width) {
    if (value < 0 || value >= 10000) {
        text += QString::asprintf("%0*lld", width, static_cast<long long>(value));
        return;
    }
    char16_t digits[4];
    for (int index = width - 1; index >= 0; --index) {
        digits[index] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    text.append(reinterpret_cast<const QChar*>(digits), width);
}

// "%04d-%02d-%02d" of a day number.
inline QString dayText(qint64 days) {
    const CivilDate date = civilFromDays(days);
    QString text;
    text.reserve(10);
    appendPadded(text, date.year, 4);
    text += u'-';
    appendPadded(text, date.month, 2);
    text += u'-';
    appendPadded(text, date.day, 2);
    return text;
}

} // namespace CivilCalendar
