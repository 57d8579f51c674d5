#pragma once

#include "records/SelectionDay.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <optional>

// The selection history grouped into ISO-8601 weeks. Day strings are plain calendar days on the UTC
// Gregorian calendar; only `beijingToday` looks at a time zone.
namespace WeeklyDigest {

struct Week {
    QString weekId; // "yyyy-Www", ISO week-numbering year and week
    QString monday;
    QString sunday;
    QList<SelectionDay> days; // oldest first

    friend bool operator==(const Week&, const Week&) = default;
};

// Today's day string in the zone "Asia/Shanghai".
// The named zone "Asia/Shanghai", or a fixed UTC+8 where the zone database lacks it.
const QTimeZone& beijingZone();
QString beijingToday();
// The ISO week id of a day string, found by the week's Thursday; nothing when the day does not parse.
std::optional<QString> beijingWeekOfDay(QStringView day);
// The Monday of a week id; nothing unless the week id is exactly the one its Monday maps back to.
std::optional<QString> mondayOfWeek(QStringView weekId);
std::optional<QString> sundayOfWeek(QStringView weekId);
// The history's days grouped by week, newest week first, each week's days oldest first.
QList<Week> weeks(const QList<SelectionDay>& days);

// --- Day-string helpers, shared with the archive and weekly pages. ---

// 00:00 UTC of "yyyy-MM-dd" (hyphen runs and edge hyphens tolerated); a day past the month's end rolls
// over into the next month. Nothing for any other shape or for month 0/13+, day 0/32+.
std::optional<QDateTime> utcMidnight(QStringView day);
// Monday 0 ... Sunday 6, on the UTC calendar.
int isoWeekday(const QDateTime& date);
// The UTC calendar day of a date as "yyyy-MM-dd".
QString dayString(const QDateTime& date);

} // namespace WeeklyDigest
