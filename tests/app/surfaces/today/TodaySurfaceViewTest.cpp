#include "surfaces/today/TodaySurfaceView.h"

#include "app/support/TodayTestPack.h"
#include "app/support/ViewPictures.h"
#include "cards/signal/SignalCard.h"
#include "model/support/ModelTestPack.h"
#include "model/support/ModelTestSite.h"
#include "platform/StyledButton.h"
#include "surfaces/today/BaselineRow.h"
#include "surfaces/today/DataPill.h"
#include "surfaces/today/LaneChip.h"
#include "surfaces/today/LaneFilterBar.h"
#include "surfaces/today/PreferenceStatusBox.h"
#include "surfaces/today/RemainingToggle.h"
#include "surfaces/today/TodayRail.h"
#include "surfaces/today/TodayRailDelegate.h"
#include "surfaces/today/TodayRailList.h"
#include "surfaces/today/TodayRailModel.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/EmptyCollectionView.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageIntro.h"
#include "workbench/InformationWorkbenchView.h"

#include <QAccessible>
#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Surface = InformationModel::Surface;

class TodaySurfaceViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void headingCountsTheDay();
    void adjustmentsShowInStatusAndLead_data();
    void adjustmentsShowInStatusAndLead();
    void resetBringsPutAwayCardsBack();
    void everythingPutAwayShowsTheEmptyState();

    void laneChipsFilterCardsAndRail_data();
    void laneChipsFilterCardsAndRail();
    void laneWithNothingShowsNoCardsNoToggleNoEmptyState();

    void remainingToggleUnfoldsAndFolds();
    void unfoldingManyRemainingCardsBuildsOnlyWhatShows();
    void cardsKeepTheirWidgetsWhileTheirIdsStay();
    void keepAndUnkeepAreSavedOnDisk();
    void seeLessPutsTheCardAwayUntilReset();
    void anUnfoldedCardStaysUnfoldedThroughChanges();
    void aRemainingCardIsKeptFromTheUnfoldedList();

    void railRowOpensTheThreadAndItsBadgeTurnsSeen();
    void railBadgesShowSeenThreadsAndKinds();
    void railFollowsTheModelByRowChanges();
    void syncToANewerPackShowsItsDate();

    void pictures_data();
    void pictures();

private:
    void start(const QList<TodayTestPack::Entry>& entries = TodayTestPack::entries(),
               const InformationWorkspace& workspace = {});
    TodaySurfaceView* today() const;
    // Lets the surface redraw for a model change, as the next turn of the event loop would.
    void settle() const;
    QStringList focusKeys() const { return today()->focusCards()->keys(); }
    QStringList railIds() const;
    SignalCard* focusCard(const QString& id) const {
        return qobject_cast<SignalCard*>(today()->focusCards()->cardForKey(id));
    }
    static void click(QWidget* widget);

    std::unique_ptr<ModelTestSite> m_site;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<InformationWorkbenchView> m_frame;
};

namespace {

QStringList idsOf(const QList<InformationSignal>& signals) {
    QStringList ids;
    for (const InformationSignal& signal : signals)
        ids.append(signal.id);
    return ids;
}

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    [&] { QVERIFY(interface); }();
    return interface;
}

} // namespace

void TodaySurfaceViewTest::init() {
    m_site = std::make_unique<ModelTestSite>();
    QVERIFY(m_site->isReady());
}

void TodaySurfaceViewTest::cleanup() {
    m_frame.reset();
    m_model.reset();
    m_site.reset();
}

void TodaySurfaceViewTest::start(const QList<TodayTestPack::Entry>& entries,
                                 const InformationWorkspace& workspace) {
    TodayTestPack::store(*m_site, entries);
    if (workspace != InformationWorkspace())
        TodayTestPack::storeWorkspace(*m_site, workspace);
    m_model = m_site->model();
    QCOMPARE(m_model->packAsOf(), TodayTestPack::asOf);
    m_frame = std::make_unique<InformationWorkbenchView>(*m_model);
    m_frame->resize(1120, 780);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QVERIFY(today());
    settle();
}

TodaySurfaceView* TodaySurfaceViewTest::today() const {
    return qobject_cast<TodaySurfaceView*>(m_frame->currentSurfaceView());
}

