#include "workbench/WorkbenchDateLabels.h"

#include "curation/WeeklyDigest.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

namespace WorkbenchDateLabels {

namespace {

// Internet date-time: full date, "T", full time, optional fraction of a second, "Z" or ±hh:mm; a
// lower-case "z" too, as the core's instant parsing takes it, so a signal's day and its label agree.
// ASCII digits only, and \z rather than $, which would let a trailing newline through.
const QRegularExpression& instantPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2}))"
                       R"((?:\.[0-9]+)?(?:([Zz])|([+-])([0-9]{2}):([0-9]{2}))\z)"));
    return pattern;
}

const QRegularExpression& dayPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})\z)"));
    return pattern;
}

int number(const QRegularExpressionMatch& match, int group) {
    return match.capturedView(group).toInt();
}

std::optional<QDateTime> instant(const QString& text) {
    const QRegularExpressionMatch match = instantPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(number(match, 1), number(match, 2), number(match, 3));
    const int hour = number(match, 4);
    const int minute = number(match, 5);
    const int second = number(match, 6);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int offsetSeconds = 0;
    if (!match.hasCaptured(7)) {
        const int offsetHours = number(match, 9);
        const int offsetMinutes = number(match, 10);
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60;
        if (match.capturedView(8) == u"-")
            offsetSeconds = -offsetSeconds;
    }
    // Counted from UTC by hand: QTimeZone takes offsets only up to 14 hours and would misread the rest.
    return QDateTime(date, QTime(hour, minute, second), QTimeZone::utc()).addSecs(-offsetSeconds);
}

std::optional<QDateTime> dayStart(const QString& text) {
    const QRegularExpressionMatch match = dayPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(number(match, 1), number(match, 2), number(match, 3));
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), QTimeZone::utc());
}

} // namespace

QString label(const QString& text) {
    const std::optional<QDateTime> moment = text.contains(u'T') ? instant(text) : dayStart(text);
    if (!moment)
        return text;
    const QDate local = moment->toTimeZone(WeeklyDigest::beijingZone()).date();
    return QStringLiteral("%1月%2日").arg(local.month()).arg(local.day());
}

} // namespace WorkbenchDateLabels
