#include "surfaces/sources/SourcesView.h"

#include "model/InformationModel.h"
#include "pack/InformationSeed.h"
#include "platform/ExternalLink.h"
#include "platform/InformationTextStyle.h"
#include "platform/InformationTheme.h"
#include "platform/PlainButtonStyle.h"
#include "platform/StyledButton.h"
#include "platform/SymbolPainter.h"
#include "surfaces/sources/SourceRegistryRow.h"
#include "widgets/PageHeader.h"
#include "widgets/PageScrollArea.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/RoundedPanel.h"
#include "widgets/SymbolView.h"
#include "widgets/ToneLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InformationTheme;

namespace {

struct DirectCollectionItem {
    QString tag;
    QString text;
};

const QList<DirectCollectionItem>& directCollectionItems() {
    static const QList<DirectCollectionItem> items{
        {QStringLiteral("GitHub"), QStringLiteral("仓库与周度趋势榜：星标、发布与 README 变化")},
        {QStringLiteral("Hacker News"), QStringLiteral("热榜与产品雷达：讨论热度与产品发现的交叉信号")},
        {QStringLiteral("OpenRouter"), QStringLiteral("模型库：模型、价格与上下文变化")},
        {QStringLiteral("V2EX"), QStringLiteral("中文独立开发者社区的一手讨论")},
        {QStringLiteral("官方页面"), QStringLiteral("重点官网与文档的定期快照比对")},
    };
    return items;
}

InformationTheme::Tone fixed(QColor colour) {
    return [colour](const QPalette&) { return colour; };
}

InformationTheme::Tone secondaryAt(qreal opacity) {
    return [opacity](const QPalette& palette) { return withOpacity(secondary(palette), opacity); };
}

QFont tracked(QFont font, qreal tracking) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

ParagraphLabel* paragraph(const QString& text, const QFont& font, InformationTheme::Tone tone,
                          qreal lineSpacing, QWidget* parent) {
    return new ParagraphLabel(text, {font, lineSpacing}, std::move(tone), parent);
}

// A card of the page: padded 16, on `fill`, radius 15, outlined in `outline`.
RoundedPanel* sectionCard(InformationTheme::Tone fill, InformationTheme::Tone outline, QWidget* parent) {
    auto* card = new RoundedPanel(std::move(fill), 15, parent);
    card->setOutline(std::move(outline));
    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(12);
    return card;
}

QWidget* sectionHeader(const QString& eyebrow, const QString& title, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(5);
    stack->addWidget(new ToneLabel(eyebrow, tracked(InformationTextStyle::monospaced(10, QFont::Bold), 1.0),
                                   fixed(agateStrong()), header));
    stack->addWidget(paragraph(title, InformationTextStyle::rounded(18, QFont::Bold), primary, 0, header));
    return header;
}

// A symbol in a column of its own, `top` below the column's top.
QLayout* symbolColumn(SymbolView* symbol, int top) {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, top, 0, 0);
    column->addWidget(symbol);
    column->addStretch(1);
    return column;
}

QWidget* bulletRow(const QString& text, const QString& tag, QWidget* parent) {
    auto* row = new RoundedPanel(card, 10, parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(14, 8, 14, 8);
    line->setSpacing(10);
    line->addLayout(symbolColumn(new SymbolView(QStringLiteral("circle.fill"), 4, tertiary, row), 6));
    line->addWidget(
        new ToneLabel(tag, InformationTextStyle::system(11, QFont::Bold), fixed(agateStrong()), row), 0,
        Qt::AlignTop);
    line->addWidget(paragraph(text, InformationTextStyle::system(12), secondary, 0, row), 1, Qt::AlignTop);
    return row;
}

QWidget* contractBullet(const QString& headline, const QString& body, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    auto* head = new ToneLabel(headline, InformationTextStyle::system(12, QFont::Bold), primary, row);
    head->setFixedWidth(116);
    head->setWordWrap(true);
    line->addWidget(head, 0, Qt::AlignTop);
    line->addWidget(paragraph(body, InformationTextStyle::system(12), secondary, 3, row), 1, Qt::AlignTop);
    return row;
}

} // namespace

SourcesView::SourcesView(InformationModel& model, QWidget* parent)
    : SourcesView(model, InformationSeed::registrySources(), parent) {}

SourcesView::SourcesView(InformationModel& model, const QList<InformationSourceEntry>& registry,
                         QWidget* parent)
    : QWidget(parent), m_scrollArea(new PageScrollArea(QMargins(30, 30, 30, 30), 920, 16, this)) {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_scrollArea);

    QVBoxLayout* column = m_scrollArea->column();
    column->addWidget(pageHeader());
    column->addWidget(registrySection(registry, model.site()));
    column->addWidget(directCollectionSection());
    column->addWidget(contractSection());
    column->addWidget(governanceNote());
}

QWidget* SourcesView::pageHeader() {
    return new PageHeader(
        QStringLiteral("SOURCES · 信源透明"), QStringLiteral("每一张卡从哪里来，全部摊开。"),
        QStringLiteral(
            "Zandrivel 从订阅、直采与社区三类公开信源采集，每天 06:00 / 12:00 / 18:00（北京时间）自动运行。"
            "这份清单与生产管线使用同一份注册表——“少而可信”必须可以被核对：你可以直接验证我们的取舍宽度，"
            "来源方也能看清自己如何被引用。"),
        4, m_scrollArea->columnWidget());
}

