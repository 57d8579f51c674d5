#pragma once

#include "curation/SignalLookup.h"
#include "records/InformationSignal.h"
#include "records/InformationWorkspace.h"
#include "records/SelectionDay.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The lists the workbench shows, computed from the current signals and the user's workspace, and the
// instant parsing they rest on. Pure functions: nothing here changes its arguments or keeps state.
namespace InformationProjection {

// The size of the focus list.
inline constexpr int defaultFocusLimit = 3;

// Names one version of a signal: its id, "@", its observedAt, joined as they are.
QString versionKey(const InformationSignal& signal);

// The visible signals: hidden ids and hidden versions left out, reduced lanes moved after the rest,
// input order kept within each group.
QList<InformationSignal> today(const QList<InformationSignal>& signals,
                               const InformationWorkspace& workspace);
// The same over a lookup's list.
QList<InformationSignal> today(const SignalLookup& lookup, const InformationWorkspace& workspace);

// At most `limit` focus signals: recent news, then updates, then older news rotated by the as-of UTC day;
// the focus of the previous Beijing day in `history` is skipped unless there are not enough others.
// Before 1970 the day number is floored (-1 for 1969-12-31), so the rotation steps on without a jump.
QList<InformationSignal> focusedToday(const QList<InformationSignal>& signals,
                                      const InformationWorkspace& workspace, int limit, QStringView asOf,
                                      const QList<SelectionDay>& history);

// The visible signals without the focus list (computed against the built-in selection history).
QList<InformationSignal> remainingToday(const QList<InformationSignal>& signals,
                                        const InformationWorkspace& workspace, int limit, QStringView asOf);

// One card per kept or followed thread: kept threads newest keeping first (a followed one shown by its
// newest version), then followed threads no kept entry brought in, in following order. Should an id
// occur twice among the signals, a kept entry for it brings in the thread of each, still once per thread.
QList<InformationSignal> kept(const QList<InformationSignal>& signals, const InformationWorkspace& workspace);

// The newest version of each followed thread, in following order.
QList<InformationSignal> following(const QList<InformationSignal>& signals,
                                   const InformationWorkspace& workspace);

// --- The same lists as pointers into the signals they were taken from, for callers that count or filter
// before they copy. A pointer stays valid while that list is left unchanged. ---

using SignalRefs = QList<const InformationSignal*>;

// What today() gives, as pointers into `signals`, or into the lookup's list.
SignalRefs todayRefs(const QList<InformationSignal>& signals, const InformationWorkspace& workspace);
SignalRefs todayRefs(const SignalLookup& lookup, const InformationWorkspace& workspace);

// What focusedToday() and remainingToday() give for signals that are already visible: a today list, or
// part of one in its order, which today() would leave as it is.
SignalRefs focusedAmongVisible(const SignalRefs& visible, int limit, QStringView asOf,
                               const QList<SelectionDay>& history);
SignalRefs remainingAmongVisible(const SignalRefs& visible, int limit, QStringView asOf);

// What kept() gives, as pointers into `signals`, or into the lookup's list.
SignalRefs keptRefs(const QList<InformationSignal>& signals, const InformationWorkspace& workspace);
SignalRefs keptRefs(const SignalLookup& lookup, const InformationWorkspace& workspace);

// The signals themselves, in the given order.
QList<InformationSignal> values(const SignalRefs& refs);

// --- Instant parsing helpers, used by the projections, the verified-ago label and their tests. ---

// The hand-written UTC fast path: "yyyy-MM-ddThh:mm:ss[.f...]Z" (T or t, Z upper case only) to seconds
// since 1970, fraction included. Day and second are range-checked, not checked against the month, so an
// overflowing day or second 60 rolls over. Nothing for any other shape.
std::optional<double> fastISOSeconds(QStringView text);

// Fallback for internet date-time text without fractional seconds, "Z" or a numeric offset.
std::optional<QDateTime> parseInternetDateTime(QStringView text);
// Fallback for internet date-time text with fractional seconds (at least one digit), "Z" or an offset.
std::optional<QDateTime> parseFractionalDateTime(QStringView text);

// The fast path, then the two fallbacks in that order. The result is in UTC, whole milliseconds.
std::optional<QDateTime> parseISODate(QStringView text);

// Whole milliseconds since 1970 (truncated toward zero) of an instant text.
std::optional<qint64> isoMilliseconds(QStringView text);

// The calendar day at UTC+8 (a fixed offset, not a named zone) of an instant, as "yyyy-MM-dd".
QString beijingDay(qint64 milliseconds);

} // namespace InformationProjection
