#pragma once

#include "records/InformationSignal.h"
#include "records/SelectionDay.h"

#include <QHash>
#include <QList>
#include <QString>

// The selection history as the archive shows it.
namespace ArchiveDigest {

// Newest date first; days with the same date keep their order.
QList<SelectionDay> daysNewestFirst(const QList<SelectionDay>& days);

// The day's focus signals that the index knows, in the day's order; unknown ids are passed over.
QList<InformationSignal> focusSignals(const SelectionDay& day,
                                      const QHash<QString, InformationSignal>& index);
// As above with the index built from a list; of signals sharing an id the first one counts.
QList<InformationSignal> focusSignals(const SelectionDay& day, const QList<InformationSignal>& signals);

} // namespace ArchiveDigest
