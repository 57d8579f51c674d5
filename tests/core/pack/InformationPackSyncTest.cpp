#include "pack/InformationPackSync.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace InformationPackSync;

Q_DECLARE_METATYPE(InformationSignal)
Q_DECLARE_METATYPE(InformationPackSync::SyncError)

namespace InformationPackSync {
// Shown by QCOMPARE when two errors differ.
char* toString(const SyncError& error) {
    const char* const names[] = {"tooLarge", "unsupportedSchema", "emptyPack", "malformed"};
    return QTest::toString(QStringLiteral("%1(%2, \"%3\")")
                               .arg(QLatin1StringView(names[int(error.kind)]))
                               .arg(error.byteCount)
                               .arg(error.schemaVersion));
}
} // namespace InformationPackSync

namespace {

const QString schema = QStringLiteral("zandrivel-public-information-pack-v6");

QJsonObject zh(const QString& text) {
    return QJsonObject{{QStringLiteral("zh"), text}};
}

// A signal with every required key and no optional one.
QJsonObject minimalSignal() {
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("sig-1")},
        {QStringLiteral("state"), QStringLiteral("new")},
        {QStringLiteral("lane"), QStringLiteral("workflow")},
        {QStringLiteral("observedAt"), QStringLiteral("2026-08-27T04:01:03Z")},
        {QStringLiteral("originalUrl"), QStringLiteral("https://example.org/post")},
        {QStringLiteral("title"), zh(QStringLiteral("标题"))},
        {QStringLiteral("why"), zh(QStringLiteral("理由"))},
        {QStringLiteral("caveat"), zh(QStringLiteral("提醒"))},
        {QStringLiteral("timeline"), QJsonArray()},
        {QStringLiteral("followTarget"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("thread-1")},
                     {QStringLiteral("url"), QStringLiteral("https://example.org")},
                     {QStringLiteral("updateMode"), QStringLiteral("verified-change")}}},
        {QStringLiteral("ingestion"),
         QJsonObject{{QStringLiteral("mode"), QStringLiteral("editorial")},
                     {QStringLiteral("adapter"), QStringLiteral("manual")},
                     {QStringLiteral("evidenceClass"), QStringLiteral("team-report")}}},
    };
}

InformationSignal minimalSignalMapped() {
    InformationSignal signal;
    signal.id = QStringLiteral("sig-1");
    signal.kind = InformationSignalKind::new_;
    signal.lane = InformationLane::workflow;
    signal.observedAt = QStringLiteral("2026-08-27T04:01:03Z");
    signal.originalURL = QStringLiteral("https://example.org/post");
    signal.title = QStringLiteral("标题");
    signal.why = QStringLiteral("理由");
    signal.caveat = QStringLiteral("提醒");
    signal.followTarget = {QStringLiteral("thread-1"),
                           QString(),
                           QString(),
                           QStringLiteral("https://example.org"),
                           InformationFollowUpdateMode::verifiedChange,
                           std::nullopt};
    signal.ingestion.mode = InformationIngestionMode::editorial;
    signal.ingestion.adapter = QStringLiteral("manual");
    signal.ingestion.evidenceClass = InformationEvidenceClass::teamReport;
    return signal;
}

// Sets (or, with an undefined value, removes) the value at a dotted path of nested objects.
QJsonObject with(QJsonObject object, QStringView path, const QJsonValue& value) {
    const qsizetype dot = path.indexOf(u'.');
    const QString key = path.left(dot).toString();
    if (dot < 0) {
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        return object;
    }
    object.insert(key, with(object.value(key).toObject(), path.mid(dot + 1), value));
    return object;
}

QJsonObject signalWith(QStringView path, const QJsonValue& value) {
    return with(minimalSignal(), path, value);
}

QJsonObject packOf(const QJsonArray& signals) {
    return QJsonObject{{QStringLiteral("schemaVersion"), schema},
                       {QStringLiteral("asOf"), QStringLiteral("2026-08-27T04:01:03.784Z")},
                       {QStringLiteral("checkedEntryCount"), 42},
                       {QStringLiteral("signals"), signals}};
}

