#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// Dates of the workspace file: ISO-8601 internet date-time, written in UTC with whole seconds.
namespace WorkspaceDateCoding {

QString encode(const QDateTime& date);
// Accepts "Z" or a numeric offset; refuses fractional seconds and any other spelling.
std::optional<QDateTime> decode(QStringView text);

} // namespace WorkspaceDateCoding
