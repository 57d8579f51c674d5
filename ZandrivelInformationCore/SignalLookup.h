#pragma once

#include "InformationSignal.h"

#include <QHash>
#include <QList>
#include <QStringView>
#include <QVarLengthArray>

// One list of signals by id and by thread, built once for callers that ask the same list again and again.
// It shares the list itself, so its pointers stay valid for as long as it lives.
class SignalLookup {
public:
    using Signals = QVarLengthArray<const InformationSignal*, 1>;

    explicit SignalLookup(const QList<InformationSignal>& signals);

    const QList<InformationSignal>& signals() const { return m_signals; }
    // Every signal carrying `id`, in list order; empty for an unknown id.
    const Signals& withId(QStringView id) const;
    // The newest version of a thread by observedAt, the first in the list on equal times; null when no
    // signal belongs to the thread.
    const InformationSignal* latestOf(QStringView thread) const;
    // The position of one of the list's signals.
    qsizetype indexOf(const InformationSignal* signal) const { return signal - m_signals.constData(); }

private:
    QList<InformationSignal> m_signals;
    QHash<QStringView, Signals> m_byId;
    QHash<QStringView, const InformationSignal*> m_latestByThread;
};
