#include "pack/InformationPackSync.h"

#include <QByteArray>

// A downloaded content pack or retired-signal list: a snapshot or a refusal, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)InformationPackSync::parse(bytes);
    (void)InformationPackSync::parseRetiredSignals(bytes);
    return 0;
}
