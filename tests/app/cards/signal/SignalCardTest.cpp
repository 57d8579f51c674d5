#include "cards/signal/SignalCard.h"

#include "app/support/LinkCatcher.h"
#include "app/support/ViewPictures.h"
#include "cards/signal/RelatedSourceLinks.h"
#include "platform/StyledButton.h"
#include "platform/WorkbenchDateLabels.h"
#include "widgets/CapsuleLabel.h"
#include "widgets/ElidedLabel.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/SignalStrataView.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class SignalCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsEveryElementInOrder();
    void updateBoxOrSummary_data();
    void updateBoxOrSummary();
    void reachabilityTagAndAlternate_data();
    void reachabilityTagAndAlternate();
    void linkToTheOriginal_data();
    void linkToTheOriginal();
    void keepAndSeeLessAskTheirOwner();
    void keptStateAndSeenChipFollowNewValues();
    void expandUnfoldsTheChangesWithAFade();
    void expandingAnEmptySignalShowsTheHeadingOnly_data();
    void expandingAnEmptySignalShowsTheHeadingOnly();
    void unfoldedStateSurvivesNewValues();
    void aLazyColumnKeepsTheUnfoldedCardAndItsHeight();
    void verifiedLabelAdvancesWithTheClock();
    void everythingFitsTheNarrowestColumn();
    void anUnreadableObservedTimeIsShownAsItIs();
    void picturesForReview();
};

namespace {

const QString observedAt = u"2026-08-27T09:00:00Z"_qs;

QDateTime observed() {
    return QDateTime::fromString(observedAt, Qt::ISODate);
}

// A clock that stands `offset` after the observation and then runs with real time.
SignalCard::Clock clockAt(qint64 offsetMilliseconds) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [=] { return observed().addMSecs(offsetMilliseconds + started->elapsed()); };
}

InformationSignal sampleSignal() {
    InformationSignal signal;
    signal.id = u"sig-radar-1"_qs;
    signal.kind = InformationSignalKind::update;
    signal.lane = InformationLane::productRadar;
    signal.observedAt = observedAt;
    signal.originalURL = u"https://example.org/launch"_qs;
    signal.source = u"产品博客"_qs;
    signal.title = u"某编辑器把多人协作放进了免费版"_qs;
    signal.summary = u"免费版也能邀请三位协作者。"_qs;
    signal.updateSummary = u"协作者上限从一位提到三位，历史记录保留 30 天。"_qs;
    signal.why = u"小团队可以先不付费试完整流程。"_qs;
    signal.caveat = u"只覆盖网页版。"_qs;
    signal.timeline = {{u"8月20日"_qs, u"2026-08-20"_qs, u"发布协作测试版"_qs, u"更新日志"_qs},
                       {u"8月27日"_qs, u"2026-08-27"_qs, u"免费版开放协作"_qs, u"产品博客"_qs}};
    signal.relatedSources = {{u"更新日志"_qs, u"https://example.org/changelog"_qs},
                             {u"讨论串"_qs, u"https://news.example.com/item?id=9"_qs}};
    signal.followTarget.id = u"thread-radar-1"_qs;
    return signal;
}

InformationSignal blockedSignal() {
    InformationSignal signal = sampleSignal();
    signal.id = u"sig-blocked"_qs;
    signal.kind = InformationSignalKind::new_;
    signal.lane = InformationLane::founderStory;
    signal.originalURL = u"https://x.com/founder/status/1"_qs;
    signal.source = u"创始人帖子"_qs;
    signal.title = u"一位独立开发者复盘第一年的收入"_qs;
    signal.relatedSources = {{u"视频"_qs, u"https://youtu.be/abc"_qs},
                             {u"转载全文"_qs, u"https://news.example.com/founder-year-one"_qs}};
    return signal;
}

