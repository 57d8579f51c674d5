#pragma once

#include "records/InformationSignal.h"

#include <QList>
#include <QStringList>

// The ids of a list of signals, in order: what most list assertions compare.
inline QStringList ids(const QList<InformationSignal>& signals) {
    QStringList result;
    result.reserve(signals.size());
    for (const InformationSignal& signal : signals)
        result.append(signal.id);
    return result;
}