void TodaySurfaceViewTest::settle() const {
    QCoreApplication::processEvents();
    today()->refresher()->flush();
    QCoreApplication::processEvents();
}

QStringList TodaySurfaceViewTest::railIds() const {
    QStringList ids;
    const TodayRailModel* rows = today()->rail()->rows();
    for (int row = 0; row < rows->rowCount(); ++row)
        ids.append(rows->row(row).signal.id);
    return ids;
}

void TodaySurfaceViewTest::click(QWidget* widget) {
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TodaySurfaceViewTest::headingCountsTheDay() {
    start();
    TodaySurfaceView* view = today();
    QCOMPARE(view->intro()->eyebrow(), u"9月1日 · AI 时代重要信号"_qs);
    QCOMPARE(view->intro()->title(), u"今天先看 3 条"_qs);
    // No adjustments: no status box, and the lead ends with the focus count.
    QCOMPARE(view->intro()->lead(),
             u"已检查 478 条公开信息，归并、去重和过滤后留下 8 条；先替你放出 3 条。"_qs);
    QVERIFY(!view->preferenceStatus()->isVisible());
    QCOMPARE(view->dataPill()->text(), u"数据更新于 9月1日"_qs);
    QCOMPARE(focusKeys(), idsOf(m_model->focusedSignals()));
    QCOMPARE(view->remainingToggle()->count(), 5);
    QVERIFY(view->remainingToggle()->isVisible());
    QVERIFY(!view->remainingCards()->isVisible());
    QVERIFY(!view->emptyState()->isVisible());

    // The split: the rail exactly 296 wide beside a main column of at least 480, also at the minimum size.
    QCOMPARE(view->rail()->width(), 296);
    m_frame->resize(820, 640);
    QTRY_COMPARE(m_frame->size(), QSize(820, 640));
    QCOMPARE(view->rail()->width(), 296);
    QVERIFY(view->mainColumn()->width() >= 480);
}

void TodaySurfaceViewTest::adjustmentsShowInStatusAndLead_data() {
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QList<InformationLane>>("reduced");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("leadEnd");

    const QStringList five{u"agent-runtime@2026-09-01T08:00:00.000Z"_qs, u"gone-1"_qs, u"gone-2"_qs,
                           u"gone-3@2026-01-01T00:00:00Z"_qs, u"gone-4"_qs};
    QTest::newRow("three lanes, five keys")
        << five
        << QList<InformationLane>{InformationLane::workflow, InformationLane::opportunity,
                                  InformationLane::founderStory}
        << u"已按你之前的 3 次反馈调整顺序；重要变化不会被完全屏蔽。"_qs
        << u"先替你放出 3 条，另有 5 条按你的调整暂不展示。"_qs;
    // Keys that match no signal count too.
    QTest::newRow("hidden keys only")
        << five << QList<InformationLane>{} << u"已保留之前的 5 条内容调整；后续重要变化仍会重新出现。"_qs
        << u"先替你放出 3 条，另有 5 条按你的调整暂不展示。"_qs;
    QTest::newRow("a lane only") << QStringList{} << QList<InformationLane>{InformationLane::workflow}
                                 << u"已按你之前的 1 次反馈调整顺序；重要变化不会被完全屏蔽。"_qs
                                 << u"先替你放出 3 条。"_qs;
}

void TodaySurfaceViewTest::adjustmentsShowInStatusAndLead() {
    QFETCH(QStringList, hidden);
    QFETCH(QList<InformationLane>, reduced);
    QFETCH(QString, status);
    QFETCH(QString, leadEnd);
    InformationWorkspace workspace;
    workspace.hidden = hidden;
    workspace.reducedLanes = reduced;
    start(TodayTestPack::entries(), workspace);
    QVERIFY(today()->preferenceStatus()->isVisible());
    QCOMPARE(today()->preferenceStatus()->text(), status);
    QVERIFY2(today()->intro()->lead().endsWith(leadEnd), qPrintable(today()->intro()->lead()));
}

void TodaySurfaceViewTest::resetBringsPutAwayCardsBack() {
    InformationWorkspace workspace;
    workspace.hidden = {u"search-blocked"_qs, u"repo-spotty@2026-09-01T08:00:00.000Z"_qs};
    workspace.reducedLanes = {InformationLane::openSourceGrowth};
    start(TodayTestPack::entries(), workspace);
    QVERIFY(!focusKeys().contains(u"search-blocked"_qs));
    QVERIFY(!railIds().contains(u"repo-spotty"_qs));

    click(today()->preferenceStatus()->resetButton());
    settle();
    QVERIFY(!today()->preferenceStatus()->isVisible());
    QCOMPARE(m_model->receipt(), u"已重置内容调整。"_qs);
    QVERIFY(m_site->workspaceOnDisk().hidden.isEmpty());
    QVERIFY(m_site->workspaceOnDisk().reducedLanes.isEmpty());
    QVERIFY(focusKeys().contains(u"search-blocked"_qs));
    QCOMPARE(railIds().size(), 8);
    QVERIFY(today()->intro()->lead().endsWith(u"先替你放出 3 条。"_qs));
}

void TodaySurfaceViewTest::everythingPutAwayShowsTheEmptyState() {
    InformationWorkspace workspace;
    for (const TodayTestPack::Entry& entry : TodayTestPack::entries())
        workspace.hidden.append(entry.id);
    start(TodayTestPack::entries(), workspace);
    EmptyCollectionView* empty = today()->emptyState();
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->title(), u"今天暂时没有剩余条目"_qs);
    QCOMPARE(empty->message(), u"重置内容调整即可重新查看今天的完整精选。"_qs);
    QCOMPARE(empty->actionButton()->text(), u"重置内容调整"_qs);
    QVERIFY(!today()->focusCards()->isVisible());
    QVERIFY(!today()->remainingToggle()->isVisible());
    QCOMPARE(today()->intro()->title(), u"今天先看 0 条"_qs);
    QCOMPARE(today()->rail()->listHeader()->trailingText(), u"0"_qs);
    QVERIFY(today()->rail()->list()->isHidden());

    click(empty->actionButton());
    settle();
    QVERIFY(!empty->isVisible());
    QVERIFY(!today()->preferenceStatus()->isVisible());
    QCOMPARE(focusKeys().size(), 3);
    QVERIFY(m_site->workspaceOnDisk().hidden.isEmpty());
}

