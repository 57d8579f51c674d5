#include "support/IsoDateTimeReader.h"

#include "support/CivilCalendar.h"

#include <chrono>

namespace IsoDateTimeReader {

namespace {

bool isAsciiDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

// The day number of a real calendar day of the years 0001...9999.
std::optional<qint64> realDay(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    if (year < 1 || !date.ok())
        return std::nullopt;
    return CivilCalendar::dayNumber(std::chrono::sys_days(date));
}

struct Fractional {
    qsizetype end; // where the zone begins
    int milliseconds;
};

// The fraction of a second from `start`: "." and its digits, or nothing at all.
std::optional<Fractional> fractionAt(QStringView text, qsizetype start, Fraction fraction) {
    const bool present = start < text.size() && text[start] == u'.';
    if (present ? fraction == Fraction::refused : fraction == Fraction::required)
        return std::nullopt;
    if (!present)
        return Fractional{start, 0};
    qsizetype end = start + 1;
    int milliseconds = 0;
    for (; end < text.size() && isAsciiDigit(text[end]); ++end) {
        if (end - start <= 3)
            milliseconds = milliseconds * 10 + (text[end].unicode() - u'0');
    }
    const qsizetype digits = end - start - 1;
    if (digits == 0)
        return std::nullopt;
    for (qsizetype scale = digits; scale < 3; ++scale)
        milliseconds *= 10;
    return Fractional{end, milliseconds};
}

// The zone, the whole rest of the text, as minutes east of UTC.
std::optional<int> zoneMinutes(QStringView zone, bool lowerCaseLetters) {
    if (zone.size() == 1 && (zone[0] == u'Z' || (lowerCaseLetters && zone[0] == u'z')))
        return 0;
    if (zone.size() != 6 || (zone[0] != u'+' && zone[0] != u'-') || zone[3] != u':')
        return std::nullopt;
    const std::optional<int> hours = asciiDigits(zone, 1, 2);
    const std::optional<int> minutes = asciiDigits(zone, 4, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    const int offset = *hours * 60 + *minutes;
    return zone[0] == u'-' ? -offset : offset;
}

} // namespace

std::optional<qint64> instantMilliseconds(QStringView text, InstantForm form) {
    if (text.size() < 20 || (text[10] != u'T' && !(form.lowerCaseLetters && text[10] == u't')))
        return std::nullopt;
    const std::optional<AsciiDateTime> fields = asciiDateTime(text);
    if (!fields)
        return std::nullopt;
    const std::optional<Fractional> fraction = fractionAt(text, 19, form.fraction);
    if (!fraction)
        return std::nullopt;
    const std::optional<int> offset = zoneMinutes(text.sliced(fraction->end), form.lowerCaseLetters);
    if (!offset)
        return std::nullopt;
    const bool endOfDay = form.endOfDay && fields->hour == 24 && fields->minute == 0 && fields->second == 0 &&
                          fraction->milliseconds == 0;
    if (!endOfDay && (fields->hour > 23 || fields->minute > 59 || fields->second > 59))
        return std::nullopt;
    const std::optional<qint64> day = realDay(fields->year, fields->month, fields->day);
    if (!day)
        return std::nullopt;
    const qint64 minutes = (*day * 24 + fields->hour) * 60 + fields->minute - *offset;
    return (minutes * 60 + fields->second) * 1000 + fraction->milliseconds;
}

std::optional<qint64> calendarDay(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const std::optional<int> year = asciiDigits(text, 0, 4);
    const std::optional<int> month = asciiDigits(text, 5, 2);
    const std::optional<int> day = asciiDigits(text, 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    return realDay(*year, *month, *day);
}

std::optional<int> asciiDigits(QStringView text, qsizetype start, qsizetype count) {
    int value = 0;
    for (qsizetype index = start; index < start + count; ++index) {
        if (!isAsciiDigit(text[index]))
            return std::nullopt;
        value = value * 10 + (text[index].unicode() - u'0');
    }
    return value;
}

std::optional<AsciiDateTime> asciiDateTime(QStringView text) {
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

} // namespace IsoDateTimeReader
