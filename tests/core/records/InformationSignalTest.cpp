#include "records/InformationSignal.h"

#include <QTest>

namespace {

InformationSignal sampleSignal() {
    return InformationSignal{
        .id = QStringLiteral("sample"),
        .kind = InformationSignalKind::new_,
        .lane = InformationLane::workflow,
        .publishedAt = std::nullopt,
        .observedAt = QStringLiteral("2026-08-27T00:42:11.669Z"),
        .originalURL = QStringLiteral("https://example.org/a"),
        .relatedSources = {{QStringLiteral("相关"), QStringLiteral("https://example.org/b")}},
        .source = QStringLiteral("来源"),
        .title = QStringLiteral("标题"),
        .summary = QStringLiteral("摘要"),
        .updateSummary = std::nullopt,
        .digest = std::nullopt,
        .why = QStringLiteral("理由"),
        .caveat = QStringLiteral("局限"),
        .timeline = {{QStringLiteral("8 月 27 日"), QStringLiteral("2026-08-27"), QStringLiteral("上线"),
                      QStringLiteral("官网")}},
        .followTarget = {QStringLiteral("product:sample"), QStringLiteral("样例"), QStringLiteral("版本"),
                         QStringLiteral("https://example.org"), InformationFollowUpdateMode::verifiedChange,
                         std::nullopt},
        .ingestion = {InformationIngestionMode::editorial,
                      QStringLiteral("official-site"),
                      InformationEvidenceClass::teamReport,
                      QStringLiteral("obs#1"),
                      QStringLiteral("chg#1"),
                      {}},
    };
}

} // namespace

class InformationSignalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionsOfOneSignalDiffer() {
        const InformationSignal first = sampleSignal();
        InformationSignal later = first;
        later.observedAt = QStringLiteral("2026-08-28T00:00:00Z");
        QVERIFY(first != later);
        QCOMPARE(later.id, first.id);
        QCOMPARE(later.followTarget.id, first.followTarget.id);
        QCOMPARE(qHash(first), qHash(sampleSignal()));
    }

    void absentDigestDiffersFromEmpty() {
        const InformationSignal absent = sampleSignal();
        InformationSignal empty = absent;
        empty.digest = QString();
        QVERIFY(absent != empty);
        QVERIFY(qHash(absent) != qHash(empty));
    }

    void ingestionComparesByItsContent() {
        const InformationIngestion first = sampleSignal().ingestion;
        InformationIngestion second = first;
        QCOMPARE(first, second);
        second.supportingEvidence.append(
            {InformationSupportingEvidenceRole::productFact, QStringLiteral("o"), QStringLiteral("c")});
        QVERIFY(first != second);
    }
};

QTEST_GUILESS_MAIN(InformationSignalTest)
#include "InformationSignalTest.moc"
