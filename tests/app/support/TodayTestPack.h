#pragma once

#include "model/support/ModelTestSite.h"
#include "support/PackDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A stored pack for the today views, with Chinese texts as the real pack has them: eight signals over four
// lanes, news and updates, timelines and further links, a spotty original and a blocked one whose further
// links offer a reachable alternate. Its as-of time carries milliseconds, so the focus list is the
// projection's: the news observed within the day come first, in pack order, then the update.
namespace TodayTestPack {

inline const QString asOf = QStringLiteral("2026-09-01T08:00:00.000Z");

struct Entry {
    QString id;
    QString lane;
    QString state;
    QString title;
    QString summary;
    QString originalUrl;
    QJsonArray related;
    QJsonArray timeline;
};

inline QJsonObject zh(const QString& text) {
    return QJsonObject{{QStringLiteral("zh"), text}};
}

inline QJsonObject link(const QString& label, const QString& url) {
    return QJsonObject{{QStringLiteral("label"), zh(label)}, {QStringLiteral("url"), url}};
}

inline QJsonObject event(const QString& day, const QString& summary, const QString& source) {
    return QJsonObject{{QStringLiteral("date"), zh(day)},
                       {QStringLiteral("datetime"), day},
                       {QStringLiteral("summary"), zh(summary)},
                       {QStringLiteral("source"), zh(source)}};
}

inline QList<Entry> entries() {
    return {
        {QStringLiteral("agent-runtime"),
         QStringLiteral("openSourceGrowth"),
         QStringLiteral("update"),
         QStringLiteral("开源智能体运行时发布 2.0，插件接口改为按能力授权"),
         QStringLiteral("新版把插件能读写的范围拆成独立授权，旧插件需要声明所需能力后才能继续加载。"),
         QStringLiteral("https://example.com/agent-runtime"),
         {link(QStringLiteral("发布说明"), QStringLiteral("https://example.com/agent-runtime/notes"))},
         {event(QStringLiteral("2026-08-30"), QStringLiteral("发布候选版开放测试"),
                QStringLiteral("项目博客")),
          event(QStringLiteral("2026-09-01"), QStringLiteral("2.0 正式发布"), QStringLiteral("发布说明"))}},
        {QStringLiteral("search-blocked"),
         QStringLiteral("platformShift"),
         QStringLiteral("new"),
         QStringLiteral("搜索公司调整开发者接口的免费额度"),
         QStringLiteral("免费额度从每日一千次降到每日一百次，超出部分按请求计费。"),
         QStringLiteral("https://blog.google/developers/quota"),
         {link(QStringLiteral("原帖"), QStringLiteral("https://x.com/dev/status/1")),
          link(QStringLiteral("中文转述"), QStringLiteral("https://news.example.cn/quota"))},
         {}},
        {QStringLiteral("repo-spotty"),
         QStringLiteral("openSourceGrowth"),
         QStringLiteral("new"),
         QStringLiteral("一个本地优先的笔记同步工具一周内获得两万星标"),
         QStringLiteral("作者把同步协议单独开源，任何编辑器都能接入。"),
         QStringLiteral("https://github.com/example/notes-sync"),
         {},
         {}},
        {QStringLiteral("pricing-study"),
         QStringLiteral("opportunity"),
         QStringLiteral("new"),
         QStringLiteral("小团队按席位收费改为按用量收费后的三个月"),
         QStringLiteral("一家五人团队公开了改价前后的收入、流失和客服工作量。"),
         QStringLiteral("https://example.com/pricing-study"),
         {},
         {}},
        {QStringLiteral("review-flow"),
         QStringLiteral("workflow"),
         QStringLiteral("new"),
         QStringLiteral("把代码评审拆成两轮：先看意图，再看实现"),
         QStringLiteral("第一轮只回答这次改动要解决什么，第二轮才逐行看代码。"),
         QStringLiteral("https://example.com/review-flow"),
         {},
         {}},
        {QStringLiteral("founder-retro"),
         QStringLiteral("founderStory"),
         QStringLiteral("new"),
         QStringLiteral("关掉第一家公司之后，我重新学会了定价"),
         QStringLiteral("创始人复盘了三次涨价各自带来的用户反应。"),
         QStringLiteral("https://example.com/founder-retro"),
         {},
         {}},
        {QStringLiteral("editor-plugins"),
         QStringLiteral("productRadar"),
         QStringLiteral("new"),
         QStringLiteral("编辑器插件市场开始展示每个插件请求的权限"),
         QStringLiteral("安装前能看到插件会访问哪些文件和网络地址。"),
         QStringLiteral("https://example.com/editor-plugins"),
         {},
         {}},
        {QStringLiteral("invoice-api"),
         QStringLiteral("opportunity"),
         QStringLiteral("new"),
         QStringLiteral("电子发票接口开放给个人开发者"),
         QStringLiteral("个人开发者可以用同一套接口开具和查验发票。"),
         QStringLiteral("https://example.com/invoice-api"),
         {},
         {}},
    };
}

inline QByteArray document(const QList<Entry>& list = entries()) {
    QJsonArray signals;
    for (const Entry& entry : list) {
        PackDocuments::SignalSpec spec = PackDocuments::spec(entry.id, QStringLiteral("thread:") + entry.id);
        spec.lane = entry.lane;
        spec.state = entry.state;
        spec.title = entry.title;
        spec.originalUrl = entry.originalUrl;
        spec.why = QStringLiteral("它改变了你接下来一周要做的判断。");
        QJsonObject signal = PackDocuments::signal(spec);
        signal.insert(QStringLiteral("summary"), zh(entry.summary));
        signal.insert(QStringLiteral("source"), zh(QStringLiteral("来源 ") + entry.id));
        if (entry.state == u"update")
            signal.insert(QStringLiteral("updateSummary"),
                          zh(QStringLiteral("插件授权从整体放行改为逐项声明。")));
        signal.insert(QStringLiteral("relatedSources"), entry.related);
        signal.insert(QStringLiteral("timeline"), entry.timeline);
        signals.append(signal);
    }
    const QJsonObject pack{
        {QStringLiteral("schemaVersion"), QStringLiteral("zandrivel-public-information-pack-v6")},
        {QStringLiteral("asOf"), asOf},
        {QStringLiteral("checkedEntryCount"), 42},
        {QStringLiteral("signals"), signals}};
    return QJsonDocument(pack).toJson(QJsonDocument::Compact);
}

// Many signals of one lane after the eight, so the remaining list is long.
inline QList<Entry> withExtra(int count) {
    QList<Entry> list = entries();
    for (int index = 0; index < count; ++index) {
        list.append({QStringLiteral("extra-%1").arg(index, 3, 10, QLatin1Char('0')),
                     QStringLiteral("productRadar"),
                     QStringLiteral("new"),
                     QStringLiteral("第 %1 条产品雷达：一个值得留意的新工具").arg(index + 1),
                     QStringLiteral("它把一件重复的小事做成了一个按钮。"),
                     QStringLiteral("https://example.com/extra/%1").arg(index),
                     {},
                     {}});
    }
    return list;
}

inline void store(const ModelTestSite& site, const QList<Entry>& list = entries()) {
    site.write(QStringLiteral("information-pack.json"), document(list));
}

inline void storeWorkspace(const ModelTestSite& site, const InformationWorkspace& workspace) {
    QDir().mkpath(site.folder());
    (void)site.repository().save(workspace);
}

} // namespace TodayTestPack
