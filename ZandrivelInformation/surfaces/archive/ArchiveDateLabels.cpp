#include "surfaces/archive/ArchiveDateLabels.h"

#include "platform/DayStringFormat.h"

namespace ArchiveDateLabels {

QString monthDay(const QString& day) {
    return DayStringFormat::format(day, u"M月d日").value_or(day);
}

QString longDate(const QString& day) {
    return DayStringFormat::format(day, u"yyyy年M月d日").value_or(day);
}

QString weekday(const QString& day) {
    return DayStringFormat::format(day, u"dddd").value_or(QString());
}

} // namespace ArchiveDateLabels