void TodaySurfaceViewTest::laneChipsFilterCardsAndRail_data() {
    QTest::addColumn<std::optional<InformationLane>>("lane");
    QTest::addColumn<QString>("label");
    QTest::newRow("all") << std::optional<InformationLane>() << u"全部 8"_qs;
    QTest::newRow("openSourceGrowth") << std::optional(InformationLane::openSourceGrowth) << u"开源增长 2"_qs;
    QTest::newRow("opportunity") << std::optional(InformationLane::opportunity) << u"赚钱机会 2"_qs;
    QTest::newRow("workflow") << std::optional(InformationLane::workflow) << u"工作流与方法 1"_qs;
}

void TodaySurfaceViewTest::laneChipsFilterCardsAndRail() {
    QFETCH(std::optional<InformationLane>, lane);
    QFETCH(QString, label);
    start();
    // Start on another lane, so every row changes the filter.
    m_model->setActiveLane(lane ? std::nullopt : std::optional(InformationLane::productRadar));
    settle();
    LaneChip* chip = today()->laneFilterBar()->chip(lane);
    QCOMPARE(chip->text(), label);
    QVERIFY(!accessible(chip)->state().selected);

    click(chip);
    settle();
    QCOMPARE(m_model->activeLane(), lane);
    QVERIFY(chip->isSelected());
    QCOMPARE(accessible(chip)->text(QAccessible::Name), u"筛选："_qs + label);
    QVERIFY(accessible(chip)->state().selected);
    for (const std::optional<InformationLane>& other :
         {std::optional<InformationLane>(), std::optional(InformationLane::productRadar)}) {
        if (other != lane)
            QVERIFY(!accessible(today()->laneFilterBar()->chip(other))->state().selected);
    }
    // The cards and the rail follow the filter; the counts of the lead and the chips do not.
    QCOMPARE(focusKeys(), idsOf(m_model->focusedSignals()));
    QCOMPARE(railIds(), idsOf(m_model->laneFilteredSignals()));
    QCOMPARE(today()->rail()->listHeader()->trailingText(), QString::number(railIds().size()));
    const QList<BaselineRow*>& receipt = today()->rail()->receiptRows();
    QCOMPARE(receipt[0]->leadingText(), u"478"_qs);
    QCOMPARE(receipt[1]->leadingText(), QString::number(railIds().size()));
    QCOMPARE(receipt[2]->leadingText(), QString::number(focusKeys().size()));
    QVERIFY(today()->intro()->lead().contains(u"留下 8 条"_qs));
    QCOMPARE(today()->laneFilterBar()->chip(std::nullopt)->text(), u"全部 8"_qs);

    // Clicking the selected chip again keeps it selected.
    click(chip);
    settle();
    QCOMPARE(m_model->activeLane(), lane);
    QVERIFY(chip->isSelected());
}

