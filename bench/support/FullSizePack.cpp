#include "support/FullSizePack.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>
#include <cstdint>
#include <random>

namespace FullSizePack {
namespace {

// std::mt19937's output is fixed by the standard; the distributions are not, so reduce by hand.
class Dice {
public:
    quint32 below(quint32 bound) { return m_engine() % bound; }
    bool chance(quint32 percent) { return below(100) < percent; }
    template <typename List> const auto& pick(const List& list) {
        return list[below(static_cast<quint32>(std::size(list)))];
    }

private:
    std::mt19937 m_engine{20260827};
};

const QString asOf = QStringLiteral("2026-08-27T04:01:03.784Z");
const qint64 asOfMs = QDateTime::fromString(asOf, Qt::ISODateWithMs).toMSecsSinceEpoch();
constexpr qint64 signalSpacingMs = 6 * 3600 * 1000 + 17 * 60 * 1000;
constexpr int historyDays = 200;

const std::array<QStringView, 6> lanes{u"openSourceGrowth", u"productRadar", u"opportunity",
                                       u"workflow",         u"founderStory", u"platformShift"};
const std::array<QStringView, 8> evidenceClasses{
    u"attention-signal",     u"official-statement",  u"official-repository", u"team-report",
    u"institutional-thesis", u"founder-self-report", u"discussion-signal",   u"creator-self-report"};
const std::array<QStringView, 3> updateModes{u"verified-change", u"snapshot-baseline", u"editorial-watch"};

struct Outlet {
    QStringView idPrefix;
    QStringView adapter;
    QStringView zhName;
    QStringView enName;
    QStringView host;
    QStringView targetKind;
};
const std::array<Outlet, 7> outlets{{
    {u"github-weekly", u"github-trending-auto", u"GitHub 趋势", u"GitHub Trending", u"github.com",
     u"repository"},
    {u"product-hunt", u"syndication-feed", u"Product Hunt 每日榜", u"Product Hunt", u"www.producthunt.com",
     u"product"},
    {u"hn", u"hacker-news", u"Hacker News 讨论", u"Hacker News", u"news.ycombinator.com", u"discussion"},
    {u"v2ex", u"v2ex-hot-topics", u"V2EX 热议", u"V2EX", u"www.v2ex.com", u"discussion"},
    {u"lobsters", u"syndication-feed", u"Lobsters 社区", u"Lobsters", u"lobste.rs", u"story"},
    {u"alphasignal", u"syndication-feed", u"AlphaSignal 周报", u"AlphaSignal", u"alphasignal.ai", u"page"},
    {u"official", u"official-site", u"官方发布页", u"Official site", u"example.com", u"page"},
}};

const std::array<QStringView, 24> names{
    u"vector-cache", u"edge-runner", u"quiet-notes", u"sheet-agent",  u"tiny-llm",    u"pixel-forge",
    u"doc-lens",     u"task-loom",   u"ink-board",   u"local-search", u"trace-kit",   u"patch-pilot",
    u"sync-well",    u"read-later",  u"mail-sorter", u"code-atlas",   u"voice-memo",  u"shelf-db",
    u"plan-grid",    u"frame-cut",   u"data-sieve",  u"prompt-shelf", u"open-ledger", u"build-bay"};

const std::array<QStringView, 12> zhSubjects{
    u"一个开源的本地优先笔记工具", u"一款面向小团队的自动化助手",   u"一个轻量级的向量检索库",
    u"一款浏览器内的视频剪辑工具", u"一个命令行代码审阅工具",       u"一家做企业身份认证的服务商",
    u"一个离线运行的语音转写项目", u"一款面向独立开发者的账单工具", u"一个帮助整理阅读清单的应用",
    u"一套面向数据团队的管道框架", u"一个跨平台的桌面同步客户端",   u"一款基于大模型的表格助手"};
const std::array<QStringView, 10> zhEvents{u"发布了新的大版本",       u"在社区讨论中获得较多关注",
                                           u"公开了下一阶段的路线图", u"调整了定价与免费额度",
                                           u"开放了插件接口",         u"完成了核心模块的重写",
                                           u"登上了本周的趋势榜单",   u"发布了详细的迁移说明",
                                           u"宣布支持更多的运行平台", u"公布了一份使用情况报告"};
const std::array<QStringView, 8> zhReasons{u"它解决的问题在日常工作里很常见，值得留意后续的实际使用反馈。",
                                           u"同类工具不少，但它在易用性上的取舍比较清楚，适合小规模试用。",
                                           u"这一变化可能影响依赖它的工作流，建议关注官方后续的说明。",
                                           u"讨论集中在实际部署成本上，可以作为评估同类方案时的参照。",
                                           u"项目维护活跃，文档也在持续完善，适合放进观察清单。",
                                           u"它代表了一类正在成形的做法，值得看看后续是否有更多团队跟进。",
                                           u"对个人开发者来说门槛不高，可以用一个周末的时间快速上手评估。",
                                           u"目前信息主要来自发布方自述，独立的使用评价还比较少。"};
const std::array<QStringView, 6> zhCaveats{u"以上内容基于公开页面整理，具体功能以官方文档为准。",
                                           u"热度不等于质量，社区讨论的结论仍有分歧。",
                                           u"定价与额度可能随时调整，采用前请再次核对。",
                                           u"项目仍处于早期阶段，接口可能发生不兼容的变化。",
                                           u"数据来自发布方自述，尚未看到第三方的独立验证。",
                                           u"部分功能需要联网服务，离线环境下的表现未经确认。"};
const std::array<QStringView, 10> enSubjects{
    u"A local-first notes tool",         u"An automation helper for small teams",
    u"A lightweight vector index",       u"An in-browser video editor",
    u"A command-line review tool",       u"An enterprise identity provider",
    u"An offline transcription project", u"A billing tool for indie makers",
    u"A reading-list organiser",         u"A data pipeline framework"};
const std::array<QStringView, 6> enEvents{u"shipped a major release",    u"drew wide community discussion",
                                          u"published its next roadmap", u"changed pricing and free tiers",
                                          u"opened a plugin interface",  u"rewrote its core module"};

QString joined(std::initializer_list<QStringView> parts) {
    QString text;
    for (const QStringView part : parts)
        text += part;
    return text;
}

QJsonObject localized(const QString& zh, const QString& en) {
    return QJsonObject{{QStringLiteral("zh"), zh}, {QStringLiteral("en"), en}};
}

QString instant(qint64 msecs, bool withMilliseconds) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    return time.toString(withMilliseconds ? Qt::ISODateWithMs : Qt::ISODate);
}

QString dayOf(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).date().toString(Qt::ISODate);
}

