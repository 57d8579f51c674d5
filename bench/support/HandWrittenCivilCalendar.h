#pragma once

#include <QtGlobal>

// The day arithmetic the core used before it moved to std::chrono, kept as the reference that
// CalendarBench measures and checks the library against.
namespace HandWrittenCivilCalendar {

constexpr qint64 floorDivide(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
constexpr qint64 floorModulo(qint64 value, qint64 divisor) {
    return value - floorDivide(value, divisor) * divisor;
}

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

// Monday 0 ... Sunday 6.
constexpr int weekdayFromDays(qint64 days) {
    return int(floorModulo(days + 3, 7));
}

struct IsoWeek {
    qint64 year;
    qint64 week;
};

// The ISO week of a day, by its week's Thursday.
constexpr IsoWeek isoWeekOf(qint64 days) {
    const qint64 thursday = days + 3 - weekdayFromDays(days);
    const qint64 year = civilFromDays(thursday).year;
    return {year, (thursday - daysFromCivil(year, 1, 1)) / 7 + 1};
}

// The Monday of an ISO week: week 1 holds 4 January.
constexpr qint64 mondayOfIsoWeek(qint64 year, qint64 week) {
    const qint64 january1 = daysFromCivil(year, 1, 1);
    const int weekday = weekdayFromDays(january1);
    const qint64 firstMonday = weekday <= 3 ? january1 - weekday : january1 + 7 - weekday;
    return firstMonday + (week - 1) * 7;
}

} // namespace HandWrittenCivilCalendar