void TodaySurfaceViewTest::laneWithNothingShowsNoCardsNoToggleNoEmptyState() {
    QList<TodayTestPack::Entry> entries = TodayTestPack::entries();
    entries.removeIf([](const TodayTestPack::Entry& entry) { return entry.lane == u"founderStory"; });
    start(entries);
    LaneChip* chip = today()->laneFilterBar()->chip(InformationLane::founderStory);
    QCOMPARE(chip->text(), u"创业复盘 0"_qs);
    click(chip);
    settle();
    QVERIFY(!today()->focusCards()->isVisible());
    QVERIFY(!today()->remainingToggle()->isVisible());
    QVERIFY(!today()->emptyState()->isVisible());
    QCOMPARE(today()->intro()->title(), u"今天先看 0 条"_qs);
    QCOMPARE(today()->rail()->receiptRows()[1]->leadingText(), u"0"_qs);
    QCOMPARE(today()->rail()->receiptRows()[2]->leadingText(), u"0"_qs);
    QVERIFY(today()->rail()->list()->isHidden());
}

void TodaySurfaceViewTest::remainingToggleUnfoldsAndFolds() {
    start();
    RemainingToggle* toggle = today()->remainingToggle();
    QAccessibleInterface* interface = accessible(toggle);
    QCOMPARE(interface->role(), QAccessible::Button);
    QCOMPARE(interface->text(QAccessible::Name), u"其余 5 条已替你排好，需要时再展开，不会丢失。"_qs);
    QCOMPARE(interface->text(QAccessible::Value), u"已收起"_qs);
    QCOMPARE(interface->text(QAccessible::Description), u"已收起"_qs);
    QCOMPARE(toggle->chevronRotation(), 0.0);

    click(toggle);
    QVERIFY(m_frame->isShowingRemaining());
    QCOMPARE(interface->text(QAccessible::Value), u"已展开"_qs);
    QCOMPARE(interface->text(QAccessible::Description), u"已展开"_qs);
    QTRY_COMPARE(toggle->chevronRotation(), 180.0);
    QVERIFY(today()->remainingCards()->isVisible());
    QCOMPARE(today()->remainingCards()->keys(), idsOf(m_model->remainingSignals()));

    // The state belongs to the window: it survives a visit to another surface.
    m_frame->selectSurface(Surface::kept);
    m_frame->selectSurface(Surface::today);
    QVERIFY(today()->remainingCards()->isVisible());

    click(toggle);
    QVERIFY(!m_frame->isShowingRemaining());
    QVERIFY(!today()->remainingCards()->isVisible());
    QTRY_COMPARE(toggle->chevronRotation(), 0.0);
    QCOMPARE(interface->text(QAccessible::Value), u"已收起"_qs);
}

