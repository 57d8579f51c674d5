#include "curation/ArchiveDigest.h"

#include "support/PlainTextOrder.h"

#include <algorithm>

namespace ArchiveDigest {

QList<SelectionDay> daysNewestFirst(const QList<SelectionDay>& days) {
    QList<SelectionDay> sorted = days;
    std::stable_sort(sorted.begin(), sorted.end(), [](const SelectionDay& left, const SelectionDay& right) {
        return PlainTextOrder::less(right.date, left.date);
    });
    return sorted;
}

QList<InformationSignal> focusSignals(const SelectionDay& day,
                                      const QHash<QString, InformationSignal>& index) {
    QList<InformationSignal> result;
    result.reserve(day.focusSignalIds.size());
    for (const QString& id : day.focusSignalIds) {
        const auto found = index.constFind(id);
        if (found != index.cend())
            result.append(*found);
    }
    return result;
}

QList<InformationSignal> focusSignals(const SelectionDay& day, const QList<InformationSignal>& signals) {
    QHash<QString, InformationSignal> index;
    index.reserve(signals.size());
    for (const InformationSignal& signal : signals) {
        if (!index.contains(signal.id))
            index.insert(signal.id, signal);
    }
    return focusSignals(day, index);
}

} // namespace ArchiveDigest