QByteArray bytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray packBytesWith(QStringView path, const QJsonValue& value) {
    return bytes(with(packOf({minimalSignal()}), path, value));
}

QByteArray packBytesWithSignal(const QJsonObject& signal) {
    return bytes(packOf({signal}));
}

// Replaces a number the fixture writes with raw text Qt's writer cannot produce.
QByteArray withRawNumber(QByteArray document, const QByteArray& number) {
    return document.replace("\"checkedEntryCount\":42", "\"checkedEntryCount\":" + number);
}

const QJsonValue absent = QJsonValue(QJsonValue::Undefined);

} // namespace

class InformationPackSyncTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeLimitCountsBytesBeforeDecoding() {
        QByteArray document = bytes(packOf({minimalSignal()}));
        document.append(QByteArray(maximumPackBytes - document.size(), ' '));
        QCOMPARE(document.size(), 1500000);
        QVERIFY(parse(document).hasValue());

        document.append(' ');
        const auto tooLong = parse(document);
        QVERIFY(!tooLong);
        QCOMPARE(tooLong.error(), SyncError::tooLarge(1500001));

        // Over the limit, even bytes that are no JSON at all are refused for their size.
        const auto garbage = parse(QByteArray(2000000, '\xff'));
        QVERIFY(!garbage);
        QCOMPARE(garbage.error(), SyncError::tooLarge(2000000));
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<SyncError>("expected");
        const SyncError malformed = SyncError::malformed();
        const QByteArray good = bytes(packOf({minimalSignal()}));

        QTest::newRow("not JSON") << QByteArray("{\"schemaVersion\":") << malformed;
        QTest::newRow("empty bytes") << QByteArray() << malformed;
        QTest::newRow("top level array") << QByteArray("[]") << malformed;
        QTest::newRow("top level string") << QByteArray("\"x\"") << malformed;
        QTest::newRow("wrong schema and missing key")
            << bytes(with(with(packOf({minimalSignal()}), u"schemaVersion", QStringLiteral("v5")), u"asOf",
                          absent))
            << malformed;
        QTest::newRow("wrong schema and a bad signal")
            << bytes(with(packOf({signalWith(u"title", absent)}), u"schemaVersion", QStringLiteral("v5")))
            << malformed;
        QTest::newRow("schema one character off")
            << packBytesWith(u"schemaVersion", QStringLiteral("zandrivel-public-information-pack-v7"))
            << SyncError::unsupportedSchema(QStringLiteral("zandrivel-public-information-pack-v7"));
        QTest::newRow("schema with trailing blank")
            << packBytesWith(u"schemaVersion", schema + u' ') << SyncError::unsupportedSchema(schema + u' ');
        QTest::newRow("schema in capitals") << packBytesWith(u"schemaVersion", schema.toUpper())
                                            << SyncError::unsupportedSchema(schema.toUpper());
        QTest::newRow("empty signals") << packBytesWith(u"signals", QJsonArray()) << SyncError::emptyPack();
        QTest::newRow("empty signals and wrong schema")
            << bytes(with(packOf({}), u"schemaVersion", QStringLiteral("v5")))
            << SyncError::unsupportedSchema(QStringLiteral("v5"));
        QTest::newRow("signals missing") << packBytesWith(u"signals", absent) << malformed;
        QTest::newRow("signals null") << packBytesWith(u"signals", QJsonValue()) << malformed;
        QTest::newRow("signals an object") << packBytesWith(u"signals", QJsonObject()) << malformed;
        QTest::newRow("signal not an object") << packBytesWith(u"signals", QJsonArray{1}) << malformed;
        QTest::newRow("schema a number") << packBytesWith(u"schemaVersion", 6) << malformed;
        QTest::newRow("selection history an object")
            << packBytesWith(u"selectionHistory", QJsonObject()) << malformed;
        QTest::newRow("count a fraction") << withRawNumber(good, "1.5") << malformed;
        QTest::newRow("count over 64 bits") << withRawNumber(good, "9223372036854775808") << malformed;
        QTest::newRow("count under 64 bits by one")
            << withRawNumber(good, "-9223372036854775809") << malformed;
        QTest::newRow("count far over 64 bits") << withRawNumber(good, "1e30") << malformed;
        QTest::newRow("count a string") << withRawNumber(good, "\"42\"") << malformed;
        QTest::newRow("count missing") << packBytesWith(u"checkedEntryCount", absent) << malformed;