void TodaySurfaceViewTest::unfoldingManyRemainingCardsBuildsOnlyWhatShows() {
    start(TodayTestPack::withExtra(400));
    LazyCardColumn* remaining = today()->remainingCards();
    QCOMPARE(remaining->count(), 405);
    QCOMPARE(remaining->builtCardCount(), 0);
    click(today()->remainingToggle());
    QCoreApplication::processEvents();
    QVERIFY(remaining->builtCardCount() > 0);
    QVERIFY2(remaining->builtCardCount() < 20, qPrintable(QString::number(remaining->builtCardCount())));
    // Scrolling to the end makes the cards there, not every one on the way.
    QScrollBar* bar = today()->mainColumn()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QVERIFY(remaining->cardForKey(u"extra-399"_qs) || remaining->cardForKey(u"extra-398"_qs));
    QVERIFY(remaining->builtCardCount() < 40);
}

void TodaySurfaceViewTest::cardsKeepTheirWidgetsWhileTheirIdsStay() {
    start();
    click(today()->remainingToggle());
    QCoreApplication::processEvents();
    QWidget* focusCard = today()->focusCards()->cardForKey(u"search-blocked"_qs);
    QWidget* remainingCard = today()->remainingCards()->cardForKey(u"agent-runtime"_qs);
    QVERIFY(focusCard);
    QVERIFY(remainingCard);
    const int refreshes = today()->refresher()->refreshCount();

    // A change of the workspace that leaves both ids in their lists.
    m_model->reduceSimilar(ModelTestPack::find(*m_model, u"invoice-api"_qs));
    settle();
    QCOMPARE(today()->refresher()->refreshCount(), refreshes + 1);
    QCOMPARE(today()->focusCards()->cardForKey(u"search-blocked"_qs), focusCard);
    QCOMPARE(today()->remainingCards()->cardForKey(u"agent-runtime"_qs), remainingCard);
    QVERIFY(!today()->remainingCards()->keys().contains(u"invoice-api"_qs));
}

void TodaySurfaceViewTest::keepAndUnkeepAreSavedOnDisk() {
    start();
    SignalCard* card = focusCard(u"repo-spotty"_qs);
    QVERIFY(card);
    QCOMPARE(card->keepButton()->text(), u"收下"_qs);
    click(card->keepButton());
    settle();
    const InformationSignal signal = ModelTestPack::find(*m_model, u"repo-spotty"_qs);
    QVERIFY(m_model->isKept(signal));
    QCOMPARE(m_model->receipt(), u"已收下；后续实质变化会续到同一条脉络。"_qs);
    QVERIFY(m_site->workspaceOnDisk().saved.contains(u"repo-spotty"_qs));
    QVERIFY(m_site->workspaceOnDisk().following.contains(u"thread:repo-spotty"_qs));
    QCOMPARE(focusCard(u"repo-spotty"_qs), card);
    QCOMPARE(card->keepButton()->text(), u"已收下"_qs);
    QVERIFY(card->keepButton()->accessibleName().startsWith(u"从工作台移除并停止更新："_qs));

    click(card->keepButton());
    settle();
    QVERIFY(!m_model->isKept(signal));
    QCOMPARE(m_model->receipt(), u"已从工作台移除，并停止继续更新。"_qs);
    QVERIFY(m_site->workspaceOnDisk().saved.isEmpty());
    QVERIFY(m_site->workspaceOnDisk().following.isEmpty());
    QCOMPARE(card->keepButton()->text(), u"收下"_qs);
}

void TodaySurfaceViewTest::seeLessPutsTheCardAwayUntilReset() {
    start();
    click(focusCard(u"pricing-study"_qs)->reduceButton());
    settle();
    QVERIFY(!focusKeys().contains(u"pricing-study"_qs));
    QVERIFY(!railIds().contains(u"pricing-study"_qs));
    QCOMPARE(m_model->receipt(), u"已减少“赚钱机会”并收起当前这条；重要变化仍会保留。"_qs);
    const InformationWorkspace onDisk = m_site->workspaceOnDisk();
    QCOMPARE(onDisk.hidden, QStringList{u"pricing-study@2026-09-01T08:00:00.000Z"_qs});
    QCOMPARE(onDisk.reducedLanes, QList<InformationLane>{InformationLane::opportunity});
    QVERIFY(today()->preferenceStatus()->isVisible());
    QCOMPARE(today()->preferenceStatus()->text(),
             u"已按你之前的 1 次反馈调整顺序；重要变化不会被完全屏蔽。"_qs);
    QVERIFY(today()->intro()->lead().endsWith(u"，另有 1 条按你的调整暂不展示。"_qs));
    // The other card of the lane moved to the end of the day's list.
    QCOMPARE(railIds().last(), u"invoice-api"_qs);

    click(today()->preferenceStatus()->resetButton());
    settle();
    QVERIFY(focusKeys().contains(u"pricing-study"_qs));
    QVERIFY(!today()->preferenceStatus()->isVisible());
    QVERIFY(m_site->workspaceOnDisk().hidden.isEmpty());
}

