#include "intake/InformationIntake.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

// Whatever the user types: accepted or refused, never a crash; and what is stored normalises to itself,
// since duplicates are found by normalising the stored items again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto result = InformationIntake::normalize(input);
    if (!result)
        return 0;
    const auto again = InformationIntake::normalize(result->value);
    if (!again || !(*again == *result)) {
        std::fprintf(stderr, "not stable: \"%s\" -> \"%s\" -> \"%s\"\n", qPrintable(input),
                     qPrintable(result->value), again ? qPrintable(again->value) : "refused");
        std::abort();
    }
    const QList<CustomInformationSource> stored{CustomInformationSource{{}, result->value, {}}};
    if (!InformationIntake::contains(*result, stored))
        std::abort();
    return 0;
}
