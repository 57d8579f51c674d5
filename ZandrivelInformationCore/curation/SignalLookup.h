#pragma once

#include "records/InformationSignal.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// One list of signals by id and by thread, built once for callers that ask the same list again and again.
// It shares the list itself, so its pointers stay valid for as long as it lives. Threads are numbered from
// 0 in the order they first occur, so callers can mark them in plain arrays.
class SignalLookup {
public:
    using Signals = QVarLengthArray<const InformationSignal*, 1>;

    explicit SignalLookup(const QList<InformationSignal>& signals);

    const QList<InformationSignal>& signals() const { return m_signals; }
    // The position of one of the list's signals.
    qsizetype indexOf(const InformationSignal* signal) const { return signal - m_signals.constData(); }
    // The lane of the signal at a position, from a compact copy that stays in cache.
    InformationLane laneAt(qsizetype index) const { return m_lanes[index]; }
    // Every signal carrying `id`, in list order; empty for an unknown id.
    const Signals& withId(QStringView id) const;

    qsizetype threadCount() const { return m_latestByThread.size(); }
    // The number of a thread, or -1 when no signal belongs to it.
    qsizetype threadNumber(QStringView thread) const { return m_threadNumbers.value(thread) - 1; }
    // The thread number of one of the list's signals.
    qsizetype threadNumberOf(const InformationSignal* signal) const {
        return m_threadOfSignal[indexOf(signal)];
    }
    // The ids whose first signal belongs to a thread, in list order: an id counts under one thread only.
    const QStringList& idsOfThread(qsizetype threadNumber) const { return m_idsByThread[threadNumber]; }
    // The newest version of a thread by observedAt, the first in the list on equal times.
    const InformationSignal* latestOf(qsizetype threadNumber) const { return m_latestByThread[threadNumber]; }

private:
    QList<InformationSignal> m_signals;
    QList<InformationLane> m_lanes;
    QHash<QStringView, Signals> m_byId;
    QHash<QStringView, qsizetype> m_threadNumbers; // one up
    QList<qsizetype> m_threadOfSignal;
    QList<const InformationSignal*> m_latestByThread;
    QList<QStringList> m_idsByThread;
};
