#include "records/InformationLane.h"

#include "records/InformationEvidenceClass.h"
#include "records/InformationFollowUpdateMode.h"
#include "records/InformationSignalKind.h"

#include <QTest>

class InformationLaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allCasesInDeclarationOrder() {
        const auto lanes = allCases<InformationLane>();
        const std::array<InformationLane, 6> expected{
            InformationLane::openSourceGrowth, InformationLane::productRadar, InformationLane::opportunity,
            InformationLane::workflow,         InformationLane::founderStory, InformationLane::platformShift};
        QCOMPARE(lanes, expected);
        QCOMPARE(displayName(InformationLane::workflow), QStringLiteral("工作流与方法"));
        QCOMPARE(displayName(InformationLane::workflow).size(), 6);
        QCOMPARE(accent(InformationLane::opportunity), (InformationLaneAccent{0.91, 0.70, 0.37}));
    }

    void laneFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: nothing
        QTest::newRow("exact") << QStringLiteral("workflow") << int(InformationLane::workflow);
        QTest::newRow("camel") << QStringLiteral("founderStory") << int(InformationLane::founderStory);
        QTest::newRow("capital first letter") << QStringLiteral("Workflow") << -1;
        QTest::newRow("kebab case") << QStringLiteral("open-source-growth") << -1;
        QTest::newRow("leading blank") << QStringLiteral(" workflow") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void laneFromText() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<InformationLane> lane = fromRawValue<InformationLane>(text);
        QCOMPARE(lane ? int(*lane) : -1, expected);
    }

    void rawValuesRoundTrip() {
        for (const InformationLane lane : allCases<InformationLane>())
            QCOMPARE(fromRawValue<InformationLane>(rawValue(lane)), lane);
        QCOMPARE(rawValue(InformationSignalKind::new_), QStringLiteral("new"));
        QCOMPARE(fromRawValue<InformationSignalKind>(u"Update"), std::nullopt);
        QCOMPARE(rawValue(InformationEvidenceClass::creatorSelfReport),
                 QStringLiteral("creator-self-report"));
        QCOMPARE(fromRawValue<InformationFollowUpdateMode>(u"snapshot-baseline"),
                 InformationFollowUpdateMode::snapshotBaseline);
    }
};

QTEST_GUILESS_MAIN(InformationLaneTest)
#include "InformationLaneTest.moc"