qint64 observedMs(int index) {
    return asOfMs - 90 * 1000 - qint64(index) * signalSpacingMs - (index * 7919 % 3600) * 1000;
}

const Outlet& outletOf(int index) {
    return outlets[std::size_t(index * 5 % int(outlets.size()))];
}

QStringView nameOf(int index) {
    return names[std::size_t(index % int(names.size()))];
}

QString ownThread(int index) {
    return joined({outletOf(index).targetKind, u":", nameOf(index), u"-", QString::number(index)});
}

// Every fifth signal is a later version of an older one's thread.
bool isUpdate(int index) {
    return index % 5 == 2;
}

// The signal that opened the thread a signal belongs to.
int threadOwner(int index) {
    return isUpdate(index) ? threadOwner(index + 3) : index;
}

QString signalId(int index) {
    const Outlet& outlet = outletOf(index);
    if (outlet.idPrefix == u"v2ex")
        return QStringLiteral("v2ex-%1").arg(1236000 + index * 37);
    return joined({outlet.idPrefix, u"-", nameOf(index), u"-", QString::number(index)});
}

QJsonArray timeline(Dice& dice, int index, int steps) {
    QJsonArray events;
    for (int step = 0; step < steps; ++step) {
        const qint64 at = observedMs(index) - qint64(steps - step) * 86400 * 1000 * 3;
        QJsonObject event{{QStringLiteral("datetime"), instant(at, dice.chance(50))}};
        const QDate date = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).date();
        event.insert(QStringLiteral("date"),
                     localized(QStringLiteral("%1月%2日").arg(date.month()).arg(date.day()),
                               date.toString(QStringLiteral("MMM d"))));
        event.insert(
            QStringLiteral("summary"),
            localized(joined({dice.pick(zhSubjects), dice.pick(zhEvents), u"，相关说明已在公开页面更新。"}),
                      joined({dice.pick(enSubjects), u" ", dice.pick(enEvents), u"."})));
        if (dice.chance(70))
            event.insert(QStringLiteral("source"),
                         localized(outletOf(index).zhName.toString(), outletOf(index).enName.toString()));
        events.append(event);
    }
    return events;
}