struct CardWindow {
    explicit CardWindow(const InformationSignal& signal, bool kept = false, bool seen = false,
                        SignalCard::Clock clock = clockAt(2 * 3600 * 1000)) {
        auto* layout = new QVBoxLayout(&window);
        card = new SignalCard(signal, kept, seen, &window, std::move(clock));
        layout->addWidget(card);
        layout->addStretch(1);
        window.resize(640, 900);
        window.show();
    }
    QWidget window;
    SignalCard* card;
};

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The text a widget shows, for the kinds of text the card is made of.
std::optional<QString> shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* paragraph = qobject_cast<const ParagraphLabel*>(widget))
        return paragraph->text();
    if (const auto* elided = qobject_cast<const ElidedLabel*>(widget))
        return elided->text();
    if (const auto* capsule = qobject_cast<const CapsuleLabel*>(widget))
        return capsule->text();
    return std::nullopt;
}

QString textOf(const QWidget* card, const QString& name) {
    const auto* widget = card->findChild<QWidget*>(name);
    return widget ? shownText(widget).value_or(QString()) : QString();
}

// Every text shown inside `block`, in reading order.
QStringList texts(const QWidget* block) {
    QStringList result;
    for (const QWidget* widget : block->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(block->window()))
            if (const std::optional<QString> text = shownText(widget))
                result.append(*text);
    }
    return result;
}

int top(const QWidget* widget, const QWidget* card) {
    return widget->mapTo(card, QPoint(0, 0)).y();
}

int left(const QWidget* widget, const QWidget* card) {
    return widget->mapTo(card, QPoint(0, 0)).x();
}

void waitForFade(SignalCard* card) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->unfoldedBlock()->graphicsEffect());
    QTRY_VERIFY(!effect->isEnabled());
}

bool saveCard(const InformationSignal& signal, bool expanded, const QString& name) {
    for (const bool dark : {false, true}) {
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        sheet.setPalette(ViewPictures::palette(dark));
        auto* layout = new QVBoxLayout(&sheet);
        layout->setContentsMargins(24, 24, 24, 24);
        auto* card =
            new SignalCard(signal, false, signal.id == u"sig-radar-1"_qs, &sheet, clockAt(3600 * 1000 * 3));
        layout->addWidget(card);
        sheet.resize(700, 400);
        sheet.show();
        if (!QTest::qWaitForWindowExposed(&sheet))
            return false;
        if (expanded) {
            QTest::mouseClick(card->expandButton(), Qt::LeftButton);
            auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->unfoldedBlock()->graphicsEffect());
            if (!QTest::qWaitFor([&] { return !effect->isEnabled(); }))
                return false;
        }
        sheet.resize(700,
                     sheet.heightForWidth(700) > 0 ? sheet.heightForWidth(700) : sheet.sizeHint().height());
        QCoreApplication::processEvents();
        if (!ViewPictures::save(ViewPictures::render(sheet), name + (dark ? u"-dark"_qs : u"-light"_qs)))
            return false;
    }
    return true;
}

} // namespace

