#pragma once

#include <QString>

// The weekly digest's date texts. Day strings are read on their stored calendar day in every zone.
namespace WeeklyDigestLabels {

// "5月3日 星期日"; a text that is no day string shows as itself.
QString dayLabel(const QString& day);
// "4月27日–5月3日": the month and day numbers of two day strings as written, without leading zeros;
// a text that is not three pieces with numeric month and day shows as itself.
QString shortRange(const QString& first, const QString& last);

} // namespace WeeklyDigestLabels
