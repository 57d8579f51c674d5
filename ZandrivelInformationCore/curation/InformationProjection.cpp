#include "curation/InformationProjection.h"

#include "pack/InformationSeed.h"
#include "support/CivilCalendar.h"
#include "support/IsoDateTimeReader.h"
#include "support/PlainTextOrder.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace InformationProjection {

namespace {

using CivilCalendar::daysFromCivil;
using CivilCalendar::floorDivide;
using CivilCalendar::floorModulo;
using CivilCalendar::millisecondsPerDay;

constexpr qint64 beijingOffsetMilliseconds = 28'800'000;

// Whole milliseconds of a second count, truncated toward zero.
qint64 truncatedMilliseconds(double seconds) {
    return static_cast<qint64>(seconds * 1000.0);
}

// The two fallbacks read the internet date-time form without and with a fraction of a second, taking
// "t" and "z" for the letters and "24:00:00" as the next day's start, as ISO-8601 allows.
constexpr IsoDateTimeReader::InstantForm internetDateTime{IsoDateTimeReader::Fraction::refused, true, true};
constexpr IsoDateTimeReader::InstantForm fractionalDateTime{IsoDateTimeReader::Fraction::required, true,
                                                            true};

std::optional<QDateTime> utcDate(std::optional<qint64> milliseconds) {
    if (!milliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC);
}

std::optional<qint64> millisecondsOf(QStringView text) {
    if (const std::optional<double> seconds = fastISOSeconds(text))
        return truncatedMilliseconds(*seconds);
    if (const std::optional<qint64> milliseconds =
            IsoDateTimeReader::instantMilliseconds(text, internetDateTime))
        return milliseconds;
    return IsoDateTimeReader::instantMilliseconds(text, fractionalDateTime);
}

// What `hidden` holds about one signal id: the bare id, and the observedAt texts of hidden versions.
struct HiddenMarks {
    bool everyVersion = false;
    QVarLengthArray<QStringView, 2> versions;
};

// Indexed by id, so a signal costs one lookup and no key text. A key with several "@" could be the
// version key of more than one id, so it is filed under each of them.
QHash<QStringView, HiddenMarks> hiddenMarks(const QStringList& hidden) {
    QHash<QStringView, HiddenMarks> marks;
    marks.reserve(2 * hidden.size()); // a version key files its id as well
    for (const QString& key : hidden) {
        marks[key].everyVersion = true;
        for (qsizetype at = key.indexOf(u'@'); at >= 0; at = key.indexOf(u'@', at + 1))
            marks[QStringView(key).first(at)].versions.append(QStringView(key).sliced(at + 1));
    }
    return marks;
}

bool isHidden(const QHash<QStringView, HiddenMarks>& marks, const InformationSignal& signal) {
    const auto found = marks.constFind(signal.id);
    if (found == marks.cend())
        return false;
    return found->everyVersion || found->versions.contains(QStringView(signal.observedAt));
}

// The day of the previous selection: the greatest date below the as-of Beijing day, the first on ties.
QSet<QString> previousFocus(const QList<SelectionDay>& history, const QString& asOfDay) {
    const SelectionDay* previous = nullptr;
    for (const SelectionDay& day : history) {
        if (!PlainTextOrder::less(day.date, asOfDay))
            continue;
        if (!previous || PlainTextOrder::less(previous->date, day.date))
            previous = &day;
    }
    if (!previous)
        return {};
    return QSet<QString>(previous->focusSignalIds.cbegin(), previous->focusSignalIds.cend());
}

// True when `refs` are the signals themselves, all of them in their order.
bool isWholeList(const SignalRefs& refs, const QList<InformationSignal>& signals) {
    if (refs.size() != signals.size())
        return false;
    for (qsizetype index = 0; index < refs.size(); ++index) {
        if (refs[index] != &signals[index])
            return false;
    }
    return true;
}

// The newest version of each of `threads` among the signals, the first on equal times; null for a thread
// with no signal. Every thread is a key, so one lookup per signal serves as the membership test as well.
QHash<QStringView, const InformationSignal*> latestByThread(const QList<InformationSignal>& signals,
                                                            const QStringList& threads) {
    QHash<QStringView, const InformationSignal*> latest;
    latest.reserve(threads.size());
    for (const QString& thread : threads)
        latest.insert(thread, nullptr);
    for (const InformationSignal& signal : signals) {
        const auto found = latest.find(signal.followTarget.id);
        if (found != latest.end() &&
            (!*found || PlainTextOrder::less((*found)->observedAt, signal.observedAt)))
            *found = &signal;
    }
    return latest;
}

} // namespace