void TodaySurfaceViewTest::anUnfoldedCardStaysUnfoldedThroughChanges() {
    start();
    SignalCard* card = focusCard(u"search-blocked"_qs);
    click(card->expandButton());
    QVERIFY(card->isExpanded());
    // Keeping another card and switching the lane back and forth leave this card as it was.
    click(focusCard(u"repo-spotty"_qs)->keepButton());
    settle();
    click(today()->laneFilterBar()->chip(InformationLane::platformShift));
    settle();
    click(today()->laneFilterBar()->chip(std::nullopt));
    settle();
    QCOMPARE(focusCard(u"search-blocked"_qs), card);
    QVERIFY(card->isExpanded());
    QVERIFY(card->unfoldedBlock());
    QVERIFY(card->alternateLink());
    QCOMPARE(card->alternateLink()->text(), u"备选原文 ↗"_qs);
}

void TodaySurfaceViewTest::aRemainingCardIsKeptFromTheUnfoldedList() {
    start();
    click(today()->remainingToggle());
    QCoreApplication::processEvents();
    auto* card = qobject_cast<SignalCard*>(today()->remainingCards()->cardForKey(u"agent-runtime"_qs));
    QVERIFY(card);
    click(card->keepButton());
    settle();
    QCOMPARE(m_model->receipt(), u"已收下；后续实质变化会续到同一条脉络。"_qs);
    QVERIFY(m_site->workspaceOnDisk().saved.contains(u"agent-runtime"_qs));
    QCOMPARE(card->keepButton()->text(), u"已收下"_qs);
    QVERIFY(today()->remainingCards()->isVisible());
}

void TodaySurfaceViewTest::railRowOpensTheThreadAndItsBadgeTurnsSeen() {
    start();
    TodayRailList* list = today()->rail()->list();
    QAccessibleInterface* listInterface = accessible(list);
    QVERIFY(listInterface->childCount() >= 8);
    const InformationSignal second = m_model->laneFilteredSignals().at(1);
    bool named = false;
    for (int child = 0; child < listInterface->childCount(); ++child)
        named =
            named || listInterface->child(child)->text(QAccessible::Name) == u"打开脉络："_qs + second.title;
    QVERIFY(named);
    QCOMPARE(TodayRailDelegate::badgeText(today()->rail()->rows()->index(1)), u"新"_qs);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(1).center());
    QVERIFY(m_frame->selectedSignal());
    QCOMPARE(m_frame->selectedSignal()->id, second.id);
    const QList<QDialog*> sheets = m_frame->findChildren<QDialog*>();
    QCOMPARE(std::count_if(sheets.begin(), sheets.end(), [](QDialog* sheet) { return sheet->isVisible(); }),
             1);
    // The sheet, once shown, marks the thread seen; the row says so.
    QTRY_VERIFY(m_model->workspace().hasSeen(second));
    QVERIFY(m_site->workspaceOnDisk().hasSeen(second));
    settle();
    QCOMPARE(TodayRailDelegate::badgeText(today()->rail()->rows()->index(1)), u"已看过"_qs);
}

void TodaySurfaceViewTest::railBadgesShowSeenThreadsAndKinds() {
    InformationWorkspace workspace;
    workspace.seenTargets = {u"thread:agent-runtime"_qs};
    start(TodayTestPack::entries(), workspace);
    const TodayRailModel* rows = today()->rail()->rows();
    const QStringList ids = railIds();
    const auto badge = [&](const QString& id) {
        return TodayRailDelegate::badgeText(rows->index(int(ids.indexOf(id))));
    };
    QCOMPARE(badge(u"agent-runtime"_qs), u"已看过"_qs);
    QCOMPARE(badge(u"repo-spotty"_qs), u"新"_qs);
}

