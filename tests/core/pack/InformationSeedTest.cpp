#include "pack/InformationSeed.h"

#include "pack/InformationPackSync.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace {

// One signal of the seed as the editors laid it out. Fill rules ride along: which optional parts are present.
struct Shape {
    const char* id;
    const char* kind;
    const char* lane;
    const char* observedAt;
    bool published;
    int links;
    int steps;
    const char* mode;
    const char* adapter;
    const char* evidenceClass;
    const char* followKind;
    bool updateSummary = false;
    bool digest = false;
    bool discoveryRef = false;
    std::optional<InformationSupportingEvidenceRole> evidence = std::nullopt;
};

constexpr auto businessFact = InformationSupportingEvidenceRole::businessFact;
constexpr auto productFact = InformationSupportingEvidenceRole::productFact;

// clang-format off
const QList<Shape> currentShapes{
    {"product-hunt-chatcut-ai-video-editor", "new", "productRadar", "2026-08-27T00:42:11.669Z", true, 1, 1, "verified-change", "syndication-feed", "creator-self-report", "product"},
    {"alphasignal-anthropic-enterprise-managed-auth", "new", "platformShift", "2026-08-25T15:31:06.113Z", true, 2, 1, "verified-change", "syndication-feed", "official-statement", "page"},
    {"alphasignal-alphasignal-ai-news-what-8-100-trial-records-rev", "new", "workflow", "2026-08-25T15:31:06.113Z", true, 1, 1, "verified-change", "syndication-feed", "institutional-thesis", "page"},
    {"tldr-tech-chrome-built-in-ai-apis", "new", "platformShift", "2026-08-25T15:13:10.226Z", true, 1, 1, "verified-change", "syndication-feed", "official-statement", "story"},
    {"tldr-tech-bun-release-notes", "new", "openSourceGrowth", "2026-08-25T15:13:10.226Z", true, 1, 1, "verified-change", "syndication-feed", "team-report", "page"},
    {"v2ex-1236852", "new", "productRadar", "2026-08-25T04:01:06.421Z", false, 1, 1, "editorial-watch", "v2ex-hot-topics", "discussion-signal", "discussion"},
    {"lobsters-ghostty-release", "new", "openSourceGrowth", "2026-08-24T22:45:00.912Z", true, 1, 1, "verified-change", "syndication-feed", "official-repository", "repository"},
    {"lobsters-self-sqlite-executable", "new", "workflow", "2026-08-24T22:45:00.912Z", true, 1, 1, "verified-change", "syndication-feed", "creator-self-report", "discussion"},
    {"lobsters-mozilla-jpeg-xl-intent", "new", "platformShift", "2026-08-24T22:45:00.912Z", true, 1, 1, "verified-change", "syndication-feed", "official-statement", "page"},
    {"v2ex-1236719", "new", "productRadar", "2026-08-24T16:25:27.239Z", false, 1, 1, "editorial-watch", "v2ex-hot-topics", "discussion-signal", "discussion"},
    {"v2ex-browser-k-meleon-rematch", "new", "founderStory", "2026-08-24T15:16:23.661Z", false, 1, 1, "editorial-watch", "v2ex-hot-topics", "founder-self-report", "discussion"},
    {"product-hunt-offloop", "new", "productRadar", "2026-08-24T15:15:42.470Z", true, 1, 2, "verified-change", "syndication-feed", "creator-self-report", "product"},
    {"github-weekly-modular", "new", "openSourceGrowth", "2026-08-23T06:41:30.000Z", false, 2, 3, "snapshot-baseline", "reviewed-github-trending-promotion", "attention-signal", "repository"},
    {"github-weekly-moneyprinter", "new", "openSourceGrowth", "2026-08-24T14:20:00.000Z", false, 1, 3, "snapshot-baseline", "reviewed-github-trending-promotion", "attention-signal", "repository"},
    {"hn-product-terminal-code", "new", "productRadar", "2026-08-23T06:56:36.809Z", true, 1, 2, "snapshot-baseline", "reviewed-product-promotion", "discussion-signal", "product"},
    {"readwise-reader-update-14", "update", "productRadar", "2026-08-21T19:37:18.621Z", true, 0, 2, "verified-change", "official-site", "team-report", "page", true},
    {"simonwillison-llm-cli-notes", "new", "workflow", "2026-08-24T15:15:42.470Z", true, 0, 2, "verified-change", "syndication-feed", "creator-self-report", "creator", false, false, true},
    {"ruanyf-weekly-tool-picks", "new", "workflow", "2026-08-24T15:15:42.470Z", true, 0, 3, "verified-change", "syndication-feed", "creator-self-report", "creator", false, false, true},
    {"hn-gpt-sol-price-window", "update", "opportunity", "2026-08-24T17:00:56.024Z", true, 1, 3, "verified-change", "hacker-news", "discussion-signal", "discussion", true, true, false, businessFact},
    {"github-weekly-openlogi", "new", "openSourceGrowth", "2026-08-24T16:25:27.239Z", false, 1, 1, "editorial-watch", "github-trending-auto", "attention-signal", "repository"},
    {"github-weekly-claude-plugins-community", "new", "openSourceGrowth", "2026-08-25T22:29:29.495Z", false, 1, 1, "editorial-watch", "github-trending-auto", "attention-signal", "repository"},
    {"github-weekly-awesome-gpt-image-2", "new", "openSourceGrowth", "2026-08-26T22:02:57.059Z", false, 1, 1, "editorial-watch", "github-trending-auto", "attention-signal", "repository"},
};

