#pragma once

#include "records/InformationSignal.h"

#include <QList>
#include <QString>

// The lowered texts the kept search looks through, with exactly QString::toLower's result.
namespace KeptSearchText {

// Appends `text` as QString::toLower gives it.
void appendLowered(QString& out, const QString& text);
// Whether `text` in lower case contains `query`; `scratch` is reused between calls.
bool containsLowered(const QString& text, const QString& query, QString& scratch);
// A signal's own part: its title, source, thread label and scope, lowered, each followed by a space.
QString ofSignal(const InformationSignal& signal);
QList<QString> ofSignals(const QList<InformationSignal>& signals);

} // namespace KeptSearchText