void SignalCardTest::showsEveryElementInOrder() {
    CardWindow shown(sampleSignal());
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    // Header, left to right: strata 34, kind chip, lane, then at the far end the verified label.
    auto* strata = card->findChild<SignalStrataView*>();
    QCOMPARE(strata->size(), QSize(34, 34));
    QCOMPARE(strata->signalID(), u"sig-radar-1"_qs);
    auto* kind = card->findChild<CapsuleLabel*>(u"kindChip"_qs);
    auto* lane = card->findChild<ElidedLabel*>(u"lane"_qs);
    auto* verified = card->findChild<ElidedLabel*>(u"verified"_qs);
    QCOMPARE(kind->text(), u"重要更新"_qs);
    QCOMPARE(kind->height(), 25);
    QCOMPARE(lane->text(), u"产品雷达"_qs);
    QCOMPARE(verified->text(), u"2 小时前核验"_qs);
    // With room to spare nothing is cut.
    QCOMPARE(verified->shownText(), verified->text());
    QCOMPARE(lane->shownText(), lane->text());
    QVERIFY(left(strata, card) < left(kind, card));
    QVERIFY(left(kind, card) < left(lane, card));
    QVERIFY(left(lane, card) + lane->width() < left(verified, card));
    QVERIFY(!card->seenChip()->isVisible());
    QVERIFY(!card->reachabilityTag());
    QVERIFY(!card->alternateLink());

    // Body, top to bottom.
    auto* title = card->findChild<ParagraphLabel*>(u"title"_qs);
    QWidget* update = card->findChild<QWidget*>(u"updateBox"_qs);
    QWidget* why = card->findChild<QWidget*>(u"whyBox"_qs);
    auto* caveat = card->findChild<ParagraphLabel*>(u"caveat"_qs);
    QCOMPARE(title->text(), sampleSignal().title);
    QCOMPARE(texts(why), QStringList{u"为什么值得看：小团队可以先不付费试完整流程。"_qs});
    QCOMPARE(caveat->text(), u"最大限制：只覆盖网页版。"_qs);
    const QList<int> order{top(strata, card),
                           top(title, card),
                           top(update, card),
                           top(why, card),
                           top(caveat, card),
                           top(card->originalLink(), card),
                           top(card->keepButton(), card)};
    QVERIFY2(std::is_sorted(order.begin(), order.end()) &&
                 std::adjacent_find(order.begin(), order.end()) == order.end(),
             "elements out of order");
    // The actions share a centre line.
    QCOMPARE(top(card->keepButton(), card) + card->keepButton()->height() / 2,
             top(card->reduceButton(), card) + card->reduceButton()->height() / 2);
    QVERIFY(left(card->reduceButton(), card) < left(card->expandButton(), card));
    QCOMPARE(card->keepButton()->text(), u"收下"_qs);
    QCOMPARE(card->reduceButton()->text(), u"这类少看"_qs);
    QCOMPARE(card->expandButton()->text(), u"看变化"_qs);
    QCOMPARE(card->expandButton()->symbol(), u"chevron.down"_qs);
    QVERIFY(!card->unfoldedBlock());
    // Everything inside the 25-unit padding.
    QCOMPARE(left(strata, card), 25);
    QCOMPARE(top(strata, card), 25);

    // The strata drawing stays out of the screen reader's way; the title is read.
    QVERIFY(QAccessible::queryAccessibleInterface(strata)->state().invisible);
    QCOMPARE(accessibleName(title), sampleSignal().title);
}

void SignalCardTest::updateBoxOrSummary_data() {
    QTest::addColumn<InformationSignalKind>("kind");
    QTest::addColumn<std::optional<QString>>("updateSummary");
    QTest::addColumn<bool>("box");
    QTest::newRow("update with what changed")
        << InformationSignalKind::update << std::optional<QString>(u"上限提到三位"_qs) << true;
    QTest::newRow("update with an empty change text")
        << InformationSignalKind::update << std::optional<QString>(QString()) << true;
    QTest::newRow("update without") << InformationSignalKind::update << std::optional<QString>() << false;
    QTest::newRow("new with an update text")
        << InformationSignalKind::new_ << std::optional<QString>(u"上限提到三位"_qs) << false;
}

void SignalCardTest::updateBoxOrSummary() {
    QFETCH(InformationSignalKind, kind);
    QFETCH(std::optional<QString>, updateSummary);
    QFETCH(bool, box);
    InformationSignal signal = sampleSignal();
    signal.kind = kind;
    signal.updateSummary = updateSummary;
    SignalCard card(signal, false, false);
    QWidget* update = card.findChild<QWidget*>(u"updateBox"_qs);
    auto* summary = card.findChild<ParagraphLabel*>(u"summary"_qs);
    QCOMPARE(update != nullptr, box);
    QCOMPARE(summary != nullptr, !box);
    if (box)
        QCOMPARE(texts(update), (QStringList{u"这次变了什么"_qs, *updateSummary}));
    else
        QCOMPARE(summary->text(), signal.summary);
    QCOMPARE(textOf(&card, u"kindChip"_qs),
             kind == InformationSignalKind::update ? u"重要更新"_qs : u"新出现"_qs);
}

