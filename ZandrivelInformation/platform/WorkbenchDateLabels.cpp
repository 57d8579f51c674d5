#include "platform/WorkbenchDateLabels.h"

#include "curation/WeeklyDigest.h"
#include "support/CivilCalendar.h"
#include "support/IsoDateTimeReader.h"

#include <QDateTime>
#include <optional>

namespace WorkbenchDateLabels {

namespace {

// The internet date-time with or without a fraction of a second; a lower-case "z" too, as the core's
// instant parsing takes it, so a signal's day and its label agree. An hour of 24 is no instant here.
constexpr IsoDateTimeReader::InstantForm instantForm{IsoDateTimeReader::Fraction::optional, true, false};

// An instant when the text holds a "T", else 00:00 UTC of a day string.
std::optional<qint64> milliseconds(const QString& text) {
    if (text.contains(u'T'))
        return IsoDateTimeReader::instantMilliseconds(text, instantForm);
    const std::optional<qint64> day = IsoDateTimeReader::calendarDay(text);
    if (!day)
        return std::nullopt;
    return *day * CivilCalendar::millisecondsPerDay;
}

} // namespace

QString label(const QString& text) {
    const std::optional<qint64> moment = milliseconds(text);
    if (!moment)
        return text;
    const QDate local = QDateTime::fromMSecsSinceEpoch(*moment, QTimeZone::utc())
                            .toTimeZone(WeeklyDigest::beijingZone())
                            .date();
    return QStringLiteral("%1月%2日").arg(local.month()).arg(local.day());
}

} // namespace WorkbenchDateLabels
