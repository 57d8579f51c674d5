#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// Reads ISO-8601 texts by hand, ASCII digits only: internet date-times, "yyyy-MM-ddThh:mm:ss", an
// optional fraction of a second, then "Z" or "±hh:mm" (hours 00...23, minutes 00...59), and calendar
// days, "yyyy-MM-dd". The date must be a real day of the years 0001...9999, the time 00:00:00...23:59:59.
namespace IsoDateTimeReader {

enum class Fraction {
    refused,
    required, // "." and at least one digit, cut (not rounded) to whole milliseconds
    optional,
};

// What an instant reading takes beyond the plain internet date-time form.
struct InstantForm {
    Fraction fraction = Fraction::refused;
    bool lowerCaseLetters = false; // "t" for "T", "z" for "Z"
    bool endOfDay = false;         // "24:00:00", with no fraction above zero, as 00:00 of the next day
};

// Whole milliseconds since 1970-01-01T00:00:00Z; nothing for a text of any other form.
std::optional<qint64> instantMilliseconds(QStringView text, InstantForm form);

// Days since 1970-01-01 of a calendar day; nothing for a text of any other form.
std::optional<qint64> calendarDay(QStringView text);

// The decimal value of `count` ASCII digits of `text` from `start`; nothing when one is not a digit.
std::optional<int> asciiDigits(QStringView text, qsizetype start, qsizetype count);

// The fields of "yyyy-MM-dd?hh:mm:ss" at the start of `text`, which holds at least 19 units; the caller
// judges the character between date and time and what follows. Nothing when a separator or digit is off.
struct AsciiDateTime {
    int year, month, day, hour, minute, second;
};
std::optional<AsciiDateTime> asciiDateTime(QStringView text);

} // namespace IsoDateTimeReader
