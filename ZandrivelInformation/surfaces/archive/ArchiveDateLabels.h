#pragma once

#include <QString>

// The archive's date labels of a day string, on the stored calendar day in every time zone. A text that
// is no day string shows as itself (the weekday as nothing), so a label never disappears.
namespace ArchiveDateLabels {

QString monthDay(const QString& day); // 5月3日
QString longDate(const QString& day); // 2026年5月3日
QString weekday(const QString& day);  // 星期日

} // namespace ArchiveDateLabels
