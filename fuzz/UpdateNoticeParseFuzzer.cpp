#include "pack/InformationUpdateNotice.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>

// The downloaded version notice: a notice or a refusal, never a crash. The bytes double as version texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto notice = InformationUpdateNotice::parse(bytes);
    if (notice && notice->downloadURL().host(QUrl::FullyEncoded) != InformationUpdateNotice::allowedHost())
        std::abort();

    const QString text = QString::fromUtf8(bytes);
    if (InformationUpdateNotice::isNewer(text, text))
        std::abort();
    const qsizetype middle = text.indexOf(u'\n');
    if (middle >= 0) {
        const QString candidate = text.left(middle);
        const QString current = text.mid(middle + 1);
        if (InformationUpdateNotice::isNewer(candidate, current) &&
            InformationUpdateNotice::isNewer(current, candidate))
            std::abort();
    }
    return 0;
}
