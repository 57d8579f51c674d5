#include "surfaces/archive/ArchiveView.h"

#include "app/support/ArchiveHistory.h"
#include "app/support/LinkCatcher.h"
#include "app/support/SurfaceClicks.h"
#include "app/support/ViewPictures.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveDayCard.h"
#include "surfaces/archive/ArchiveDayPage.h"
#include "surfaces/archive/ArchiveFocusCard.h"
#include "surfaces/archive/ArchiveFocusRow.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageScrollArea.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/SiteFooter.h"

#include <QTest>
#include <memory>

using Surface = InformationModel::Surface;

class ArchiveViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnItsIndexFromThePickerAndTheFooter();
    void aRowAndAFooterOpenTheirDay();
    void neighbourButtonsWalkToBothEnds();
    void weeklyButtonsLeaveForTheDigest_data();
    void weeklyButtonsLeaveForTheDigest();
    void unusualDays_data();
    void unusualDays();
    void aDanglingSelectedDayShowsTheIndexAndStays();
    void aHistoryOfOneDay();
    void numbersHaveTwoDigitsAtLeast_data();
    void numbersHaveTwoDigitsAtLeast();
    void originalLinksOpenOnlyWebAddresses();
    void pictures();

private:
    void makeWindow(const QList<SelectionDay>& history = ArchiveHistory::days());
    ArchiveView* archive() const;
    ArchiveDayPage* dayPage() const;
    ArchiveDayCard* dayCard(const QString& date) const;

    std::unique_ptr<ModelTestSite> m_site;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<InformationWorkbenchView> m_view;
    std::optional<LinkCatcher> m_links;
};

void ArchiveViewTest::init() {
    m_links.emplace(QStringList{u"https"_qs, u"http"_qs});
    m_site = std::make_unique<ModelTestSite>();
    QVERIFY(m_site->isReady());
}

void ArchiveViewTest::cleanup() {
    m_view.reset();
    m_model.reset();
    m_site.reset();
    m_links.reset();
}

void ArchiveViewTest::makeWindow(const QList<SelectionDay>& history) {
    ArchiveHistory::store(*m_site, history);
    m_model = m_site->model();
    QCOMPARE(m_model->selectionDays(), history);
    m_view = std::make_unique<InformationWorkbenchView>(*m_model);
    m_view->resize(1120, 780);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

ArchiveView* ArchiveViewTest::archive() const {
    return qobject_cast<ArchiveView*>(m_view->currentSurfaceView());
}

ArchiveDayPage* ArchiveViewTest::dayPage() const {
    return archive() ? archive()->dayPage() : nullptr;
}

ArchiveDayCard* ArchiveViewTest::dayCard(const QString& date) const {
    return qobject_cast<ArchiveDayCard*>(archive()->dayCards()->cardForKey(date));
}

void ArchiveViewTest::opensOnItsIndexFromThePickerAndTheFooter() {
    makeWindow();
    SurfaceClicks::pick(*m_view, Surface::archive);
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    QVERIFY(archive());
    QVERIFY(!dayPage());
    QCOMPARE(archive()->summaryText(), u"4 天记录"_qs);
    QCOMPARE(archive()->dayCards()->keys(), ArchiveHistory::datesNewestFirst());
    // The newest archived day carries the badge, and only it.
    ArchiveDayCard* newest = dayCard(u"2026-09-01"_qs);
    QVERIFY(newest);
    QVERIFY(newest->hasBadge());
    QVERIFY(!dayCard(u"2026-08-31"_qs)->hasBadge());
    // Ids found neither live nor retired give no row; the footer counts them all the same.
    QCOMPARE(newest->rows().size(), 2);
    QCOMPARE(newest->rows()[0]->signal().id, u"a2"_qs);
    QCOMPARE(newest->rows()[1]->signal().id, u"c"_qs);
    QCOMPARE(newest->rows()[1]->numberText(), u"02"_qs);
    QCOMPARE(newest->footer()->text(), u"当日共 20 条 · 先看 3 条 · 查看这一天 →"_qs);
    QCOMPARE(newest->footer()->accessibleName(), u"查看9月1日的完整精选"_qs);
    QCOMPARE(newest->rows()[0]->accessibleName(), u"查看9月1日精选：Title a2"_qs);
    QCOMPARE(dayCard(u"2026-08-31"_qs)->rows()[0]->signal().id, u"a0"_qs);

    // The footer's button leaves an open day for the index.
    m_model->setSurface(Surface::today);
    m_model->setSelectedArchiveDay(u"2026-08-31"_qs);
    QVERIFY(SurfaceClicks::click(m_view->siteFooter()->control(u"往期精选"_qs)));
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    QVERIFY(!dayPage());
}

void ArchiveViewTest::aRowAndAFooterOpenTheirDay() {
    makeWindow();
    SurfaceClicks::pick(*m_view, Surface::archive);
    QVERIFY(SurfaceClicks::click(dayCard(u"2026-08-31"_qs)->rows().at(1)));
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), u"2026-08-31"_qs);
    QVERIFY(dayPage());
    QCOMPARE(dayPage()->day().date, u"2026-08-31"_qs);
    QCOMPARE(dayPage()->title(), u"2026年8月31日 的精选"_qs);
    QCOMPARE(dayPage()->focusCards().size(), 2);
    QCOMPARE(dayPage()->focusCards()[0]->signal().id, u"a0"_qs);
    QCOMPARE(dayPage()->countLine(), u"当日共 15 条在册信号"_qs);

    QVERIFY(SurfaceClicks::click(dayPage()->indexButton()));
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    QCOMPARE(m_model->surface(), Surface::archive);
    QVERIFY(!dayPage());

    // A day whose ids all fail to resolve has no rows; its footer still opens it.
    ArchiveDayCard* unresolved = dayCard(u"2026-08-29"_qs);
    if (!unresolved) {
        archive()->indexScrollArea()->ensureWidgetVisible(
            archive()->dayCards()->cardForKey(u"2026-08-30"_qs));
        SurfaceClicks::settle();
        unresolved = dayCard(u"2026-08-29"_qs);
    }
    QVERIFY(unresolved);
    QVERIFY(unresolved->rows().isEmpty());
    archive()->indexScrollArea()->ensureWidgetVisible(unresolved->footer());
    QVERIFY(SurfaceClicks::click(unresolved->footer()));
    QCOMPARE(m_model->selectedArchiveDay(), u"2026-08-29"_qs);
    QVERIFY(dayPage()->focusCards().isEmpty());
    QCOMPARE(dayPage()->countLine(), u"当日共 9 条在册信号"_qs);
}