QString versionKey(const InformationSignal& signal) {
    return signal.id + u'@' + signal.observedAt;
}

QList<InformationSignal> today(const QList<InformationSignal>& signals,
                               const InformationWorkspace& workspace) {
    const SignalRefs shown = todayRefs(signals, workspace);
    // Nothing hidden and nothing moved: the list itself, shared rather than copied.
    if (isWholeList(shown, signals))
        return signals;
    return values(shown);
}

QList<InformationSignal> today(const SignalLookup& lookup, const InformationWorkspace& workspace) {
    const SignalRefs shown = todayRefs(lookup, workspace);
    if (isWholeList(shown, lookup.signals()))
        return lookup.signals();
    return values(shown);
}

QList<InformationSignal> focusedToday(const QList<InformationSignal>& signals,
                                      const InformationWorkspace& workspace, int limit, QStringView asOf,
                                      const QList<SelectionDay>& history) {
    if (limit < 1)
        return {};
    return values(focusedAmongVisible(todayRefs(signals, workspace), limit, asOf, history));
}

QList<InformationSignal> remainingToday(const QList<InformationSignal>& signals,
                                        const InformationWorkspace& workspace, int limit, QStringView asOf) {
    return values(remainingAmongVisible(todayRefs(signals, workspace), limit, asOf));
}

namespace {

// Orders kept entries like QDateTime does (an invalid time before every valid one), compared as numbers.
struct KeptEntry {
    QStringView id;
    bool valid = false;
    qint64 savedAt = 0;

    bool newerThan(const KeptEntry& other) const {
        if (valid != other.valid)
            return valid;
        if (savedAt != other.savedAt)
            return savedAt > other.savedAt;
        return PlainTextOrder::less(id, other.id);
    }
};

// The saved entries newest first, on equal times by id.
QList<KeptEntry> keptEntriesNewestFirst(const InformationWorkspace& workspace) {
    QList<KeptEntry> entries;
    entries.reserve(workspace.saved.size());
    for (auto entry = workspace.saved.cbegin(); entry != workspace.saved.cend(); ++entry) {
        const QDateTime& savedAt = entry.value().savedAt;
        entries.append({entry.key(), savedAt.isValid(), savedAt.isValid() ? savedAt.toMSecsSinceEpoch() : 0});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const KeptEntry& left, const KeptEntry& right) { return left.newerThan(right); });
    return entries;
}

} // namespace

QList<InformationSignal> kept(const QList<InformationSignal>& signals,
                              const InformationWorkspace& workspace) {
    return values(keptRefs(signals, workspace));
}

QList<InformationSignal> following(const QList<InformationSignal>& signals,
                                   const InformationWorkspace& workspace) {
    const auto latest = latestByThread(signals, workspace.following);
    SignalRefs result;
    for (const QString& thread : workspace.following) {
        if (const InformationSignal* signal = latest.value(thread))
            result.append(signal);
    }
    return values(result);
}

SignalRefs todayRefs(const QList<InformationSignal>& signals, const InformationWorkspace& workspace) {
    const QHash<QStringView, HiddenMarks> hidden = hiddenMarks(workspace.hidden);
    SignalRefs shown;
    SignalRefs moved;
    shown.reserve(signals.size());
    for (const InformationSignal& signal : signals) {
        if (isHidden(hidden, signal))
            continue;
        (workspace.reducedLanes.contains(signal.lane) ? moved : shown).append(&signal);
    }
    shown.append(moved);
    return shown;
}

// Each hidden key looked up by id, so the signals themselves are read only where a key names them.
SignalRefs todayRefs(const SignalLookup& lookup, const InformationWorkspace& workspace) {
    const qsizetype count = lookup.signals().size();
    QList<bool> hidden(count, false);
    for (const QString& key : workspace.hidden) {
        for (const InformationSignal* signal : lookup.withId(key))
            hidden[lookup.indexOf(signal)] = true;
        for (qsizetype at = key.indexOf(u'@'); at >= 0; at = key.indexOf(u'@', at + 1)) {
            const QStringView observedAt = QStringView(key).sliced(at + 1);
            for (const InformationSignal* signal : lookup.withId(QStringView(key).first(at))) {
                if (signal->observedAt == observedAt)
                    hidden[lookup.indexOf(signal)] = true;
            }
        }
    }
    std::array<bool, RawValues<InformationLane>::names.size()> reduced{};
    for (const InformationLane lane : workspace.reducedLanes)
        reduced[static_cast<std::size_t>(lane)] = true;
    const InformationSignal* first = lookup.signals().constData();
    SignalRefs shown;
    SignalRefs moved;
    shown.reserve(count);
    for (qsizetype index = 0; index < count; ++index) {
        if (!hidden[index])
            (reduced[static_cast<std::size_t>(lookup.laneAt(index))] ? moved : shown).append(first + index);
    }
    shown.append(moved);
    return shown;
}