        const auto day = [](const QJsonValue& totalShown, const QJsonValue& ids) {
            QJsonObject object{{QStringLiteral("date"), QStringLiteral("2026-08-27")},
                               {QStringLiteral("focusSignalIds"), ids},
                               {QStringLiteral("totalShown"), totalShown}};
            return packBytesWith(u"selectionHistory", QJsonArray{object});
        };
        QTest::newRow("total shown a fraction") << day(2.5, QJsonArray{}) << malformed;
        QTest::newRow("total shown beyond 64 bits") << day(1e19, QJsonArray{}) << malformed;
        QTest::newRow("focus id a number") << day(3, QJsonArray{1}) << malformed;
        QTest::newRow("focus ids missing") << day(3, absent) << malformed;

        const auto badSignal = [&](const char* name, QStringView path, const QJsonValue& value) {
            QTest::newRow(name) << packBytesWithSignal(signalWith(path, value)) << malformed;
        };
        badSignal("title missing", u"title", absent);
        badSignal("title null", u"title", QJsonValue());
        badSignal("title a string", u"title", QStringLiteral("标题"));
        badSignal("title zh a number", u"title.zh", 1);
        badSignal("id a number", u"id", 7);
        badSignal("state missing", u"state", absent);
        badSignal("observedAt null", u"observedAt", QJsonValue());
        badSignal("publishedAt a number", u"publishedAt", 20260827);
        badSignal("summary a string", u"summary", QStringLiteral("摘要"));
        badSignal("updateSummary en a number", u"updateSummary", QJsonObject{{QStringLiteral("en"), 1}});
        badSignal("timeline missing", u"timeline", absent);
        badSignal("timeline a string", u"timeline", QStringLiteral("[]"));
        badSignal("timeline event without datetime", u"timeline",
                  QJsonArray{QJsonObject{{QStringLiteral("date"), zh(QStringLiteral("八月"))}}});
        badSignal("related source without url", u"relatedSources",
                  QJsonArray{QJsonObject{{QStringLiteral("label"), zh(QStringLiteral("链接"))}}});
        badSignal("follow target missing", u"followTarget", absent);
        badSignal("follow target without url", u"followTarget.url", absent);
        badSignal("follow target mode null", u"followTarget.updateMode", QJsonValue());
        badSignal("ingestion mode missing", u"ingestion.mode", absent);
        badSignal("ingestion mode a number", u"ingestion.mode", 1);
        badSignal("ingestion class a number", u"ingestion.evidenceClass", 3);
        badSignal("evidence without change ref", u"ingestion.supportingEvidence",
                  QJsonArray{QJsonObject{{QStringLiteral("role"), QStringLiteral("business-fact")},
                                         {QStringLiteral("observationRef"), QStringLiteral("obs-1")}}});