QWidget* SourcesView::registrySection(const QList<InformationSourceEntry>& registry, const QUrl& siteOrigin) {
    RoundedPanel* section = sectionCard(card, secondaryAt(0.15), m_scrollArea->columnWidget());
    auto* stack = static_cast<QVBoxLayout*>(section->layout());

    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    m_registryTitle = QStringLiteral("%1 路订阅源，经人工评审后注册。").arg(registry.size());
    heading->addWidget(sectionHeader(QStringLiteral("SYNDICATED · 订阅源"), m_registryTitle, section), 1);
    heading->addSpacing(12);
    m_sitePageLink = new StyledButton(
        PlainButtonStyle::make(InformationTextStyle::system(11, QFont::DemiBold), fixed(citrineDark())),
        QStringLiteral("网页版"), section);
    m_sitePageLink->setSymbol(QStringLiteral("arrow.up.right"), StyledButton::SymbolPlacement::trailing);
    m_sitePageLink->setSpacing(4);
    m_sitePageLink->setAccessibleName(QStringLiteral("网页版信源清单"));
    const QUrl sourcesPage = ExternalLink::sitePage(siteOrigin, QStringLiteral("sources"));
    connect(m_sitePageLink, &QAbstractButton::clicked, this,
            [sourcesPage] { ExternalLink::open(sourcesPage); });
    heading->addWidget(m_sitePageLink, 0, Qt::AlignTop);
    stack->addLayout(heading);

    stack->addWidget(paragraph(
        QStringLiteral(
            "快照只保留标题、链接与时间戳（不存正文），条目变化进入候选队列，由编辑复核后才可能成卡。"),
        InformationTextStyle::system(12), secondary, 0, section));

    auto* rows = new QVBoxLayout;
    rows->setSpacing(8);
    for (qsizetype index = 0; index < registry.size(); ++index) {
        auto* row = new SourceRegistryRow(registry[index], int(index + 1), section);
        m_rows.append(row);
        rows->addWidget(row);
    }
    stack->addLayout(rows);
    return section;
}

QWidget* SourcesView::directCollectionSection() {
    RoundedPanel* section = sectionCard(secondaryAt(0.03), secondaryAt(0.12), m_scrollArea->columnWidget());
    auto* stack = static_cast<QVBoxLayout*>(section->layout());
    stack->addWidget(sectionHeader(QStringLiteral("DIRECT · 直采与社区"),
                                   QStringLiteral("结构化数据直接采集，社区信号单独观察。"), section));
    stack->addWidget(paragraph(
        QStringLiteral(
            "除订阅源外，管线还直接采集 GitHub 仓库与趋势榜、Hacker News 及其产品雷达、OpenRouter 模型库、"
            "V2EX 热帖，并对重点官方页面做定期快照比对。这类源天然结构化，走各自的证据契约。"),
        InformationTextStyle::system(12), secondary, 3, section));
    for (const DirectCollectionItem& item : directCollectionItems())
        stack->addWidget(bulletRow(item.text, item.tag, section));
    return section;
}

QWidget* SourcesView::contractSection() {
    RoundedPanel* section = sectionCard(fixed(withOpacity(citrine(), 0.06)),
                                        fixed(withOpacity(citrine(), 0.28)), m_scrollArea->columnWidget());
    auto* stack = static_cast<QVBoxLayout*>(section->layout());
    stack->addWidget(sectionHeader(QStringLiteral("THE CONTRACT · 引用规则"),
                                   QStringLiteral("聚合器只是线索，canonical 永远是原作者。"), section));
    const std::pair<QString, QString> rules[] = {
        {QStringLiteral("原文优先"),
         QStringLiteral("成卡时 originalUrl 指向原始出处；聚合器条目只作为发现源记入关联信源。")},
        {QStringLiteral("不搬正文"),
         QStringLiteral("快照不存储聚合器的摘要与翻译；条目变化只有标题、链接与时间戳。")},
        {QStringLiteral("编辑复核后自写文案"),
         QStringLiteral("卡片为什么值得看与最大限制由编辑打开原文复核后自写；受墙或不稳的原文必须有可达备选链"
                        "接，否则不成卡。")},
    };
    for (const auto& [headline, body] : rules)
        stack->addWidget(contractBullet(headline, body, section));
    return section;
}

QWidget* SourcesView::governanceNote() {
    auto* note = new RoundedPanel(secondaryAt(0.045), 15, m_scrollArea->columnWidget());
    note->setOutline(secondaryAt(0.14));
    auto* line = new QHBoxLayout(note);
    line->setContentsMargins(16, 16, 16, 16);
    line->setSpacing(14);
    auto* shield = new SymbolView(QStringLiteral("checkmark.shield"), 15, fixed(malachite()), note);
    shield->setWeight(SymbolPainter::weightFor(QFont::DemiBold));
    line->addLayout(symbolColumn(shield, 2));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(paragraph(QStringLiteral("加源要过评审，退源留得下痕迹。"),
                               InformationTextStyle::rounded(13, QFont::Bold), primary, 0, note));
    texts->addWidget(paragraph(
        QStringLiteral("每一路源都登记在受版本管理的注册表里，采集走统一的安全边界（域名白名单、响应体上限、"
                       "私网地址拒绝）。"
                       "任何一路要退出或更正展示，我们直接照办，并保留历史归档以维持既有卡片的可验证性。"),
        InformationTextStyle::system(12), secondary, 3, note));
    line->addLayout(texts, 1);
    return note;
}
