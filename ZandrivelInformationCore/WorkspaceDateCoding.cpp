#include "WorkspaceDateCoding.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace WorkspaceDateCoding {

QString encode(const QDateTime& date) {
    const QDateTime wholeSeconds = date.toUTC().addMSecs(-date.time().msec());
    return wholeSeconds.toString(Qt::ISODate);
}

std::optional<QDateTime> decode(QStringView text) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})\z)"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace WorkspaceDateCoding
