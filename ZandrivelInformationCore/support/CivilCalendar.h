#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>

// Proleptic Gregorian day arithmetic on day numbers (days since 1970-01-01), with no time zone, on
// std::chrono's calendar. Years -32767...32767, so day numbers within about 11.9 million of 1970.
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

constexpr std::chrono::sys_days sysDays(qint64 days) {
    return std::chrono::sys_days(std::chrono::days(days));
}
constexpr qint64 dayNumber(std::chrono::sys_days day) {
    return day.time_since_epoch().count();
}

// Days since 1970 of year-month-day, month 1...12; a day past the month's end counts on into the next
// month.
constexpr qint64 daysFromCivil(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day first{std::chrono::year(year), std::chrono::month(unsigned(month)),
                               std::chrono::day(1)};
    return dayNumber(sys_days(first)) + day - 1;
}

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

constexpr CivilDate civilFromDays(qint64 days) {
    const std::chrono::year_month_day date(sysDays(days));
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

// Monday 0 ... Sunday 6.
constexpr int weekdayFromDays(qint64 days) {
    return int(std::chrono::weekday(sysDays(days)).iso_encoding()) - 1;
}

// An ISO-8601 week: its week-numbering year and its number, 1...53.
struct IsoWeek {
    int year;
    int week;
};

// The Thursday of the Monday-to-Sunday week of a day, which names its ISO week.
constexpr qint64 isoThursdayOf(qint64 days) {
    return days + 3 - weekdayFromDays(days);
}

constexpr IsoWeek isoWeekOf(qint64 days) {
    using namespace std::chrono;
    const sys_days thursday = sysDays(isoThursdayOf(days));
    const std::chrono::year year = year_month_day(thursday).year();
    return {int(year), int((thursday - sys_days(year / January / 1)).count() / 7 + 1)};
}

// The Monday of week `week` of an ISO year: week 1 is the week that holds 4 January. Weeks past the
// year's last count on into the next year.
constexpr qint64 mondayOfIsoWeek(int year, int week) {
    using namespace std::chrono;
    const sys_days january4(std::chrono::year(year) / January / 4);
    return dayNumber(january4 - (weekday(january4) - Monday)) + qint64(week - 1) * 7;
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