QJsonArray relatedSources(Dice& dice, int index, int count) {
    QJsonArray sources;
    for (int link = 0; link < count; ++link) {
        QJsonObject source{{QStringLiteral("url"), QStringLiteral("https://%1/%2/related-%3")
                                                       .arg(outlets[dice.below(outlets.size())].host)
                                                       .arg(nameOf(index))
                                                       .arg(link)}};
        if (dice.chance(85))
            source.insert(QStringLiteral("label"),
                          localized(QStringLiteral("相关链接 %1：%2").arg(link + 1).arg(dice.pick(zhEvents)),
                                    QStringLiteral("Related %1").arg(link + 1)));
        sources.append(source);
    }
    return sources;
}

QJsonObject followTarget(Dice& dice, int index, QStringView mode) {
    const int owner = threadOwner(index);
    const QString thread = ownThread(owner);
    QJsonObject target{
        {QStringLiteral("id"), thread},
        {QStringLiteral("url"),
         QStringLiteral("https://%1/%2").arg(outletOf(owner).host, thread.section(u':', 1))},
        {QStringLiteral("updateMode"), mode.toString()},
        {QStringLiteral("label"),
         localized(joined({u"跟进：", zhSubjects[std::size_t(owner) % zhSubjects.size()]}),
                   joined({u"Follow: ", enSubjects[std::size_t(owner) % enSubjects.size()]}))},
        {QStringLiteral("scope"), localized(QStringLiteral("版本发布、定价调整与官方公告"),
                                            QStringLiteral("Releases, pricing and announcements"))}};
    if (dice.chance(10))
        target.insert(QStringLiteral("discoveryRef"),
                      QStringLiteral("discovery/%1.json#entry-%2").arg(thread).arg(index));
    return target;
}

QJsonObject ingestion(Dice& dice, int index, QStringView mode) {
    const QString snapshot =
        QStringLiteral("observations/%1/%2.json").arg(dayOf(observedMs(index)), signalId(index));
    QJsonObject ingestion{{QStringLiteral("mode"), QStringLiteral("editorial")},
                          {QStringLiteral("adapter"), outletOf(index).adapter.toString()},
                          {QStringLiteral("evidenceClass"), dice.pick(evidenceClasses).toString()}};
    if (mode != u"editorial-watch")
        ingestion.insert(QStringLiteral("observationRef"), snapshot + QStringLiteral("#item"));
    if (mode == u"verified-change")
        ingestion.insert(QStringLiteral("changeRef"), snapshot + QStringLiteral("#change"));
    if (dice.chance(20)) {
        QJsonArray evidence;
        for (quint32 count = 1 + dice.below(2), entry = 0; entry < count; ++entry) {
            evidence.append(QJsonObject{
                {QStringLiteral("role"),
                 dice.chance(50) ? QStringLiteral("business-fact") : QStringLiteral("product-fact")},
                {QStringLiteral("observationRef"), snapshot + QStringLiteral("#evidence-%1").arg(entry)},
                {QStringLiteral("changeRef"), snapshot + QStringLiteral("#evidence-change-%1").arg(entry)}});
        }
        ingestion.insert(QStringLiteral("supportingEvidence"), evidence);
    }
    return ingestion;
}

QJsonObject signal(Dice& dice, int index) {
    const Outlet& outlet = outletOf(index);
    const QStringView mode = dice.pick(updateModes);
    const QString name = nameOf(index).toString();
    QJsonObject signal{
        {QStringLiteral("id"), signalId(index)},
        {QStringLiteral("state"), isUpdate(index) ? QStringLiteral("update") : QStringLiteral("new")},
        {QStringLiteral("lane"), lanes[std::size_t(index * 7 % 6)].toString()},
        {QStringLiteral("observedAt"), instant(observedMs(index), index % 9 != 4)},
        {QStringLiteral("originalUrl"), QStringLiteral("https://%1/%2/%3").arg(outlet.host, name).arg(index)},
        {QStringLiteral("source"), localized(outlet.zhName.toString(), outlet.enName.toString())},
        {QStringLiteral("title"), localized(joined({dice.pick(zhSubjects), dice.pick(zhEvents)}),
                                            joined({dice.pick(enSubjects), u" ", dice.pick(enEvents)}))},
        {QStringLiteral("summary"),
         localized(
             joined({dice.pick(zhSubjects), dice.pick(zhEvents), u"。", dice.pick(zhReasons)}),
             joined({dice.pick(enSubjects), u" ", dice.pick(enEvents),
                     u". The announcement describes the change and how existing users are affected."}))},
        {QStringLiteral("why"),
         localized(joined({dice.pick(zhReasons), dice.pick(zhReasons)}),
                   QStringLiteral("Worth watching: the problem it addresses is common in daily work."))},
        {QStringLiteral("caveat"),
         localized(dice.pick(zhCaveats).toString(),
                   QStringLiteral("Based on public pages; check the official docs."))},
        {QStringLiteral("timeline"), timeline(dice, index, 1 + int(dice.below(5)))},
        {QStringLiteral("followTarget"), followTarget(dice, index, mode)},
        {QStringLiteral("ingestion"), ingestion(dice, index, mode)},
    };
    if (dice.chance(75))
        signal.insert(QStringLiteral("publishedAt"), instant(observedMs(index) - 3600 * 1000 * 5, true));
    if (const int links = int(dice.below(4)); links > 0)
        signal.insert(QStringLiteral("relatedSources"), relatedSources(dice, index, links));
    if (isUpdate(index))
        signal.insert(QStringLiteral("updateSummary"),
                      localized(joined({u"相比上一版本：", dice.pick(zhEvents), u"，", dice.pick(zhCaveats)}),
                                QStringLiteral("Since the last version: see the release notes.")));
    if (dice.chance(30))
        signal.insert(QStringLiteral("digest"),
                      localized(joined({u"一句话：", dice.pick(zhSubjects), dice.pick(zhEvents)}),
                                QStringLiteral("In short: a notable change.")));
    return signal;
}

