#include "curation/SignalLookup.h"

#include "support/PlainTextOrder.h"

#include <utility>

SignalLookup::SignalLookup(const QList<InformationSignal>& signals) : m_signals(signals) {
    m_byId.reserve(m_signals.size());
    m_threadNumbers.reserve(m_signals.size());
    m_threadOfSignal.reserve(m_signals.size());
    m_lanes.reserve(m_signals.size());
    for (const InformationSignal& signal : std::as_const(m_signals)) {
        m_lanes.append(signal.lane);
        // Numbers are stored one up, so a fresh entry's 0 marks a thread not seen before.
        qsizetype& storedNumber = m_threadNumbers[signal.followTarget.id];
        if (storedNumber == 0) {
            m_latestByThread.append(&signal);
            m_idsByThread.append(QStringList());
            storedNumber = m_latestByThread.size();
        }
        const qsizetype number = storedNumber - 1;
        m_threadOfSignal.append(number);
        Signals& carriers = m_byId[signal.id];
        if (carriers.isEmpty())
            m_idsByThread[number].append(signal.id);
        carriers.append(&signal);
        const InformationSignal*& latest = m_latestByThread[number];
        if (PlainTextOrder::less(latest->observedAt, signal.observedAt))
            latest = &signal;
    }
}

const SignalLookup::Signals& SignalLookup::withId(QStringView id) const {
    static const Signals none;
    const auto found = m_byId.constFind(id);
    return found == m_byId.cend() ? none : *found;
}