const QList<Shape> retiredShapes{
    {"github-weekly-diagram-design", "new", "openSourceGrowth", "2026-08-21T22:53:56.194Z", false, 0, 3, "snapshot-baseline", "github-trending", "attention-signal", "repository"},
    {"github-weekly-openviking", "new", "openSourceGrowth", "2026-08-22T07:19:33.000Z", false, 2, 3, "snapshot-baseline", "reviewed-github-trending-promotion", "attention-signal", "repository"},
    {"openai-zdr-private-safety", "new", "platformShift", "2026-08-21T15:27:00Z", true, 0, 2, "editorial-watch", "official-site", "official-statement", "release", false, true},
    {"deepseek-harness", "new", "openSourceGrowth", "2026-08-21T22:53:56.194Z", true, 0, 3, "verified-change", "github-repository", "official-repository", "repository"},
    {"hn-product-proliferate", "new", "productRadar", "2026-08-21T22:53:56.194Z", true, 1, 3, "verified-change", "hacker-news-product-radar", "discussion-signal", "product", false, true, false, productFact},
    {"hn-product-ozbrain", "new", "productRadar", "2026-08-22T04:30:39.000Z", true, 1, 3, "snapshot-baseline", "reviewed-product-promotion", "discussion-signal", "product"},
    {"ai-podcasting-hybrid-agency", "new", "founderStory", "2026-08-21T17:20:00Z", true, 0, 2, "editorial-watch", "founder-interview", "founder-self-report", "story"},
};
// clang-format on

QList<InformationSignal> allSeedSignals() {
    return InformationSeed::retiredSignals() + InformationSeed::signals();
}

QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/zandrivel/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isHttpsUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