void ArchiveViewTest::neighbourButtonsWalkToBothEnds() {
    makeWindow();
    SurfaceClicks::pick(*m_view, Surface::archive);
    QVERIFY(SurfaceClicks::click(dayCard(u"2026-09-01"_qs)->footer()));
    const QStringList dates = ArchiveHistory::datesNewestFirst();
    // Newest first: "回今日工作台" leads, then older and older.
    for (qsizetype index = 0; index < dates.size(); ++index) {
        QCOMPARE(m_model->selectedArchiveDay(), dates[index]);
        QCOMPARE(m_model->surface(), Surface::archive);
        ArchiveDayPage* page = dayPage();
        QVERIFY(page);
        QCOMPARE(page->leadingButton()->text(),
                 index == 0 ? u"回今日工作台"_qs : u"后一天 · "_qs + dates[index - 1]);
        if (index + 1 == dates.size()) {
            QVERIFY(!page->olderButton());
            break;
        }
        QCOMPARE(page->olderButton()->text(), u"前一天 · "_qs + dates[index + 1]);
        page->scrollArea()->ensureWidgetVisible(page->olderButton());
        QVERIFY(SurfaceClicks::click(page->olderButton()));
    }
    // And back up to the newest day.
    for (qsizetype index = dates.size() - 1; index > 0; --index) {
        ArchiveDayPage* page = dayPage();
        page->scrollArea()->ensureWidgetVisible(page->leadingButton());
        QVERIFY(SurfaceClicks::click(page->leadingButton()));
        QCOMPARE(m_model->selectedArchiveDay(), dates[index - 1]);
    }
    ArchiveDayPage* newest = dayPage();
    newest->scrollArea()->ensureWidgetVisible(newest->leadingButton());
    QVERIFY(SurfaceClicks::click(newest->leadingButton()));
    QCOMPARE(m_model->surface(), Surface::today);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    // The archive opens on its index next time.
    SurfaceClicks::pick(*m_view, Surface::archive);
    QVERIFY(!dayPage());
}

void ArchiveViewTest::weeklyButtonsLeaveForTheDigest_data() {
    QTest::addColumn<bool>("fromDayPage");
    QTest::newRow("summary box") << false;
    QTest::newRow("week strip") << true;
}

void ArchiveViewTest::weeklyButtonsLeaveForTheDigest() {
    QFETCH(bool, fromDayPage);
    makeWindow();
    SurfaceClicks::pick(*m_view, Surface::archive);
    if (fromDayPage) {
        QVERIFY(SurfaceClicks::click(dayCard(u"2026-09-01"_qs)->footer()));
        QCOMPARE(dayPage()->weeklyButton()->toolTip(), u"在周报里看 2026-W36 这一周"_qs);
        QVERIFY(SurfaceClicks::click(dayPage()->weeklyButton()));
    } else {
        QCOMPARE(archive()->weeklyButton()->toolTip(), u"切到周报精选"_qs);
        QVERIFY(SurfaceClicks::click(archive()->weeklyButton()));
    }
    QCOMPARE(m_model->surface(), Surface::weekly);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
}