using Sources = QList<InformationRelatedSource>;

void SignalCardTest::reachabilityTagAndAlternate_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<Sources>("related");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("alternate");
    const Sources related{{u"坏"_qs, u"not a url"_qs},
                          {u"视频"_qs, u"https://youtu.be/abc"_qs},
                          {u"转载"_qs, u"https://news.example.com/a"_qs}};
    QTest::newRow("open") << u"https://example.org/a"_qs << related << QString() << QString();
    QTest::newRow("spotty, never an alternate")
        << u"https://GitHub.com/org/repo"_qs << related << u"访问可能不稳定"_qs << QString();
    QTest::newRow("blocked with a reachable link") << u"https://x.com/a/status/1"_qs << related
                                                   << u"国内访问受限"_qs << u"https://news.example.com/a"_qs;
    QTest::newRow("blocked, the link-sharing community's www host is offered")
        << u"https://x.com/a/status/1"_qs << Sources{{u"讨论"_qs, u"https://www.reddit.com/r/x"_qs}}
        << u"国内访问受限"_qs << u"https://www.reddit.com/r/x"_qs;
    QTest::newRow("blocked without one")
        << u"https://youtube.com/watch?v=1"_qs << related.mid(0, 2) << u"国内访问受限"_qs << QString();
    QTest::newRow("blocked, the alternate is no web address")
        << u"https://x.com/a/status/1"_qs << Sources{{u"文件"_qs, u"ftp://files.example.com/a"_qs}}
        << u"国内访问受限"_qs << QString();
}

void SignalCardTest::reachabilityTagAndAlternate() {
    QFETCH(QString, original);
    QFETCH(Sources, related);
    QFETCH(QString, tag);
    QFETCH(QString, alternate);
    InformationSignal signal = sampleSignal();
    signal.originalURL = original;
    signal.relatedSources = related;
    LinkCatcher browser({u"http"_qs, u"https"_qs});
    CardWindow shown(signal);
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    auto* shownTag = qobject_cast<CapsuleLabel*>(card->reachabilityTag());
    QCOMPARE(shownTag ? shownTag->text() : QString(), tag);
    QCOMPARE(card->alternateLink() != nullptr, !alternate.isEmpty());
    if (alternate.isEmpty())
        return;
    QCOMPARE(card->alternateLink()->text(), u"备选原文 ↗"_qs);
    QVERIFY(left(shownTag, card) < left(card->alternateLink(), card));
    QSignalSpy opened(card, &SignalCard::linkOpened);
    QTest::mouseClick(card->alternateLink(), Qt::LeftButton);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(alternate)});
    QCOMPARE(opened.size(), 1);
}

void SignalCardTest::linkToTheOriginal_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<std::optional<QString>>("publishedAt");
    QTest::addColumn<QString>("label");
    QTest::newRow("published time as stored")
        << u"https://example.org/launch"_qs << std::optional<QString>(u"2026-08-26T23:10:00+08:00"_qs)
        << u"产品博客 · 2026-08-26T23:10:00+08:00"_qs;
    QTest::newRow("observed date otherwise")
        << u"https://example.org/launch"_qs << std::optional<QString>()
        << u"产品博客 · "_qs + WorkbenchDateLabels::label(observedAt) + u"观察"_qs;
    QTest::newRow("empty address") << QString() << std::optional<QString>() << QString();
    QTest::newRow("not an address") << u"产品博客首页"_qs << std::optional<QString>() << QString();
    QTest::newRow("not a web address") << u"javascript:alert(1)"_qs << std::optional<QString>() << QString();
}

