#include "platform/DayStringFormat.h"

#include "curation/WeeklyDigest.h"

#include <QLocale>

namespace DayStringFormat {

std::optional<QString> format(QStringView day, QStringView pattern) {
    const std::optional<QDateTime> midnight = WeeklyDigest::utcMidnight(day);
    if (!midnight)
        return std::nullopt;
    static const QLocale chinese(QLocale::Chinese, QLocale::China);
    // The calendar day of the UTC midnight itself; converting to the local zone would move it.
    return chinese.toString(midnight->toUTC().date(), pattern);
}

} // namespace DayStringFormat