void TodaySurfaceViewTest::railFollowsTheModelByRowChanges() {
    start();
    TodayRailModel* rows = today()->rail()->rows();
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    click(today()->laneFilterBar()->chip(InformationLane::opportunity));
    settle();
    QCOMPARE(railIds(), idsOf(m_model->laneFilteredSignals()));
    click(today()->laneFilterBar()->chip(std::nullopt));
    settle();
    QCOMPARE(railIds(), idsOf(m_model->visibleSignals()));
    QCOMPARE(resets.count(), 0);
    QVERIFY(removed.count() > 0);
    QVERIFY(inserted.count() > 0);
    // The list is as tall as its rows: the rail scrolls, not the list.
    TodayRailList* list = today()->rail()->list();
    QTRY_COMPARE(list->height(),
                 list->rowRect(rows->rowCount() - 1).bottom() + 1 - TodayRailDelegate::rowGap);
}

void TodaySurfaceViewTest::syncToANewerPackShowsItsDate() {
    start();
    QByteArray newer = TodayTestPack::document();
    newer.replace(TodayTestPack::asOf.toUtf8(), "2026-09-03T08:00:00.000Z");
    m_site->servePack(newer);
    QSignalSpy synced(m_model.get(), &InformationModel::packSyncNoteChanged);
    m_model->refreshPackFromSite();
    QTRY_VERIFY(!m_model->isSyncingPack());
    settle();
    QCOMPARE(today()->intro()->eyebrow(), u"9月3日 · AI 时代重要信号"_qs);
    QCOMPARE(today()->dataPill()->text(), u"数据更新于 9月3日"_qs);
    QCOMPARE(today()->rail()->dateLine(), u"数据更新于 9月3日"_qs);
    QVERIFY(today()->intro()->lead().startsWith(u"已检查 478 条"_qs));
}

void TodaySurfaceViewTest::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::newRow("default-light") << QSize(1120, 780) << false;
    QTest::newRow("default-dark") << QSize(1120, 780) << true;
    QTest::newRow("minimum-light") << QSize(820, 640) << false;
    QTest::newRow("minimum-dark") << QSize(820, 640) << true;
}

void TodaySurfaceViewTest::pictures() {
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    InformationWorkspace workspace;
    workspace.seenTargets = {u"thread:repo-spotty"_qs};
    workspace.reducedLanes = {InformationLane::founderStory};
    start(TodayTestPack::entries(), workspace);
    m_frame->setPalette(ViewPictures::palette(dark));
    m_frame->resize(size);
    QTRY_COMPARE(m_frame->size(), size);
    settle();
    // The blocked signal's card unfolded, with its alternate link in the header.
    click(focusCard(u"search-blocked"_qs)->expandButton());
    QVERIFY(focusCard(u"search-blocked"_qs)->alternateLink());
    // The changes fade in.
    QTest::qWait(400);
    const QString name = u"today-"_qs + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(ViewPictures::save(m_frame->grab().toImage(), name));
    // Down to the unfolded card's changes.
    SignalCard* blocked = focusCard(u"search-blocked"_qs);
    const QPoint cardBottom = blocked->mapTo(today()->mainColumn()->widget(), QPoint(0, blocked->height()));
    today()->mainColumn()->verticalScrollBar()->setValue(cardBottom.y() - today()->mainColumn()->height() +
                                                         40);
    QCoreApplication::processEvents();
    QVERIFY(ViewPictures::save(m_frame->grab().toImage(), name + u"-card-unfolded"_qs));
    // Unfolded, scrolled down to the remaining cards.
    click(today()->remainingToggle());
    QTRY_COMPARE(today()->remainingToggle()->chevronRotation(), 180.0);
    QScrollBar* bar = today()->mainColumn()->verticalScrollBar();
    bar->setValue(today()->remainingToggle()->y() - 40);
    QCoreApplication::processEvents();
    QVERIFY(ViewPictures::save(m_frame->grab().toImage(), name + u"-unfolded"_qs));
}

QTEST_MAIN(TodaySurfaceViewTest)
#include "TodaySurfaceViewTest.moc"
