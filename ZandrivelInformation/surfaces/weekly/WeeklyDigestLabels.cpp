#include "surfaces/weekly/WeeklyDigestLabels.h"

#include "platform/DayStringFormat.h"

#include <QStringList>

namespace WeeklyDigestLabels {

namespace {

// The numbers are taken as written, without a calendar: 2026-13-45 reads 13月45日.
QString monthDay(const QString& day) {
    const QStringList pieces = day.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return day;
    bool monthRead = false;
    bool dayRead = false;
    const qlonglong month = pieces[1].toLongLong(&monthRead, 10);
    const qlonglong date = pieces[2].toLongLong(&dayRead, 10);
    if (!monthRead || !dayRead)
        return day;
    return QStringLiteral("%1月%2日").arg(month).arg(date);
}

} // namespace

QString dayLabel(const QString& day) {
    return DayStringFormat::format(day, u"M月d日 dddd").value_or(day);
}

QString shortRange(const QString& first, const QString& last) {
    return monthDay(first) + u'–' + monthDay(last);
}

} // namespace WeeklyDigestLabels