void SignalCardTest::linkToTheOriginal() {
    QFETCH(QString, original);
    QFETCH(std::optional<QString>, publishedAt);
    QFETCH(QString, label);
    InformationSignal signal = sampleSignal();
    signal.originalURL = original;
    signal.publishedAt = publishedAt;
    LinkCatcher browser({u"http"_qs, u"https"_qs});
    CardWindow shown(signal);
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (label.isEmpty()) {
        QVERIFY(!card->originalLink());
        // The divider and the actions follow the caveat directly.
        QVERIFY(top(card->keepButton(), card) - top(card->findChild<QWidget*>(u"caveat"_qs), card) < 100);
        return;
    }
    StyledButton* link = card->originalLink();
    QCOMPARE(link->text(), label);
    QCOMPARE(link->symbol(), u"arrow.up.right"_qs);
    QCOMPARE(accessibleName(link), u"看原文：产品博客"_qs);
    QVERIFY(link->height() >= 32);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(original)});
}

void SignalCardTest::keepAndSeeLessAskTheirOwner() {
    CardWindow shown(sampleSignal());
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QSignalSpy keep(card, &SignalCard::keepToggled);
    QSignalSpy less(card, &SignalCard::reduceSimilarRequested);

    QCOMPARE(accessibleName(card->keepButton()), u"收下并持续更新：某编辑器把多人协作放进了免费版"_qs);
    QCOMPARE(accessibleName(card->reduceButton()), u"这类少看：产品雷达"_qs);
    QTest::mouseClick(card->keepButton(), Qt::LeftButton);
    QCOMPARE(keep.size(), 1);
    QCOMPARE(keep.first().first().toString(), u"sig-radar-1"_qs);
    // The card shows what its owner answers, not a guess of its own.
    QCOMPARE(card->keepButton()->text(), u"收下"_qs);
    // Pressing repaints only the button's piece of the card; once released the card looks as before.
    QCoreApplication::processEvents();
    const QImage before = shown.window.screen()->grabWindow(shown.window.winId()).toImage();
    QTest::mousePress(card->reduceButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QImage pressed = shown.window.screen()->grabWindow(shown.window.winId()).toImage();
    QVERIFY(pressed != before);
    QTest::mouseRelease(card->reduceButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(shown.window.screen()->grabWindow(shown.window.winId()).toImage(), before);
    QCOMPARE(less.size(), 1);
    QCOMPARE(less.first().first().toString(), u"sig-radar-1"_qs);
    QCOMPARE(keep.size(), 1);
}

void SignalCardTest::keptStateAndSeenChipFollowNewValues() {
    CardWindow shown(sampleSignal());
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    StyledButton* keepButton = card->keepButton();

    card->setValues(sampleSignal(), true, true);
    QCOMPARE(card->keepButton(), keepButton);
    QCOMPARE(keepButton->text(), u"已收下"_qs);
    QCOMPARE(accessibleName(keepButton), u"从工作台移除并停止更新：某编辑器把多人协作放进了免费版"_qs);
    QVERIFY(card->seenChip()->isVisible());
    QCOMPARE(qobject_cast<CapsuleLabel*>(card->seenChip())->text(), u"已看过"_qs);
    QVERIFY(left(card->findChild<ElidedLabel*>(u"verified"_qs), card) < left(card->seenChip(), card));
    QSignalSpy keep(card, &SignalCard::keepToggled);
    QTest::mouseClick(keepButton, Qt::LeftButton);
    QCOMPARE(keep.size(), 1);

    card->setValues(sampleSignal(), false, false);
    QCOMPARE(keepButton->text(), u"收下"_qs);
    QCOMPARE(accessibleName(keepButton), u"收下并持续更新：某编辑器把多人协作放进了免费版"_qs);
    QVERIFY(!card->seenChip()->isVisible());
}

void SignalCardTest::expandUnfoldsTheChangesWithAFade() {
    LinkCatcher browser({u"http"_qs, u"https"_qs});
    CardWindow shown(sampleSignal());
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const int foldedHeight = card->height();
    QSignalSpy expanded(card, &SignalCard::expandedChanged);

    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    QVERIFY(card->isExpanded());
    QCOMPARE(expanded.size(), 1);
    QCOMPARE(card->expandButton()->symbol(), u"chevron.up"_qs);
    QWidget* unfolded = card->unfoldedBlock();
    QVERIFY(unfolded->isVisible());
    // It fades in: drawn through an opacity effect that starts transparent, then drawn plainly.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(unfolded->graphicsEffect());
    QVERIFY(effect->isEnabled());
    QVERIFY(effect->opacity() < 0.5);
    waitForFade(card);
    QCOMPARE(effect->opacity(), 1.0);
    QTRY_VERIFY(card->height() > foldedHeight);
    QVERIFY(top(unfolded, card) > top(card->keepButton(), card));

    QStringList shownTexts = texts(unfolded);
    QCOMPARE(shownTexts, (QStringList{u"变化"_qs, u"8月20日"_qs, u"发布协作测试版"_qs, u"更新日志"_qs,
                                      u"8月27日"_qs, u"免费版开放协作"_qs, u"产品博客"_qs, u"更多原文"_qs}));
    QCOMPARE(unfolded->findChild<QLabel*>(u"dateLabel"_qs)->width(), 86);
    auto* links = unfolded->findChild<RelatedSourceLinks*>();
    QCOMPARE(links->links().size(), 2);
    QTest::mouseClick(links->links().at(1), Qt::LeftButton);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(u"https://news.example.com/item?id=9"_qs)});

    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    QVERIFY(!card->isExpanded());
    QCOMPARE(card->expandButton()->symbol(), u"chevron.down"_qs);
    QVERIFY(effect->isEnabled());
    waitForFade(card);
    QVERIFY(!unfolded->isVisible());
    QTRY_COMPARE(card->height(), foldedHeight);
}

