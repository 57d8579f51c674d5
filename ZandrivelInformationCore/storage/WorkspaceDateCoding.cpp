#include "storage/WorkspaceDateCoding.h"

#include "support/IsoDateTimeReader.h"

namespace WorkspaceDateCoding {

QString encode(const QDateTime& date) {
    const QDateTime wholeSeconds = date.toUTC().addMSecs(-date.time().msec());
    return wholeSeconds.toString(Qt::ISODate);
}

std::optional<QDateTime> decode(QStringView text) {
    // Only the upper-case letters, and whole seconds, as every save writes; "24:00:00" is the next day's
    // start.
    constexpr IsoDateTimeReader::InstantForm form{IsoDateTimeReader::Fraction::refused, false, true};
    const std::optional<qint64> milliseconds = IsoDateTimeReader::instantMilliseconds(text, form);
    if (!milliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC);
}

} // namespace WorkspaceDateCoding
