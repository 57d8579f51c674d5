#include "SignalLookup.h"

#include "PlainTextOrder.h"

#include <utility>

SignalLookup::SignalLookup(const QList<InformationSignal>& signals) : m_signals(signals) {
    m_byId.reserve(m_signals.size());
    m_latestByThread.reserve(m_signals.size());
    for (const InformationSignal& signal : std::as_const(m_signals)) {
        m_byId[signal.id].append(&signal);
        const InformationSignal*& latest = m_latestByThread[signal.followTarget.id];
        if (!latest || PlainTextOrder::less(latest->observedAt, signal.observedAt))
            latest = &signal;
    }
}

const SignalLookup::Signals& SignalLookup::withId(QStringView id) const {
    static const Signals none;
    const auto found = m_byId.constFind(id);
    return found == m_byId.cend() ? none : *found;
}

const InformationSignal* SignalLookup::latestOf(QStringView thread) const {
    return m_latestByThread.value(thread);
}