void SignalCardTest::expandingAnEmptySignalShowsTheHeadingOnly_data() {
    QTest::addColumn<Sources>("related");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no timeline, no links") << Sources{} << QStringList{u"变化"_qs};
    QTest::newRow("links only") << Sources{{u"更新日志"_qs, u"https://example.org/changelog"_qs}}
                                << QStringList{u"变化"_qs, u"更多原文"_qs};
    QTest::newRow("links that all fail")
        << Sources{{u"坏"_qs, u"::"_qs}} << QStringList{u"变化"_qs, u"更多原文"_qs};
}

void SignalCardTest::expandingAnEmptySignalShowsTheHeadingOnly() {
    QFETCH(Sources, related);
    QFETCH(QStringList, shown);
    InformationSignal signal = sampleSignal();
    signal.timeline.clear();
    signal.relatedSources = related;
    CardWindow window(signal);
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    QTest::mouseClick(window.card->expandButton(), Qt::LeftButton);
    waitForFade(window.card);
    QCOMPARE(texts(window.card->unfoldedBlock()), shown);
}

void SignalCardTest::unfoldedStateSurvivesNewValues() {
    CardWindow shown(sampleSignal());
    SignalCard* card = shown.card;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    waitForFade(card);
    QWidget* unfolded = card->unfoldedBlock();

    // The same values again change nothing; kept and seen are shown in place.
    card->setValues(sampleSignal(), false, false);
    QCOMPARE(card->unfoldedBlock(), unfolded);
    card->setValues(sampleSignal(), true, true);
    QCOMPARE(card->unfoldedBlock(), unfolded);
    QVERIFY(card->isExpanded());

    // A newer version of the signal is shown afresh, still unfolded.
    InformationSignal newer = sampleSignal();
    newer.title = u"免费版协作者上限再提到五位"_qs;
    newer.timeline.append({u"9月2日"_qs, u"2026-09-02"_qs, u"上限提到五位"_qs, u"产品博客"_qs});
    card->setValues(newer, true, true);
    QVERIFY(card->isExpanded());
    QTRY_VERIFY(card->unfoldedBlock()->isVisible());
    QCOMPARE(card->expandButton()->symbol(), u"chevron.up"_qs);
    QCOMPARE(textOf(card, u"title"_qs), newer.title);
    QVERIFY(texts(card->unfoldedBlock()).contains(u"上限提到五位"_qs));
    QCOMPARE(card->keepButton()->text(), u"已收下"_qs);
    QVERIFY(card->seenChip()->isVisible());
    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    QVERIFY(!card->isExpanded());
}