SignalRefs focusedAmongVisible(const SignalRefs& visible, int limit, QStringView asOf,
                               const QList<SelectionDay>& history) {
    if (limit < 1)
        return {};
    SignalRefs updates;
    SignalRefs news;
    updates.reserve(visible.size());
    news.reserve(visible.size());
    for (const InformationSignal* signal : visible)
        (signal->kind == InformationSignalKind::update ? updates : news).append(signal);

    const std::optional<qint64> asOfMilliseconds = isoMilliseconds(asOf);
    if (!asOfMilliseconds) {
        SignalRefs plain = updates + news;
        return plain.mid(0, std::min<qsizetype>(limit, plain.size()));
    }

    const qint64 cutoff = *asOfMilliseconds - millisecondsPerDay;
    SignalRefs recent;
    SignalRefs older;
    older.reserve(news.size());
    for (const InformationSignal* signal : std::as_const(news)) {
        const qint64 observed = millisecondsOf(signal->observedAt).value_or(0);
        (observed >= cutoff ? recent : older).append(signal);
    }
    // Older news take turns at the head, one step per UTC day; days before 1970 count down (floored).
    if (older.size() > 1) {
        const qsizetype turn = floorModulo(floorDivide(*asOfMilliseconds, millisecondsPerDay), older.size());
        std::rotate(older.begin(), older.begin() + turn, older.end());
    }

    const SignalRefs candidates = recent + updates + older;
    const QSet<QString> skip = previousFocus(history, beijingDay(*asOfMilliseconds));
    SignalRefs selected;
    QSet<QString> selectedIds;
    for (const InformationSignal* signal : candidates) {
        if (selected.size() >= limit)
            break;
        if (!skip.contains(signal->id)) {
            selected.append(signal);
            selectedIds.insert(signal->id);
        }
    }
    for (const InformationSignal* signal : candidates) {
        if (selected.size() >= limit)
            break;
        if (!selectedIds.contains(signal->id)) {
            selected.append(signal);
            selectedIds.insert(signal->id);
        }
    }
    return selected;
}

SignalRefs remainingAmongVisible(const SignalRefs& visible, int limit, QStringView asOf) {
    const SignalRefs focus = focusedAmongVisible(visible, limit, asOf, InformationSeed::selectionHistory());
    // A few focus ids are compared directly: unequal lengths settle most comparisons without reading a
    // text, where a set would hash every visible id.
    const bool fewFocus = focus.size() <= 8;
    QSet<QStringView> focusIds;
    if (!fewFocus) {
        for (const InformationSignal* signal : focus)
            focusIds.insert(signal->id);
    }
    const auto inFocus = [&](const InformationSignal* signal) {
        if (!fewFocus)
            return focusIds.contains(signal->id);
        return std::any_of(focus.cbegin(), focus.cend(),
                           [signal](const InformationSignal* chosen) { return chosen->id == signal->id; });
    };
    SignalRefs rest;
    rest.reserve(visible.size());
    for (const InformationSignal* signal : visible) {
        if (!inFocus(signal))
            rest.append(signal);
    }
    return rest;
}

// A list that repeats an id has no single signal for a kept entry: every signal carrying the id brings
// its thread in (input order), so no kept thread is dropped and none is listed twice.
SignalRefs keptRefs(const QList<InformationSignal>& signals, const InformationWorkspace& workspace) {
    // Only the kept ids need an index.
    QHash<QStringView, QVarLengthArray<const InformationSignal*, 1>> byId;
    byId.reserve(workspace.saved.size());
    for (auto entry = workspace.saved.cbegin(); entry != workspace.saved.cend(); ++entry)
        byId.insert(entry.key(), {});
    for (const InformationSignal& signal : signals) {
        const auto found = byId.find(signal.id);
        if (found != byId.end())
            found->append(&signal);
    }
    // A thread is shown by its newest version only while it is followed.
    const auto latest = latestByThread(signals, workspace.following);

    QSet<QStringView> emitted;
    emitted.reserve(workspace.saved.size() + workspace.following.size());
    SignalRefs result;
    const auto add = [&](const InformationSignal* signal) {
        const qsizetype before = emitted.size();
        emitted.insert(signal->followTarget.id);
        if (emitted.size() != before)
            result.append(signal);
    };
    for (const KeptEntry& entry : keptEntriesNewestFirst(workspace)) {
        for (const InformationSignal* saved : byId.value(entry.id)) {
            const auto followed = latest.constFind(saved->followTarget.id);
            add(followed != latest.cend() ? *followed : saved);
        }
    }
    for (const QString& thread : workspace.following) {
        if (const InformationSignal* signal = latest.value(thread))
            add(signal);
    }
    return result;
}

