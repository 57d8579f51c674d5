#include "curation/ArchiveDigest.h"

#include <QTest>

using namespace ArchiveDigest;

namespace {

InformationSignal signal(const QString& id, const QString& title = {}) {
    InformationSignal result;
    result.id = id;
    result.title = title;
    return result;
}

QStringList titles(const QList<InformationSignal>& signals) {
    QStringList result;
    for (const InformationSignal& item : signals)
        result.append(item.id + u':' + item.title);
    return result;
}

} // namespace

class ArchiveDigestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newestFirstAndStable() {
        const QList<SelectionDay> days{{u"2026-04-29"_qs, {}, 1},
                                       {u"2026-05-01"_qs, {u"first"_qs}, 2},
                                       {u"2026-04-30"_qs, {}, 3},
                                       {u"2026-05-01"_qs, {u"second"_qs}, 4}};
        const QList<SelectionDay> sorted = daysNewestFirst(days);
        QCOMPARE(sorted, (QList<SelectionDay>{days[1], days[3], days[2], days[0]}));
        QVERIFY(daysNewestFirst({}).isEmpty());
    }

    void focusSignalsInDayOrder() {
        const SelectionDay day{u"2026-05-01"_qs, {u"a"_qs, u"x"_qs, u"b"_qs, u"a"_qs}, 4};
        const QHash<QString, InformationSignal> index{{u"a"_qs, signal(u"a"_qs)}, {u"b"_qs, signal(u"b"_qs)}};
        QCOMPARE(titles(focusSignals(day, index)), (QStringList{u"a:"_qs, u"b:"_qs, u"a:"_qs}));

        // From a list; of two signals with one id the first counts.
        const QList<InformationSignal> list{signal(u"b"_qs, u"one"_qs), signal(u"a"_qs, u"one"_qs),
                                            signal(u"a"_qs, u"two"_qs)};
        QCOMPARE(titles(focusSignals(day, list)), (QStringList{u"a:one"_qs, u"b:one"_qs, u"a:one"_qs}));
        QVERIFY(focusSignals(day, QList<InformationSignal>{}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ArchiveDigestTest)
#include "ArchiveDigestTest.moc"