// As the today column holds cards: by id, refreshed in place with new values.
void SignalCardTest::aLazyColumnKeepsTheUnfoldedCardAndItsHeight() {
    QList<InformationSignal> signals{sampleSignal(), blockedSignal()};
    bool kept = false;
    QScrollArea area;
    area.resize(700, 700);
    area.setWidgetResizable(true);
    auto* column = new LazyCardColumn;
    column->setCardBuilders([&](int index) { return new SignalCard(signals.at(index), kept, false); },
                            [&](QWidget* card, int index) {
                                static_cast<SignalCard*>(card)->setValues(signals.at(index), kept, false);
                            });
    area.setWidget(column);
    column->setKeys({signals[0].id, signals[1].id});
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto* first = static_cast<SignalCard*>(column->cardForKey(signals[0].id));
    auto* second = static_cast<SignalCard*>(column->cardForKey(signals[1].id));
    QVERIFY(first && second);
    QTRY_COMPARE(second->y(), first->geometry().bottom() + 1 + column->spacing());
    const int foldedHeight = first->height();

    QTest::mouseClick(first->expandButton(), Qt::LeftButton);
    QTRY_VERIFY(first->height() > foldedHeight);
    QTRY_COMPARE(second->y(), first->geometry().bottom() + 1 + column->spacing());
    QCOMPARE(first->height(), first->heightForWidth(first->width()));

    kept = true;
    column->setKeys({signals[0].id, signals[1].id});
    QCOMPARE(column->cardForKey(signals[0].id), first);
    QVERIFY(first->isExpanded());
    QCOMPARE(first->keepButton()->text(), u"已收下"_qs);
    QCOMPARE(second->keepButton()->text(), u"已收下"_qs);
}

// The label turns over at the hour while the card is open, without new values.
void SignalCardTest::verifiedLabelAdvancesWithTheClock() {
    CardWindow shown(sampleSignal(), false, false, clockAt(3600 * 1000 - 300));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QCOMPARE(shown.card->verifiedText(), u"刚刚核验"_qs);
    QTRY_COMPARE(shown.card->verifiedText(), u"1 小时前核验"_qs);

    CardWindow yesterday(sampleSignal(), false, false, clockAt(48LL * 3600 * 1000 - 300));
    QCOMPARE(yesterday.card->verifiedText(), u"昨天核验"_qs);
    QTRY_COMPARE(yesterday.card->verifiedText(), WorkbenchDateLabels::label(observedAt) + u"核验"_qs);
}

// The today column is at least 480 wide; a card with every header element still fits it.
void SignalCardTest::everythingFitsTheNarrowestColumn() {
    QWidget column;
    auto* card = new SignalCard(blockedSignal(), true, true, &column);
    QVERIFY(card->minimumSizeHint().width() <= 480);
    card->setGeometry(0, 0, 480, card->heightForWidth(480));
    column.resize(480, card->height());
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QVERIFY(card->alternateLink()->isVisible());
    QVERIFY(left(card->alternateLink(), card) + card->alternateLink()->width() <= 480 - 25);
    QVERIFY(left(card->expandButton(), card) + card->expandButton()->width() <= 480 - 25);
}

void SignalCardTest::anUnreadableObservedTimeIsShownAsItIs() {
    InformationSignal signal = sampleSignal();
    signal.observedAt = u"上周"_qs;
    CardWindow shown(signal);
    QCOMPARE(shown.card->verifiedText(), u"上周核验"_qs);
    QCOMPARE(shown.card->originalLink()->text(), u"产品博客 · 上周观察"_qs);
}

void SignalCardTest::picturesForReview() {
    QVERIFY(saveCard(sampleSignal(), false, u"signal-card-folded"_qs));
    QVERIFY(saveCard(sampleSignal(), true, u"signal-card-unfolded"_qs));
    QVERIFY(saveCard(blockedSignal(), false, u"signal-card-blocked"_qs));
}

QTEST_MAIN(SignalCardTest)
#include "SignalCardTest.moc"