// The same steps with the threads marked by number.
SignalRefs keptRefs(const SignalLookup& lookup, const InformationWorkspace& workspace) {
    QList<bool> followed(lookup.threadCount(), false);
    QList<qsizetype> followedInOrder;
    followedInOrder.reserve(workspace.following.size());
    for (const QString& thread : workspace.following) {
        const qsizetype number = lookup.threadNumber(thread);
        if (number >= 0) {
            followed[number] = true;
            followedInOrder.append(number);
        }
    }
    QList<bool> emitted(lookup.threadCount(), false);
    SignalRefs result;
    const auto add = [&](qsizetype thread, const InformationSignal* signal) {
        if (emitted[thread])
            return;
        emitted[thread] = true;
        result.append(signal);
    };
    for (const KeptEntry& entry : keptEntriesNewestFirst(workspace)) {
        for (const InformationSignal* saved : lookup.withId(entry.id)) {
            const qsizetype thread = lookup.threadNumberOf(saved);
            add(thread, followed[thread] ? lookup.latestOf(thread) : saved);
        }
    }
    for (const qsizetype thread : std::as_const(followedInOrder))
        add(thread, lookup.latestOf(thread));
    return result;
}

QList<InformationSignal> values(const SignalRefs& refs) {
    QList<InformationSignal> result;
    result.reserve(refs.size());
    for (const InformationSignal* signal : refs)
        result.append(*signal);
    return result;
}

// Only ASCII can pass the checks below, so UTF-16 positions here are the UTF-8 byte positions.
std::optional<double> fastISOSeconds(QStringView text) {
    const qsizetype n = text.size();
    if (n < 20)
        return std::nullopt;
    const auto at = [&](qsizetype index) { return text[index].unicode(); };
    if ((at(10) != u'T' && at(10) != u't') || at(n - 1) != u'Z')
        return std::nullopt;
    const std::optional<IsoDateTimeReader::AsciiDateTime> fields = IsoDateTimeReader::asciiDateTime(text);
    if (!fields || fields->month < 1 || fields->month > 12 || fields->day < 1 || fields->day > 31 ||
        fields->hour > 23 || fields->minute > 59 || fields->second > 60)
        return std::nullopt;

    double fraction = 0;
    if (n > 20) {
        if (at(19) != u'.' || n < 22)
            return std::nullopt;
        double weight = 0.1;
        for (qsizetype index = 20; index < n - 1; ++index) {
            const char16_t unit = at(index);
            if (unit < u'0' || unit > u'9')
                return std::nullopt;
            fraction += (unit - u'0') * weight;
            weight = index == 20 ? 0.01 : weight / 10;
        }
    }
    const qint64 days = daysFromCivil(fields->year, fields->month, fields->day);
    const qint64 secondsOfDay = qint64(fields->hour) * 3600 + qint64(fields->minute) * 60 + fields->second;
    return fraction + static_cast<double>(days * 86400 + secondsOfDay);
}

std::optional<QDateTime> parseInternetDateTime(QStringView text) {
    return utcDate(IsoDateTimeReader::instantMilliseconds(text, internetDateTime));
}

std::optional<QDateTime> parseFractionalDateTime(QStringView text) {
    return utcDate(IsoDateTimeReader::instantMilliseconds(text, fractionalDateTime));
}

std::optional<QDateTime> parseISODate(QStringView text) {
    if (const std::optional<double> seconds = fastISOSeconds(text))
        return QDateTime::fromMSecsSinceEpoch(truncatedMilliseconds(*seconds), Qt::UTC);
    if (std::optional<QDateTime> date = parseInternetDateTime(text))
        return date;
    return parseFractionalDateTime(text);
}

std::optional<qint64> isoMilliseconds(QStringView text) {
    return millisecondsOf(text);
}

QString beijingDay(qint64 milliseconds) {
    return CivilCalendar::dayText(floorDivide(milliseconds + beijingOffsetMilliseconds, millisecondsPerDay));
}

} // namespace InformationProjection
