#include "SignalLookup.h"

#include "PlainTextOrder.h"

#include <utility>

SignalLookup::SignalLookup(const QList<InformationSignal>& signals) : m_signals(signals) {
    m_byId.reserve(m_signals.size());
    m_threadNumbers.reserve(m_signals.size());
    m_threadOfSignal.reserve(m_signals.size());
    for (const InformationSignal& signal : std::as_const(m_signals)) {
        m_byId[signal.id].append(&signal);
        const auto thread = m_threadNumbers.constFind(signal.followTarget.id);
        if (thread == m_threadNumbers.cend()) {
            m_threadOfSignal.append(m_latestByThread.size());
            m_threadNumbers.insert(signal.followTarget.id, m_latestByThread.size());
            m_latestByThread.append(&signal);
            continue;
        }
        m_threadOfSignal.append(*thread);
        const InformationSignal*& latest = m_latestByThread[*thread];
        if (PlainTextOrder::less(latest->observedAt, signal.observedAt))
            latest = &signal;
    }
}

const SignalLookup::Signals& SignalLookup::withId(QStringView id) const {
    static const Signals none;
    const auto found = m_byId.constFind(id);
    return found == m_byId.cend() ? none : *found;
}