        QTest::newRow("second of two signals bad")
            << bytes(packOf({minimalSignal(), signalWith(u"why", absent)})) << malformed;
    }
    void refusals() {
        QFETCH(QByteArray, document);
        QFETCH(SyncError, expected);
        const auto result = parse(document);
        QVERIFY(!result);
        QCOMPARE(result.error(), expected);
    }

    void signalMapping_data() {
        QTest::addColumn<QJsonObject>("signalJson");
        QTest::addColumn<InformationSignal>("expected");
        const InformationSignal base = minimalSignalMapped();
        const auto row = [](const char* name, const QJsonObject& json, const InformationSignal& expected) {
            QTest::newRow(name) << json << expected;
        };
        const auto changed = [&](auto change) {
            InformationSignal signal = base;
            change(signal);
            return signal;
        };

        row("only required keys", minimalSignal(), base);

        row("state update", signalWith(u"state", QStringLiteral("update")),
            changed([](auto& s) { s.kind = InformationSignalKind::update; }));
        row("state Update", signalWith(u"state", QStringLiteral("Update")), base);
        row("state unknown", signalWith(u"state", QStringLiteral("fresh")), base);

        row("lane productRadar", signalWith(u"lane", QStringLiteral("productRadar")),
            changed([](auto& s) { s.lane = InformationLane::productRadar; }));
        const InformationSignal platformShift =
            changed([](auto& s) { s.lane = InformationLane::platformShift; });
        row("lane in kebab case", signalWith(u"lane", QStringLiteral("open-source-growth")), platformShift);
        row("lane capitalised", signalWith(u"lane", QStringLiteral("Workflow")), platformShift);

        row("mode editorial-watch", signalWith(u"followTarget.updateMode", QStringLiteral("editorial-watch")),
            changed(
                [](auto& s) { s.followTarget.updateMode = InformationFollowUpdateMode::editorialWatch; }));
        const InformationSignal baseline = changed(
            [](auto& s) { s.followTarget.updateMode = InformationFollowUpdateMode::snapshotBaseline; });
        row("mode snapshot-baseline",
            signalWith(u"followTarget.updateMode", QStringLiteral("snapshot-baseline")), baseline);
        row("mode capitalised", signalWith(u"followTarget.updateMode", QStringLiteral("Verified-change")),
            baseline);

        row("class official-repository",
            signalWith(u"ingestion.evidenceClass", QStringLiteral("official-repository")),
            changed(
                [](auto& s) { s.ingestion.evidenceClass = InformationEvidenceClass::officialRepository; }));
        const InformationSignal creator =
            changed([](auto& s) { s.ingestion.evidenceClass = InformationEvidenceClass::creatorSelfReport; });
        row("class creator-self-report",
            signalWith(u"ingestion.evidenceClass", QStringLiteral("creator-self-report")), creator);
        row("class empty", signalWith(u"ingestion.evidenceClass", QString()), creator);
        row("class with underscore", signalWith(u"ingestion.evidenceClass", QStringLiteral("team_report")),
            creator);
        row("ingestion mode unknown", signalWith(u"ingestion.mode", QStringLiteral("automated")), base);

        const auto evidence = [](const QString& role) {
            return QJsonArray{QJsonObject{{QStringLiteral("role"), role},
                                          {QStringLiteral("observationRef"), QStringLiteral("obs-1")},
                                          {QStringLiteral("changeRef"), QStringLiteral("chg-1")}}};
        };
        const auto withEvidence = [&](InformationSupportingEvidenceRole role) {
            return changed([&](auto& s) {
                s.ingestion.supportingEvidence = {{role, QStringLiteral("obs-1"), QStringLiteral("chg-1")}};
            });
        };
        row("role business-fact",
            signalWith(u"ingestion.supportingEvidence", evidence(QStringLiteral("business-fact"))),
            withEvidence(InformationSupportingEvidenceRole::businessFact));
        row("role product-fact",
            signalWith(u"ingestion.supportingEvidence", evidence(QStringLiteral("product-fact"))),
            withEvidence(InformationSupportingEvidenceRole::productFact));
        row("role capitalised",
            signalWith(u"ingestion.supportingEvidence", evidence(QStringLiteral("Business-fact"))),
            withEvidence(InformationSupportingEvidenceRole::productFact));

        const QJsonObject englishOnly{{QStringLiteral("en"), QStringLiteral("English")}};
        const QJsonObject emptyChinese{{QStringLiteral("zh"), QString()},
                                       {QStringLiteral("en"), QStringLiteral("English")}};
        row("title with en only", signalWith(u"title", englishOnly),
            changed([](auto& s) { s.title = QStringLiteral("English"); }));
        row("title empty object", signalWith(u"title", QJsonObject()),
            changed([](auto& s) { s.title = QString(); }));
        row("title zh empty", signalWith(u"title", emptyChinese),
            changed([](auto& s) { s.title = QString(); }));
        row("title zh null",
            signalWith(u"title", QJsonObject{{QStringLiteral("zh"), QJsonValue()},
                                             {QStringLiteral("en"), QStringLiteral("English")}}),
            changed([](auto& s) { s.title = QStringLiteral("English"); }));
        row("summary with en only", signalWith(u"summary", englishOnly),
            changed([](auto& s) { s.summary = QStringLiteral("English"); }));
        row("update summary with en only", signalWith(u"updateSummary", englishOnly), base);
        row("update summary with zh", signalWith(u"updateSummary", zh(QStringLiteral("更新"))),
            changed([](auto& s) { s.updateSummary = QStringLiteral("更新"); }));
        row("digest with empty zh", signalWith(u"digest", emptyChinese),
            changed([](auto& s) { s.digest = QString(); }));
        row("digest null", signalWith(u"digest", QJsonValue()), base);
        row("source null", signalWith(u"source", QJsonValue()), base);

        row("publishedAt null", signalWith(u"publishedAt", QJsonValue()), base);
        row("publishedAt text", signalWith(u"publishedAt", QStringLiteral("someday")),
            changed([](auto& s) { s.publishedAt = QStringLiteral("someday"); }));
        row("discoveryRef null", signalWith(u"followTarget.discoveryRef", QJsonValue()), base);
        row("observation ref kept", signalWith(u"ingestion.observationRef", QStringLiteral("obs-9")),
            changed([](auto& s) { s.ingestion.observationRef = QStringLiteral("obs-9"); }));

        row("timeline event with only datetime",
            signalWith(u"timeline",
                       QJsonArray{QJsonObject{{QStringLiteral("datetime"), QStringLiteral("2026-08")}}}),
            changed([](auto& s) {
                s.timeline = {{QString(), QStringLiteral("2026-08"), QString(), QString()}};
            }));
        row("related source without label",
            signalWith(u"relatedSources",
                       QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("u")}},
                                  QJsonObject{{QStringLiteral("url"), QStringLiteral("v")},
                                              {QStringLiteral("label"), englishOnly}}}),
            changed([](auto& s) {
                s.relatedSources = {{QString(), QStringLiteral("u")},
                                    {QStringLiteral("English"), QStringLiteral("v")}};
            }));
        row("unknown keys ignored", signalWith(u"extra", QJsonObject{{QStringLiteral("zh"), 1}}), base);
    }
    void signalMapping() {
        QFETCH(QJsonObject, signalJson);
        QFETCH(InformationSignal, expected);
        const auto result = parse(packBytesWithSignal(signalJson));
        QVERIFY(result.hasValue());
        QCOMPARE(result->signals.size(), 1);
        QCOMPARE(result->signals.first(), expected);

        // The retired list maps its signals by the same rules.
        const QJsonObject retired{{QStringLiteral("signals"), QJsonArray{signalJson}}};
        QCOMPARE(parseRetiredSignals(bytes(retired)), std::optional(QList<InformationSignal>{expected}));
    }

    void wholePackInDocumentOrder() {
        QJsonObject full = minimalSignal();
        full = with(full, u"publishedAt", QStringLiteral("2026-08-26T00:00:00Z"));
        full = with(full, u"source", zh(QStringLiteral("来源")));
        full = with(full, u"summary", zh(QStringLiteral("摘要")));
        full = with(full, u"timeline",
                    QJsonArray{QJsonObject{{QStringLiteral("date"), zh(QStringLiteral("八月"))},
                                           {QStringLiteral("datetime"), QStringLiteral("2026-08-01")},
                                           {QStringLiteral("summary"), zh(QStringLiteral("发布"))},
                                           {QStringLiteral("source"), zh(QStringLiteral("官网"))}},
                               QJsonObject{{QStringLiteral("datetime"), QStringLiteral("2026-08-02")}}});
        const QJsonObject second =
            with(with(minimalSignal(), u"id", QStringLiteral("sig-2")), u"state", QStringLiteral("update"));
        const QJsonArray history{QJsonObject{{QStringLiteral("date"), QStringLiteral("2026-08-27")},
                                             {QStringLiteral("focusSignalIds"),
                                              QJsonArray{QStringLiteral("sig-2"), QStringLiteral("gone")}},
                                             {QStringLiteral("totalShown"), -3}},
                                 QJsonObject{{QStringLiteral("date"), QStringLiteral("2026-08-26")},
                                             {QStringLiteral("focusSignalIds"), QJsonArray()},
                                             {QStringLiteral("totalShown"), 12}}};
        QJsonObject document = with(packOf({full, second}), u"selectionHistory", history);
        document = with(document, u"checkedEntryCount", -7);

        InformationSignal first = minimalSignalMapped();
        first.publishedAt = QStringLiteral("2026-08-26T00:00:00Z");
        first.source = QStringLiteral("来源");
        first.summary = QStringLiteral("摘要");
        first.timeline = {{QStringLiteral("八月"), QStringLiteral("2026-08-01"), QStringLiteral("发布"),
                           QStringLiteral("官网")},
                          {QString(), QStringLiteral("2026-08-02"), QString(), QString()}};
        InformationSignal secondMapped = minimalSignalMapped();
        secondMapped.id = QStringLiteral("sig-2");
        secondMapped.kind = InformationSignalKind::update;
        const Snapshot expected{
            schema,
            QStringLiteral("2026-08-27T04:01:03.784Z"),
            -7,
            {first, secondMapped},
            {{QStringLiteral("2026-08-27"), {QStringLiteral("sig-2"), QStringLiteral("gone")}, -3},
             {QStringLiteral("2026-08-26"), {}, 12}}};
        const auto result = parse(bytes(document));
        QVERIFY(result.hasValue());
        QCOMPARE(result.value(), expected);

        // The largest 64-bit count is still a whole number that fits.
        const auto largest = parse(withRawNumber(bytes(packOf({minimalSignal()})), "9223372036854775807"));
        QVERIFY(largest.hasValue());
        QCOMPARE(largest->checkedEntryCount, std::numeric_limits<qint64>::max());
    }

    void longSignalListInDocumentOrder_data() {
        QTest::addColumn<int>("badIndex"); // -1: every signal reads
        QTest::newRow("all good") << -1;
        QTest::newRow("first bad") << 0;
        QTest::newRow("one in the middle bad") << 500;
        QTest::newRow("last bad") << 999;
    }
    void longSignalListInDocumentOrder() {
        QFETCH(int, badIndex);
        QJsonArray signals;
        QStringList ids;
        for (int index = 0; index < 1000; ++index) {
            ids.append(QStringLiteral("sig-%1").arg(index));
            const QJsonObject signal = signalWith(u"id", ids.last());
            signals.append(index == badIndex ? with(signal, u"caveat", absent) : signal);
        }
        const auto pack = parse(bytes(packOf(signals)));
        const auto retired = parseRetiredSignals(bytes(QJsonObject{{QStringLiteral("signals"), signals}}));
        if (badIndex >= 0) {
            QVERIFY(!pack);
            QCOMPARE(pack.error(), SyncError::malformed());
            QCOMPARE(retired, std::nullopt);
            return;
        }
        QVERIFY(pack.hasValue());
        QStringList mappedIds;
        for (const InformationSignal& signal : pack->signals)
            mappedIds.append(signal.id);
        QCOMPARE(mappedIds, ids);
        QCOMPARE(retired, std::optional(pack->signals));
    }

    void selectionHistoryAbsentOrNullIsEmpty_data() {
        QTest::addColumn<QJsonValue>("history");
        QTest::newRow("missing") << absent;
        QTest::newRow("null") << QJsonValue();
        QTest::newRow("empty") << QJsonValue(QJsonArray());
    }
    void selectionHistoryAbsentOrNullIsEmpty() {
        QFETCH(QJsonValue, history);
        const auto result = parse(packBytesWith(u"selectionHistory", history));
        QVERIFY(result.hasValue());
        QVERIFY(result->selectionDays.isEmpty());
    }

    void retiredList_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("expectedCount"); // -1: refused
        const QJsonObject one{{QStringLiteral("signals"), QJsonArray{minimalSignal()}}};
        QTest::newRow("empty list") << QByteArray(R"({"schemaVersion":"x","signals":[]})") << 0;
        QTest::newRow("any schema id") << bytes(with(one, u"schemaVersion", QStringLiteral("v1"))) << 1;
        QTest::newRow("no schema id") << bytes(one) << 1;
        QTest::newRow("schema id a number") << bytes(with(one, u"schemaVersion", 6)) << -1;
        QTest::newRow("signals missing") << QByteArray(R"({"schemaVersion":"x"})") << -1;
        QTest::newRow("one bad signal")
            << bytes(QJsonObject{
                   {QStringLiteral("signals"), QJsonArray{minimalSignal(), signalWith(u"id", absent)}}})
            << -1;
        QTest::newRow("not JSON") << QByteArray("{") << -1;
        QTest::newRow("top level array") << QByteArray("[]") << -1;

        // No size limit: a long list beyond the pack's limit still reads.
        QJsonArray many;
        for (int index = 0; index < 2500; ++index)
            many.append(signalWith(u"why", zh(QString(300, u'理'))));
        const QByteArray large = bytes(QJsonObject{{QStringLiteral("signals"), many}});
        QVERIFY(large.size() > maximumPackBytes);
        QTest::newRow("beyond the pack limit") << large << 2500;
    }
    void retiredList() {
        QFETCH(QByteArray, document);
        QFETCH(int, expectedCount);
        const std::optional<QList<InformationSignal>> signals = parseRetiredSignals(document);
        QCOMPARE(signals ? int(signals->size()) : -1, expectedCount);
    }

    void isNewer_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("expected");
        QTest::newRow("earlier") << QStringLiteral("2026-08-27T04:01:02.000Z") << true;
        QTest::newRow("same") << QStringLiteral("2026-08-27T04:01:03.784Z") << false;
        QTest::newRow("later") << QStringLiteral("2026-08-28T00:00:00Z") << false;
        QTest::newRow("prefix") << QStringLiteral("2026-08-27T04:01:03") << true;
        // Compared as text: 'Z' sorts after '.', whatever the instants.
        QTest::newRow("coarser precision") << QStringLiteral("2026-08-27T04:01:03Z") << false;
        QTest::newRow("empty") << QString() << true;
    }
    void isNewer() {
        QFETCH(QString, other);
        QFETCH(bool, expected);
        const Snapshot snapshot{schema, QStringLiteral("2026-08-27T04:01:03.784Z"), 0, {}, {}};
        QCOMPARE(snapshot.isNewer(other), expected);
    }

    void isNewerOrdersByCodePoint() {
        // U+FF5E sorts before U+1F600 by code point although its UTF-16 unit is higher than a surrogate.
        const Snapshot snapshot{schema, QStringLiteral("a\U0001F600"), 0, {}, {}};
        QVERIFY(snapshot.isNewer(QStringLiteral("a\uFF5E")));
        const Snapshot reverse{schema, QStringLiteral("a\uFF5E"), 0, {}, {}};
        QVERIFY(!reverse.isNewer(QStringLiteral("a\U0001F600")));
    }

    void siteAddresses() {
        QCOMPARE(siteOrigin().scheme(), QStringLiteral("https"));
        QVERIFY(!siteOrigin().host().isEmpty());
        QVERIFY(siteOrigin().path().isEmpty());
        QCOMPARE(productionURL().scheme(), QStringLiteral("https"));
        QCOMPARE(productionURL().host(), siteOrigin().host());
        QCOMPARE(productionURL().port(), siteOrigin().port());
        QCOMPARE(productionURL().path(), QStringLiteral("/information-pack.json"));
    }
};

QTEST_GUILESS_MAIN(InformationPackSyncTest)
#include "InformationPackSyncTest.moc"
