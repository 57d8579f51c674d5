#include "storage/WorkspaceDateCoding.h"

#include "support/CivilCalendar.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace WorkspaceDateCoding {

QString encode(const QDateTime& date) {
    const QDateTime wholeSeconds = date.toUTC().addMSecs(-date.time().msec());
    return wholeSeconds.toString(Qt::ISODate);
}

namespace {

// The form every save writes, "yyyy-MM-ddThh:mm:ssZ" with a real day and time, read without the general
// parser. Nothing for any other text, which the general reading then judges.
std::optional<QDateTime> savedForm(QStringView text) {
    if (text.size() != 20 || text[10] != u'T' || text[19] != u'Z')
        return std::nullopt;
    const std::optional<CivilCalendar::AsciiDateTime> fields = CivilCalendar::asciiDateTime(text);
    if (!fields || fields->hour > 23 || fields->minute > 59 || fields->second > 59)
        return std::nullopt;
    const QDate date(fields->year, fields->month, fields->day);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(fields->hour, fields->minute, fields->second), Qt::UTC);
}

} // namespace

std::optional<QDateTime> decode(QStringView text) {
    if (const std::optional<QDateTime> date = savedForm(text))
        return date;
    static const QRegularExpression shape(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})\z)"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace WorkspaceDateCoding
