#pragma once

#include "model/support/ModelTestSite.h"

// A small stored pack, newer than the seed, whose threads have several versions:
// thread:a has a1 and a2 (verified-change), b is a snapshot baseline, c is watched by the editors.
namespace ModelTestPack {

inline const QString asOf = QStringLiteral("2026-09-01T08:00:00.000Z");

inline QList<PackDocuments::SignalSpec> signals() {
    PackDocuments::SignalSpec a1 = PackDocuments::spec(QStringLiteral("a1"), QStringLiteral("thread:a"));
    a1.observedAt = QStringLiteral("2026-08-31T08:00:00.000Z");
    a1.why = QStringLiteral("Why a1");
    PackDocuments::SignalSpec a2 = PackDocuments::spec(QStringLiteral("a2"), QStringLiteral("thread:a"));
    a2.state = QStringLiteral("update");
    a2.why = QStringLiteral("Why a2");
    PackDocuments::SignalSpec b = PackDocuments::spec(QStringLiteral("b"), QStringLiteral("thread:b"));
    b.updateMode = QStringLiteral("snapshot-baseline");
    b.lane = QStringLiteral("workflow");
    PackDocuments::SignalSpec c = PackDocuments::spec(QStringLiteral("c"), QStringLiteral("thread:c"));
    c.updateMode = QStringLiteral("editorial-watch");
    c.lane = QStringLiteral("opportunity");
    c.title = QStringLiteral("Quiet Harbour");
    return {a1, a2, b, c};
}

// A retired version of thread:a.
inline QList<PackDocuments::SignalSpec> retired() {
    return {PackDocuments::spec(QStringLiteral("a0"), QStringLiteral("thread:a"))};
}

inline void store(const ModelTestSite& site, const QString& packAsOf = asOf,
                  const QList<SelectionDay>& history = {}) {
    site.write(QStringLiteral("information-pack.json"), PackDocuments::pack(packAsOf, signals(), history));
    site.write(QStringLiteral("retired-signals.json"), PackDocuments::retired(retired()));
}

inline InformationSignal find(const InformationModel& model, const QString& id) {
    for (const InformationSignal& signal : model.signals()) {
        if (signal.id == id)
            return signal;
    }
    return model.signalById(id).value_or(InformationSignal());
}

} // namespace ModelTestPack
