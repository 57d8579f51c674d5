#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Day strings ("yyyy-MM-dd") shown as dates. A day string names a calendar day, so it is read as 00:00 UTC
// (a day past the month's end rolling over into the next month, as the weekly calendar reads it) and
// formatted on that UTC day, never in the machine's zone: the label names the stored day everywhere.
namespace DayStringFormat {

// `pattern` is a QLocale date pattern ("M月d日", "dddd"), in the zh_CN locale; nothing when the text is
// no day string.
std::optional<QString> format(QStringView day, QStringView pattern);

} // namespace DayStringFormat