void ArchiveViewTest::unusualDays_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("monthDay");
    QTest::addColumn<bool>("hasWeek");
    QTest::newRow("rolls over") << u"2026-02-30"_qs << u"2026年3月2日 的精选"_qs << u"3月2日"_qs << true;
    QTest::newRow("month 13") << u"2026-13-01"_qs << u"2026-13-01 的精选"_qs << u"2026-13-01"_qs << false;
    QTest::newRow("two-digit year") << u"26-05-03"_qs << u"26-05-03 的精选"_qs << u"26-05-03"_qs << false;
}

void ArchiveViewTest::unusualDays() {
    QFETCH(QString, date);
    QFETCH(QString, title);
    QFETCH(QString, monthDay);
    QFETCH(bool, hasWeek);
    makeWindow({{date, {u"a1"_qs}, 7}});
    SurfaceClicks::pick(*m_view, Surface::archive);
    ArchiveDayCard* card = dayCard(date);
    QVERIFY(card);
    QCOMPARE(card->footer()->accessibleName(), u"查看"_qs + monthDay + u"的完整精选"_qs);
    QVERIFY(SurfaceClicks::click(card->rows().at(0)));
    QCOMPARE(m_model->selectedArchiveDay(), date);
    QCOMPARE(dayPage()->title(), title);
    QCOMPARE(dayPage()->weeklyButton() != nullptr, hasWeek);
    // One day only: back to today and to the index, and nothing older.
    QCOMPARE(dayPage()->leadingButton()->text(), u"回今日工作台"_qs);
    QVERIFY(!dayPage()->olderButton());
}

void ArchiveViewTest::aDanglingSelectedDayShowsTheIndexAndStays() {
    makeWindow();
    m_model->setSurface(Surface::archive);
    m_model->setSelectedArchiveDay(u"2025-01-01"_qs);
    SurfaceClicks::settle();
    QVERIFY(archive());
    QVERIFY(!dayPage());
    QCOMPARE(m_model->selectedArchiveDay(), u"2025-01-01"_qs);
    QCOMPARE(archive()->dayCards()->keys(), ArchiveHistory::datesNewestFirst());
}

void ArchiveViewTest::aHistoryOfOneDay() {
    makeWindow({{u"2026-09-01"_qs, {u"a2"_qs}, 4}});
    SurfaceClicks::pick(*m_view, Surface::archive);
    QCOMPARE(archive()->summaryText(), u"1 天记录"_qs);
    QVERIFY(dayCard(u"2026-09-01"_qs)->hasBadge());
    QVERIFY(SurfaceClicks::click(dayCard(u"2026-09-01"_qs)->footer()));
    QCOMPARE(dayPage()->leadingButton()->text(), u"回今日工作台"_qs);
    QVERIFY(dayPage()->indexButton());
    QVERIFY(!dayPage()->olderButton());
}

void ArchiveViewTest::numbersHaveTwoDigitsAtLeast_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 1 << u"01"_qs;
    QTest::newRow("ninth") << 9 << u"09"_qs;
    QTest::newRow("tenth") << 10 << u"10"_qs;
    QTest::newRow("hundredth") << 100 << u"100"_qs;
}

void ArchiveViewTest::numbersHaveTwoDigitsAtLeast() {
    QFETCH(int, number);
    QFETCH(QString, shown);
    InformationSignal signal;
    signal.id = u"s"_qs;
    signal.title = u"T"_qs;
    QCOMPARE(ArchiveFocusRow(signal, number, u"5月3日"_qs).numberText(), shown);
    QCOMPARE(ArchiveFocusCard(signal, number).rankText(), shown);
}

void ArchiveViewTest::originalLinksOpenOnlyWebAddresses() {
    InformationSignal signal;
    signal.id = u"s"_qs;
    signal.source = u"某信源"_qs;
    signal.originalURL = u"https://example.com/original"_qs;
    ArchiveFocusCard web(signal, 1);
    web.show();
    QVERIFY(web.originalLink());
    QCOMPARE(web.originalLink()->accessibleName(), u"看原文：某信源"_qs);
    QTest::mouseClick(web.originalLink(), Qt::LeftButton);
    QCOMPARE(m_links->opened, QList<QUrl>{QUrl(signal.originalURL)});
    for (const QString& address : {u"not a url"_qs, u"javascript:alert(1)"_qs, u"file:///etc/hosts"_qs}) {
        signal.originalURL = address;
        QVERIFY2(!ArchiveFocusCard(signal, 1).originalLink(), qPrintable(address));
    }
}

void ArchiveViewTest::pictures() {
    makeWindow();
    SurfaceClicks::pick(*m_view, Surface::archive);
    QVERIFY(ViewPictures::saveLightAndDark(*m_view, u"surface-archive-index"_qs));
    QVERIFY(SurfaceClicks::click(dayCard(u"2026-09-01"_qs)->footer()));
    QVERIFY(ViewPictures::saveLightAndDark(*m_view, u"surface-archive-day"_qs));
}

QTEST_MAIN(ArchiveViewTest)
#include "ArchiveViewTest.moc"