// A day ("2026-08-25") or a UTC time with or without milliseconds.
bool isIsoDateOrUtcTime(const QString& text) {
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression time(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{3})?Z$"));
    if (day.match(text).hasMatch())
        return QDate::fromString(text, Qt::ISODate).isValid();
    return time.match(text).hasMatch() && QDateTime::fromString(text, Qt::ISODateWithMs).isValid();
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class InformationSeedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countsAndConstants() {
        QCOMPARE(InformationSeed::signals().size(), 22);
        QCOMPARE(InformationSeed::selectionHistory().size(), 6);
        QCOMPARE(InformationSeed::retiredSignals().size(), 7);
        QCOMPARE(InformationSeed::registrySources().size(), 15);
        QCOMPARE(InformationSeed::checkedEntryCount, 478);
        QCOMPARE(InformationSeed::asOf, u"2026-08-27T04:01:03.784Z");
        QCOMPARE(InformationSeed::schemaVersion, u"zandrivel-public-information-pack-v6");
        QCOMPARE(InformationSeed::selectionPolicyVersion, u"zandrivel-public-auto-v1");
    }

    void packDocumentAgreesWithConstants() {
        const auto pack = InformationPackSync::parse(resource(QStringLiteral("seed-pack.json")));
        QVERIFY(pack.hasValue());
        QCOMPARE(pack->asOf, InformationSeed::asOf);
        QCOMPARE(pack->schemaVersion, InformationSeed::schemaVersion);
        QCOMPARE(pack->checkedEntryCount, InformationSeed::checkedEntryCount);
        QCOMPARE(pack->signals, InformationSeed::signals());
        QCOMPARE(pack->selectionDays, InformationSeed::selectionHistory());
    }

    void listsAreBuiltOnce() {
        QCOMPARE(&InformationSeed::signals(), &InformationSeed::signals());
        QCOMPARE(&InformationSeed::retiredSignals(), &InformationSeed::retiredSignals());
        QCOMPARE(&InformationSeed::registrySources(), &InformationSeed::registrySources());
    }

    void signalShape_data() {
        QTest::addColumn<bool>("retired");
        QTest::addColumn<int>("index");
        QTest::addColumn<Shape>("shape");
        for (int index = 0; index < currentShapes.size(); ++index)
            QTest::addRow("current %d", index + 1) << false << index << currentShapes[index];
        for (int index = 0; index < retiredShapes.size(); ++index)
            QTest::addRow("retired %d", index + 1) << true << index << retiredShapes[index];
    }

    void signalShape() {
        QFETCH(bool, retired);
        QFETCH(int, index);
        QFETCH(Shape, shape);
        const auto& list = retired ? InformationSeed::retiredSignals() : InformationSeed::signals();
        QVERIFY(index < list.size());
        const InformationSignal& signal = list[index];

        QCOMPARE(signal.id, QLatin1StringView(shape.id));
        QCOMPARE(rawValue(signal.kind), QLatin1StringView(shape.kind));
        QCOMPARE(rawValue(signal.lane), QLatin1StringView(shape.lane));
        QCOMPARE(signal.observedAt, QLatin1StringView(shape.observedAt));
        QCOMPARE(signal.publishedAt.has_value(), shape.published);
        QCOMPARE(signal.relatedSources.size(), shape.links);
        QCOMPARE(signal.timeline.size(), shape.steps);
        QCOMPARE(rawValue(signal.followTarget.updateMode), QLatin1StringView(shape.mode));
        QCOMPARE(signal.ingestion.adapter, QLatin1StringView(shape.adapter));
        QCOMPARE(rawValue(signal.ingestion.evidenceClass), QLatin1StringView(shape.evidenceClass));
        QCOMPARE(signal.ingestion.mode, InformationIngestionMode::editorial);

        QCOMPARE(signal.followTarget.id.section(u':', 0, 0), QLatin1StringView(shape.followKind));
        QVERIFY(!signal.followTarget.id.section(u':', 1).isEmpty());
        QCOMPARE(signal.updateSummary.has_value(), shape.updateSummary);
        QCOMPARE(signal.digest.has_value(), shape.digest);
        QCOMPARE(signal.followTarget.discoveryRef.has_value(), shape.discoveryRef);

        const auto mode = signal.followTarget.updateMode;
        QCOMPARE(signal.ingestion.observationRef.has_value(),
                 mode != InformationFollowUpdateMode::editorialWatch);
        QCOMPARE(signal.ingestion.changeRef.has_value(), mode == InformationFollowUpdateMode::verifiedChange);

        const auto& evidence = signal.ingestion.supportingEvidence;
        QCOMPARE(evidence.size(), shape.evidence ? 1 : 0);
        if (shape.evidence)
            QCOMPARE(evidence.front().role, *shape.evidence);

        QVERIFY(signal.observedAt < InformationSeed::asOf);
    }

    void laneCounts() {
        QHash<InformationLane, int> counts;
        for (const InformationSignal& signal : InformationSeed::signals())
            ++counts[signal.lane];
        QCOMPARE(counts.value(InformationLane::openSourceGrowth), 7);
        QCOMPARE(counts.value(InformationLane::productRadar), 6);
        QCOMPARE(counts.value(InformationLane::workflow), 4);
        QCOMPARE(counts.value(InformationLane::platformShift), 3);
        QCOMPARE(counts.value(InformationLane::founderStory), 1);
        QCOMPARE(counts.value(InformationLane::opportunity), 1);
    }

    void selectionHistory_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<int>>("focus");
        QTest::addColumn<qint64>("totalShown");
        QTest::newRow("08-22") << 0 << QStringLiteral("2026-08-22") << QList<int>{14, 16, 19} << qint64(12);
        QTest::newRow("08-23") << 1 << QStringLiteral("2026-08-23") << QList<int>{13, 15, 16} << qint64(14);
        QTest::newRow("08-24") << 2 << QStringLiteral("2026-08-24") << QList<int>{11, 12, 14} << qint64(17);
        QTest::newRow("08-25") << 3 << QStringLiteral("2026-08-25") << QList<int>{2, 3, 4} << qint64(26);
        QTest::newRow("08-26") << 4 << QStringLiteral("2026-08-26") << QList<int>{5, 21, 16} << qint64(27);
        QTest::newRow("08-27") << 5 << QStringLiteral("2026-08-27") << QList<int>{1, 22, 19} << qint64(22);
    }

    void selectionHistory() {
        QFETCH(int, index);
        QFETCH(QString, date);
        QFETCH(QList<int>, focus);
        QFETCH(qint64, totalShown);
        const auto& signals = InformationSeed::signals();
        QStringList focusIds;
        for (int number : focus)
            focusIds.append(signals.value(number - 1).id);
        QCOMPARE(InformationSeed::selectionHistory().value(index),
                 (SelectionDay{date, focusIds, totalShown}));
    }

    void idsAreUniqueAcrossBothLists() {
        QSet<QString> ids;
        QSet<QString> threads;
        for (const InformationSignal& signal : allSeedSignals()) {
            ids.insert(signal.id);
            threads.insert(signal.followTarget.id);
        }
        QCOMPARE(ids.size(), 29);
        QCOMPARE(threads.size(), 29);

        QSet<QString> current;
        for (const InformationSignal& signal : InformationSeed::signals())
            current.insert(signal.id);
        for (const SelectionDay& day : InformationSeed::selectionHistory()) {
            for (const QString& id : day.focusSignalIds)
                QVERIFY2(current.contains(id), qPrintable(id));
        }
    }

    void textsAreFilledAndLinksAreHttps() {
        for (const InformationSignal& signal : allSeedSignals()) {
            const QByteArray id = signal.id.toUtf8();
            for (const QString& text : {signal.source, signal.title, signal.summary, signal.why,
                                        signal.caveat, signal.followTarget.label, signal.followTarget.scope})
                QVERIFY2(!text.isEmpty(), id);
            for (const auto& optional :
                 {signal.publishedAt, signal.updateSummary, signal.digest, signal.followTarget.discoveryRef,
                  signal.ingestion.observationRef, signal.ingestion.changeRef})
                QVERIFY2(!optional || !optional->isEmpty(), id);
            if (signal.publishedAt)
                QVERIFY2(isIsoDateOrUtcTime(*signal.publishedAt) && *signal.publishedAt <= signal.observedAt,
                         id);
            QVERIFY2(isHttpsUrl(signal.originalURL), id);
            QVERIFY2(isHttpsUrl(signal.followTarget.url), id);
            for (const InformationRelatedSource& related : signal.relatedSources)
                QVERIFY2(!related.label.isEmpty() && isHttpsUrl(related.url), id);
            for (const InformationTimelineEvent& step : signal.timeline) {
                QVERIFY2(!step.dateLabel.isEmpty() && !step.summary.isEmpty() && !step.source.isEmpty(), id);
                QVERIFY2(isIsoDateOrUtcTime(step.date), id);
            }
            for (const InformationSupportingEvidence& evidence : signal.ingestion.supportingEvidence)
                QVERIFY2(!evidence.observationRef.isEmpty() && !evidence.changeRef.isEmpty(), id);
        }
    }

    void registryRows() {
        static const QRegularExpression slug(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
        static const QRegularExpression kind(QStringLiteral("^\\S.* · (英文|中文)$"));
        const auto& rows = InformationSeed::registrySources();
        QCOMPARE(rows.size(), 15);
        QSet<QString> ids;
        for (qsizetype index = 0; index < rows.size(); ++index) {
            const InformationSourceEntry& row = rows[index];
            const QByteArray id = row.id.toUtf8();
            ids.insert(row.id);
            QVERIFY2(slug.match(row.id).hasMatch(), id);
            QVERIFY2(kind.match(row.kind).hasMatch(), id);
            const bool chinese = index == 1 || index == 5;
            QVERIFY2(row.kind.endsWith(chinese ? u" · 中文" : u" · 英文"), id);
            QVERIFY2(!row.name.isEmpty() && !row.take.isEmpty(), id);
            QVERIFY2(isHttpsUrl(row.url), id);
        }
        QCOMPARE(ids.size(), 15);
        const QStringList listed{QStringLiteral("product-hunt-feed"),  QStringLiteral("lobsters-hotstories"),
                                 QStringLiteral("tldr-tech-daily"),    QStringLiteral("aihot-featured"),
                                 QStringLiteral("alphasignal-daily"),  QStringLiteral("reddit-local-llama"),
                                 QStringLiteral("pragmatic-engineer"), QStringLiteral("the-rundown-ai"),
                                 QStringLiteral("ars-technica"),       QStringLiteral("the-verge"),
                                 QStringLiteral("css-tricks")};
        const QList<int> positions{3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15};
        for (qsizetype index = 0; index < listed.size(); ++index)
            QCOMPARE(rows.value(positions[index] - 1).id, listed[index]);
    }
};

QTEST_GUILESS_MAIN(InformationSeedTest)
#include "InformationSeedTest.moc"
