#include "records/InformationWorkspace.h"

#include "support/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

QStringList numbered(const QString& prefix, int first, int last) {
    QStringList texts;
    for (int index = first; index <= last; ++index)
        texts.append(prefix + QString::number(index));
    return texts;
}

InformationSignal signalOf(const QString& id, const QString& thread) {
    InformationSignal signal;
    signal.id = id;
    signal.observedAt = QStringLiteral("2026-08-27T00:00:00Z");
    signal.why = QStringLiteral("理由 ") + id;
    signal.followTarget.id = thread;
    return signal;
}

QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

Result<InformationWorkspace, QString> decode(const QByteArray& json) {
    const auto tree = JsonTree::parse(json);
    return InformationWorkspace::fromJson(tree ? tree->root() : JsonNode());
}

Result<InformationWorkspace, QString> decode(const QJsonObject& json) {
    return decode(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

} // namespace

class InformationWorkspaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constructionNormalisesTheLists() {
        const QMap<QString, SavedInformation> saved{
            {QStringLiteral("s"), {utc("2026-01-01T00:00:00Z"), QStringLiteral("r"), QString()}}};
        const QList<CustomInformationSource> sources{
            {QUuid::createUuid(), QStringLiteral("a"), utc("2026-01-02T00:00:00Z")},
            {QUuid::createUuid(), QStringLiteral("a"), utc("2026-01-02T00:00:00Z")}};
        const InformationWorkspace workspace(
            7, saved, {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")},
            {QStringLiteral("x"), QStringLiteral("x")},
            {InformationLane::workflow, InformationLane::opportunity, InformationLane::workflow}, sources,
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")});
        QCOMPARE(workspace.version, 7);
        QCOMPARE(workspace.saved, saved);
        QCOMPARE(workspace.customSources, sources);
        QCOMPARE(workspace.following, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(workspace.hidden, QStringList{QStringLiteral("x")});
        QCOMPARE(workspace.reducedLanes, (QList{InformationLane::workflow, InformationLane::opportunity}));
        QCOMPARE(workspace.seenTargets,
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    void seenTargetsKeepTheNewest300_data() {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("305 distinct")
            << numbered(QStringLiteral("t"), 1, 305) << numbered(QStringLiteral("t"), 6, 305);
        QTest::newRow("300 distinct with repeats are not cut")
            << numbered(QStringLiteral("t"), 1, 300) + numbered(QStringLiteral("t"), 1, 10)
            << numbered(QStringLiteral("t"), 1, 300);
    }
    void seenTargetsKeepTheNewest300() {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        const InformationWorkspace workspace(3, {}, {}, {}, {}, {}, given);
        QCOMPARE(workspace.seenTargets, expected);
    }

    void markSeenAppendsOnceAndDropsTheOldest() {
        InformationWorkspace workspace(3, {}, {}, {}, {}, {}, numbered(QStringLiteral("t"), 1, 300));
        workspace.markSeen(signalOf(QStringLiteral("s"), QStringLiteral("t5")));
        QCOMPARE(workspace.seenTargets, numbered(QStringLiteral("t"), 1, 300));
        workspace.markSeen(signalOf(QStringLiteral("s"), QStringLiteral("new")));
        QCOMPARE(workspace.seenTargets.size(), 300);
        QCOMPARE(workspace.seenTargets.first(), QStringLiteral("t2"));
        QCOMPARE(workspace.seenTargets.last(), QStringLiteral("new"));
        QVERIFY(workspace.hasSeen(signalOf(QStringLiteral("other"), QStringLiteral("new"))));
    }

    void keepingTwiceLeavesTheFirstEntry() {
        const InformationSignal signal = signalOf(QStringLiteral("s1"), QStringLiteral("product:a"));
        InformationWorkspace workspace;
        workspace.setKept(true, signal, utc("2026-08-27T01:00:00Z"));
        workspace.saved[QStringLiteral("s1")].note = QStringLiteral("笔记");
        workspace.setKept(true, signal, utc("2026-08-28T01:00:00Z"));
        QCOMPARE(workspace.saved.value(QStringLiteral("s1")),
                 (SavedInformation{utc("2026-08-27T01:00:00Z"), signal.why, QStringLiteral("笔记")}));
        QCOMPARE(workspace.following, QStringList{QStringLiteral("product:a")});
        QVERIFY(workspace.keeps(signal));
    }

    void keepingASavedButUnfollowedSignalOnlyFollows() {
        const InformationSignal signal = signalOf(QStringLiteral("s1"), QStringLiteral("product:a"));
        InformationWorkspace workspace;
        const SavedInformation entry{utc("2026-01-01T00:00:00Z"), QStringLiteral("旧理由"),
                                     QStringLiteral("n")};
        workspace.saved.insert(signal.id, entry);
        QVERIFY(!workspace.keeps(signal));
        workspace.setKept(true, signal, utc("2026-08-27T00:00:00Z"));
        QCOMPARE(workspace.saved.value(signal.id), entry);
        QCOMPARE(workspace.following, QStringList{QStringLiteral("product:a")});
    }

    void unkeepingRemovesTheThreadButNotOtherVersions() {
        const InformationSignal first = signalOf(QStringLiteral("v1"), QStringLiteral("product:a"));
        const InformationSignal second = signalOf(QStringLiteral("v2"), QStringLiteral("product:a"));
        InformationWorkspace workspace;
        workspace.setKept(true, first, utc("2026-08-27T00:00:00Z"));
        workspace.saved.insert(second.id, {utc("2026-08-27T00:00:00Z"), second.why, QString()});
        workspace.following = {QStringLiteral("product:a"), QStringLiteral("x"), QStringLiteral("product:a")};
        workspace.setKept(false, first, QDateTime());
        QVERIFY(!workspace.saved.contains(first.id));
        QVERIFY(workspace.saved.contains(second.id));
        QCOMPARE(workspace.following, QStringList{QStringLiteral("x")});

        InformationWorkspace neverKept;
        neverKept.following = {QStringLiteral("product:b")};
        neverKept.setKept(false, signalOf(QStringLiteral("b"), QStringLiteral("product:b")), QDateTime());
        QVERIFY(neverKept.following.isEmpty());
    }

    void encodingAFreshWorkspace() {
        const QJsonObject json = InformationWorkspace().toJson();
        QCOMPARE(json.keys(), (QStringList{QStringLiteral("customSources"), QStringLiteral("following"),
                                           QStringLiteral("hidden"), QStringLiteral("reducedLanes"),
                                           QStringLiteral("saved"), QStringLiteral("seenTargets"),
                                           QStringLiteral("version")}));
        QCOMPARE(json.value(QStringLiteral("version")).toInteger(), 3);
        QCOMPARE(json.value(QStringLiteral("saved")).toObject(), QJsonObject());
        for (const char* key : {"following", "hidden", "reducedLanes", "customSources", "seenTargets"})
            QCOMPARE(json.value(QLatin1StringView(key)).toArray(), QJsonArray());
    }

    void roundTripWritesWholeSecondsAndUpperCaseIds() {
        const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        InformationWorkspace workspace;
        workspace.saved.insert(QStringLiteral("s"), {utc("2026-08-27T04:01:03.784Z"), QStringLiteral("理由"),
                                                     QStringLiteral("n/a")});
        workspace.customSources.append(
            {id, QStringLiteral("https://example.org/x"), utc("2026-08-27T12:00:00+08:00")});
        workspace.reducedLanes = {InformationLane::founderStory};
        const QJsonObject json = workspace.toJson();
        const QJsonObject source = json.value(QStringLiteral("customSources")).toArray().at(0).toObject();
        QCOMPARE(source.value(QStringLiteral("id")).toString(),
                 QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        QCOMPARE(source.value(QStringLiteral("createdAt")).toString(),
                 QStringLiteral("2026-08-27T04:00:00Z"));
        QCOMPARE(json.value(QStringLiteral("saved"))
                     .toObject()
                     .value(QStringLiteral("s"))
                     .toObject()
                     .value(QStringLiteral("savedAt")),
                 QStringLiteral("2026-08-27T04:01:03Z"));
        QCOMPARE(json.value(QStringLiteral("reducedLanes")).toArray().at(0).toString(),
                 QStringLiteral("founderStory"));

        const auto decoded = decode(json);
        QVERIFY2(decoded, qPrintable(decoded ? QString() : decoded.error()));
        QCOMPARE(decoded->customSources, workspace.customSources);
        QCOMPARE(decoded->saved.value(QStringLiteral("s")).savedAt, utc("2026-08-27T04:01:03Z"));
    }

    void decodingIsLenientAtTheTop() {
        const auto empty = decode("{}");
        QVERIFY(empty);
        QCOMPARE(empty->version, 1);
        QCOMPARE(*empty, InformationWorkspace(1, {}, {}, {}, {}, {}, {}));

        const auto nulls = decode(R"({"version": null, "saved": null, "following": null, "extra": [1, 2]})");
        QVERIFY(nulls);
        QCOMPARE(nulls->version, 1);

        const auto lowerCaseId =
            decode(R"({"version": 3, "customSources": [{"id": "0f8fad5b-d9cb-469f-a165-70867728950e",
            "input": "x", "createdAt": "2026-08-27T12:00:00+08:00", "other": true}]})");
        QVERIFY(lowerCaseId);
        QCOMPARE(lowerCaseId->customSources.at(0).createdAt, utc("2026-08-27T04:00:00Z"));
    }

    void decodingNormalisesSeenTargets() {
        QJsonObject json{{QStringLiteral("seenTargets"),
                          QJsonArray::fromStringList(numbered(QStringLiteral("t"), 1, 400))},
                         {QStringLiteral("hidden"), QJsonArray{QStringLiteral("a"), QStringLiteral("a")}}};
        const auto decoded = decode(json);
        QVERIFY(decoded);
        QCOMPARE(decoded->seenTargets, numbered(QStringLiteral("t"), 101, 400));
        QCOMPARE(decoded->hidden, QStringList{QStringLiteral("a")});
    }

    void decodingFailsInsideEntries_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not an object") << QByteArray("[]");
        QTest::newRow("version as text") << QByteArray(R"({"version": "3"})");
        QTest::newRow("version with a fraction") << QByteArray(R"({"version": 3.5})");
        QTest::newRow("unknown lane") << QByteArray(R"({"reducedLanes": ["open-source-growth"]})");
        QTest::newRow("list of the wrong type") << QByteArray(R"({"following": "a"})");
        QTest::newRow("number in a list") << QByteArray(R"({"hidden": ["a", 1]})");
        QTest::newRow("saved entry without note")
            << QByteArray(R"({"saved": {"s": {"savedAt": "2026-08-27T00:00:00Z", "saveReason": "r"}}})");
        QTest::newRow("saved entry with a null note") << QByteArray(
            R"({"saved": {"s": {"savedAt": "2026-08-27T00:00:00Z", "saveReason": "r", "note": null}}})");
        QTest::newRow("fractional seconds") << QByteArray(
            R"({"saved": {"s": {"savedAt": "2026-08-27T00:00:00.5Z", "saveReason": "r", "note": ""}}})");
        QTest::newRow("date without zone") << QByteArray(
            R"({"saved": {"s": {"savedAt": "2026-08-27T00:00:00", "saveReason": "r", "note": ""}}})");
        QTest::newRow("date with a trailing newline") << QByteArray(
            R"({"saved": {"s": {"savedAt": "2026-08-27T00:00:00Z\n", "saveReason": "r", "note": ""}}})");
        QTest::newRow("id with a trailing newline")
            << QByteArray(R"({"customSources": [{"id": "0f8fad5b-d9cb-469f-a165-70867728950e\n", "input": "x",
                "createdAt": "2026-08-27T00:00:00Z"}]})");
        QTest::newRow("saved is a list") << QByteArray(R"({"saved": []})");
        QTest::newRow("id is no UUID") << QByteArray(
            R"({"customSources": [{"id": "abc", "input": "x", "createdAt": "2026-08-27T00:00:00Z"}]})");
        QTest::newRow("id in braces")
            << QByteArray(R"({"customSources": [{"id": "{0f8fad5b-d9cb-469f-a165-70867728950e}", "input": "x",
                "createdAt": "2026-08-27T00:00:00Z"}]})");
        QTest::newRow("custom source without input")
            << QByteArray(R"({"customSources": [{"id": "0f8fad5b-d9cb-469f-a165-70867728950e",
                "createdAt": "2026-08-27T00:00:00Z"}]})");
    }
    void decodingFailsInsideEntries() {
        QFETCH(QByteArray, json);
        QVERIFY(!decode(json));
    }
};

QTEST_GUILESS_MAIN(InformationWorkspaceTest)
#include "InformationWorkspaceTest.moc"
