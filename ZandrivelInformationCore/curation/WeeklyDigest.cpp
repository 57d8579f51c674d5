#include "curation/WeeklyDigest.h"

#include "support/CivilCalendar.h"
#include "support/PlainTextOrder.h"

#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace WeeklyDigest {

namespace {

using namespace CivilCalendar;

std::optional<int> decimal(QStringView text, qsizetype length) {
    if (text.size() != length)
        return std::nullopt;
    int value = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        value = value * 10 + (character.unicode() - u'0');
    }
    return value;
}

// The non-empty pieces of a text between separators, at most `count` of them; nothing when there are more.
template <qsizetype count>
std::optional<std::array<QStringView, count>> pieces(QStringView text, QStringView separator) {
    std::array<QStringView, count> found;
    qsizetype size = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0)
            end = text.size();
        if (end > start) {
            if (size == count)
                return std::nullopt;
            found[size++] = text.sliced(start, end - start);
        }
        start = end + separator.size();
    }
    if (size != count)
        return std::nullopt;
    return found;
}

// The day number of a day string: pieces between hyphens (empty ones dropped) of 4, 2 and 2 digits.
std::optional<qint64> dayNumber(QStringView day) {
    const auto parts = pieces<3>(day, u"-");
    if (!parts)
        return std::nullopt;
    const std::optional<int> year = decimal((*parts)[0], 4);
    const std::optional<int> month = decimal((*parts)[1], 2);
    const std::optional<int> dayOfMonth = decimal((*parts)[2], 2);
    if (!year || !month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 || *dayOfMonth > 31)
        return std::nullopt;
    return daysFromCivil(*year, *month, 1) + *dayOfMonth - 1;
}

qint64 dayNumber(const QDateTime& date) {
    return floorDivide(date.toMSecsSinceEpoch(), millisecondsPerDay);
}

QString weekIdOf(qint64 days) {
    const IsoWeek week = isoWeekOf(days);
    QString text;
    text.reserve(8);
    appendPadded(text, week.year, 4);
    text += u"-W";
    appendPadded(text, week.week, 2);
    return text;
}

std::optional<qint64> mondayNumber(QStringView weekId) {
    const auto parts = pieces<2>(weekId, u"-W");
    if (!parts)
        return std::nullopt;
    const std::optional<int> year = decimal((*parts)[0], 4);
    const std::optional<int> week = decimal((*parts)[1], 2);
    if (!year || !week || *week < 1 || *week > 53)
        return std::nullopt;
    const qint64 monday = mondayOfIsoWeek(*year, *week);
    // Only the week id that the Monday maps back to names it: no week 53 in a 52-week year.
    if (weekIdOf(monday) != weekId)
        return std::nullopt;
    return monday;
}

} // namespace

// The zone database has Asia/Shanghai on every supported system; a fixed +8 (the zone's offset since
// 1991) stands in should it be missing, rather than falling back to UTC.
const QTimeZone& beijingZone() {
    static const QTimeZone beijing = [] {
        const QTimeZone named("Asia/Shanghai");
        return named.isValid() ? named : QTimeZone(8 * 3600);
    }();
    return beijing;
}

QString beijingToday() {
    const QDate date = QDateTime::currentDateTimeUtc().toTimeZone(beijingZone()).date();
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

std::optional<QString> beijingWeekOfDay(QStringView day) {
    const std::optional<qint64> days = dayNumber(day);
    if (!days)
        return std::nullopt;
    return weekIdOf(*days);
}

std::optional<QString> mondayOfWeek(QStringView weekId) {
    const std::optional<qint64> monday = mondayNumber(weekId);
    if (!monday)
        return std::nullopt;
    return dayText(*monday);
}

std::optional<QString> sundayOfWeek(QStringView weekId) {
    const std::optional<qint64> monday = mondayNumber(weekId);
    if (!monday)
        return std::nullopt;
    return dayText(*monday + 6);
}

QList<Week> weeks(const QList<SelectionDay>& days) {
    QList<const SelectionDay*> sorted;
    sorted.reserve(days.size());
    for (const SelectionDay& day : days)
        sorted.append(&day);
    std::stable_sort(sorted.begin(), sorted.end(), [](const SelectionDay* left, const SelectionDay* right) {
        return PlainTextOrder::less(left->date, right->date);
    });

    // Grouped by the week's Thursday, so each week's id text is made once, not once per day.
    QHash<qint64, QList<SelectionDay>> groups;
    for (const SelectionDay* day : std::as_const(sorted)) {
        if (const std::optional<qint64> number = dayNumber(day->date))
            groups[isoThursdayOf(*number)].append(*day);
    }
    using WeekKey = std::pair<QString, qint64>; // week id, Thursday
    QList<WeekKey> weekIds;
    weekIds.reserve(groups.size());
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        weekIds.append({weekIdOf(group.key()), group.key()});
    std::sort(weekIds.begin(), weekIds.end(), [](const WeekKey& left, const WeekKey& right) {
        return PlainTextOrder::less(right.first, left.first);
    });

    QList<Week> result;
    result.reserve(weekIds.size());
    for (const auto& [weekId, thursday] : std::as_const(weekIds)) {
        const std::optional<qint64> monday = mondayNumber(weekId);
        if (!monday)
            continue;
        result.append(Week{weekId, dayText(*monday), dayText(*monday + 6), groups.value(thursday)});
    }
    return result;
}

std::optional<QDateTime> utcMidnight(QStringView day) {
    const std::optional<qint64> days = dayNumber(day);
    if (!days)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*days * millisecondsPerDay, Qt::UTC);
}

int isoWeekday(const QDateTime& date) {
    return weekdayFromDays(dayNumber(date));
}

QString dayString(const QDateTime& date) {
    return dayText(dayNumber(date));
}

} // namespace WeeklyDigest
