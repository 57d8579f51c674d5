// The day arithmetic on std::chrono against the hand-written arithmetic it replaced, over 1.6 million
// consecutive days around 1970 (years -220 to 4160): both must give the same date, day number,
// weekday, ISO week and Monday for every day. Prints the time per day of each, median of the runs.
#include "support/CivilCalendar.h"
#include "support/HandWrittenCivilCalendar.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 firstDay = -800'000;
constexpr qint64 dayCount = 1'600'000;
constexpr int runs = 31;

namespace Old = HandWrittenCivilCalendar;
namespace New = CivilCalendar;

int disagreements() {
    int count = 0;
    for (qint64 days = firstDay; days < firstDay + dayCount; ++days) {
        const Old::CivilDate old = Old::civilFromDays(days);
        const New::CivilDate date = New::civilFromDays(days);
        const Old::IsoWeek oldWeek = Old::isoWeekOf(days);
        const New::IsoWeek week = New::isoWeekOf(days);
        const bool same =
            old.year == date.year && old.month == date.month && old.day == date.day &&
            Old::daysFromCivil(old.year, old.month, old.day) ==
                New::daysFromCivil(date.year, date.month, date.day) &&
            New::daysFromCivil(date.year, date.month, date.day) == days &&
            Old::weekdayFromDays(days) == New::weekdayFromDays(days) && oldWeek.year == week.year &&
            oldWeek.week == week.week &&
            Old::mondayOfIsoWeek(oldWeek.year, oldWeek.week) == New::mondayOfIsoWeek(week.year, week.week);
        if (!same) {
            if (count < 5)
                std::printf("  differ on day %lld\n", static_cast<long long>(days));
            ++count;
        }
    }
    return count;
}

// Nanoseconds per day of `work`, median over the runs; the sum it returns keeps the work from being dropped.
template <typename Work> double nanosecondsPerDay(Work work) {
    std::vector<qint64> times;
    qint64 sink = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (qint64 days = firstDay; days < firstDay + dayCount; ++days)
            sink += work(days);
        times.push_back(timer.nsecsElapsed());
    }
    if (sink == 42)
        std::printf(" ");
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]) / double(dayCount);
}

void compare(const char* label, double old, double now) {
    std::printf("%-34s %6.2f ns  %6.2f ns  %5.2fx\n", label, old, now, old / now);
}

} // namespace

int main() {
    const int differing = disagreements();
    std::printf("%lld days from day %lld: %d disagree\n", static_cast<long long>(dayCount),
                static_cast<long long>(firstDay), differing);
    if (differing != 0)
        return EXIT_FAILURE;

    std::printf("%-34s %9s  %9s  %6s\n", "per day", "by hand", "chrono", "faster");
    const double oldCivil = nanosecondsPerDay([](qint64 days) {
        const Old::CivilDate date = Old::civilFromDays(days);
        return date.year + date.month + date.day;
    });
    const double newCivil = nanosecondsPerDay([](qint64 days) {
        const New::CivilDate date = New::civilFromDays(days);
        return qint64(date.year) + date.month + date.day;
    });
    compare("day number to date", oldCivil, newCivil);

    const double oldDays = nanosecondsPerDay(
        [](qint64 days) { return Old::daysFromCivil(1970 + days % 4000, 1 + days % 12, 1 + days % 28); });
    const double newDays = nanosecondsPerDay([](qint64 days) {
        return New::daysFromCivil(int(1970 + days % 4000), int(1 + days % 12), int(1 + days % 28));
    });
    compare("date to day number", oldDays, newDays);

    const double oldWeekday =
        nanosecondsPerDay([](qint64 days) { return qint64(Old::weekdayFromDays(days)); });
    const double newWeekday =
        nanosecondsPerDay([](qint64 days) { return qint64(New::weekdayFromDays(days)); });
    compare("weekday", oldWeekday, newWeekday);

    const double oldWeek = nanosecondsPerDay([](qint64 days) {
        const Old::IsoWeek week = Old::isoWeekOf(days);
        return week.year + week.week;
    });
    const double newWeek = nanosecondsPerDay([](qint64 days) {
        const New::IsoWeek week = New::isoWeekOf(days);
        return qint64(week.year) + week.week;
    });
    compare("ISO week of a day", oldWeek, newWeek);

    const double oldMonday =
        nanosecondsPerDay([](qint64 days) { return Old::mondayOfIsoWeek(2000 + days % 400, 1 + days % 52); });
    const double newMonday = nanosecondsPerDay(
        [](qint64 days) { return New::mondayOfIsoWeek(int(2000 + days % 400), int(1 + days % 52)); });
    compare("Monday of an ISO week", oldMonday, newMonday);

    const double oldAll = oldCivil + oldDays + oldWeekday + oldWeek + oldMonday;
    const double newAll = newCivil + newDays + newWeekday + newWeek + newMonday;
    compare("all five", oldAll, newAll);
    return EXIT_SUCCESS;
}