// One day per calendar day back from the as-of day, each focusing the signals observed that day.
QJsonArray selectionHistory(int signalCount) {
    QJsonArray days;
    int index = 0;
    for (int back = 0; back < historyDays; ++back) {
        const qint64 dayStart = asOfMs - qint64(back) * 86400 * 1000;
        const QString day = dayOf(dayStart);
        QJsonArray focus;
        while (index < signalCount && dayOf(observedMs(index)) >= day) {
            if (dayOf(observedMs(index)) == day && focus.size() < 6)
                focus.append(signalId(index));
            ++index;
        }
        days.append(QJsonObject{{QStringLiteral("date"), day},
                                {QStringLiteral("focusSignalIds"), focus},
                                {QStringLiteral("totalShown"), 18 + back % 11}});
    }
    return days;
}

QByteArray document(const QJsonArray& signals) {
    const QJsonObject pack{
        {QStringLiteral("schemaVersion"), InformationPackSync::expectedSchemaVersion.toString()},
        {QStringLiteral("asOf"), asOf},
        {QStringLiteral("checkedEntryCount"), 4780},
        {QStringLiteral("signals"), signals},
        {QStringLiteral("selectionHistory"), selectionHistory(int(signals.size()))}};
    return QJsonDocument(pack).toJson(QJsonDocument::Compact);
}

qint64 compactSize(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Compact).size();
}

// The document is its fixed part plus the two arrays, so its size is known without writing it whole each
// time.
QByteArray build() {
    Dice dice;
    // Everything but the contents of the two arrays; the empty signals array is "[]".
    const qint64 fixedPart =
        document(QJsonArray()).size() - 2 - compactSize(QJsonDocument(selectionHistory(0)));
    const qint64 room = InformationPackSync::maximumPackBytes - fixedPart;
    const qint64 historyBound = historyDays * 300;
    QJsonArray signals;
    qint64 signalsSize = 2; // []
    while (true) {
        const QJsonObject next = signal(dice, int(signals.size()));
        const qint64 grown = signalsSize + compactSize(QJsonDocument(next)) + (signals.isEmpty() ? 0 : 1);
        if (grown + historyBound > room &&
            grown + compactSize(QJsonDocument(selectionHistory(int(signals.size()) + 1))) > room)
            break;
        signals.append(next);
        signalsSize = grown;
    }
    QByteArray bytes = document(signals);
    if (bytes.size() > InformationPackSync::maximumPackBytes)
        qFatal("FullSizePack: the pack came out at %lld bytes", qlonglong(bytes.size()));
    return bytes;
}

} // namespace

const QByteArray& bytes() {
    static const QByteArray pack = build();
    return pack;
}

const InformationPackSync::Snapshot& snapshot() {
    static const InformationPackSync::Snapshot parsed = InformationPackSync::parse(bytes()).value();
    return parsed;
}

QByteArray newerThanBuiltIn() {
    QByteArray pack = bytes();
    const QByteArray asOf = "\"asOf\":\"" + snapshot().asOf.toUtf8() + '"';
    const qsizetype at = pack.indexOf(asOf);
    if (at >= 0)
        pack.replace(at, asOf.size(), QByteArray("\"asOf\":\"2099-01-01T00:00:00Z\""));
    return pack;
}

} // namespace FullSizePack
