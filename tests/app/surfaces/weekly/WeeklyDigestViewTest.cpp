#include "surfaces/weekly/WeeklyDigestView.h"

#include "app/support/ArchiveHistory.h"
#include "app/support/SurfaceClicks.h"
#include "app/support/ViewPictures.h"
#include "platform/StyledButton.h"
#include "surfaces/archive/ArchiveDayPage.h"
#include "surfaces/archive/ArchiveView.h"
#include "surfaces/weekly/WeeklyDayRow.h"
#include "surfaces/weekly/WeeklyDigestLabels.h"
#include "surfaces/weekly/WeeklyFocusLine.h"
#include "surfaces/weekly/WeeklyWeekCard.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageScrollArea.h"
#include "widgets/ToneLabel.h"
#include "workbench/InformationWorkbenchView.h"

#include <QTest>
#include <ctime>
#include <memory>

using Surface = InformationModel::Surface;

class WeeklyDigestViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cleanupTestCase();

    void foldsTheHistoryIntoWeeksNewestFirst();
    void aDayOpensOnItsArchivePageAndBack();
    void theWeekInProgressInBeijing();
    void weekFiftyThreeSpansTheNewYear();
    void shortRange_data();
    void shortRange();
    void dayLabelNamesTheStoredDayInEveryZone_data();
    void dayLabelNamesTheStoredDayInEveryZone();
    void pictures();

private:
    void makeWindow(const QList<SelectionDay>& history = ArchiveHistory::days());
    WeeklyDigestView* weekly() const;
    WeeklyWeekCard* weekCard(const QString& weekId) const;

    std::unique_ptr<ModelTestSite> m_site;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<InformationWorkbenchView> m_view;
};

void WeeklyDigestViewTest::init() {
    m_site = std::make_unique<ModelTestSite>();
    QVERIFY(m_site->isReady());
}

void WeeklyDigestViewTest::cleanup() {
    m_view.reset();
    m_model.reset();
    m_site.reset();
}

void WeeklyDigestViewTest::cleanupTestCase() {
    qunsetenv("TZ");
    tzset();
}

void WeeklyDigestViewTest::makeWindow(const QList<SelectionDay>& history) {
    ArchiveHistory::store(*m_site, history);
    m_model = m_site->model();
    QCOMPARE(m_model->selectionDays(), history);
    m_view = std::make_unique<InformationWorkbenchView>(*m_model);
    m_view->resize(1120, 780);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    SurfaceClicks::pick(*m_view, Surface::weekly);
    QCOMPARE(m_model->surface(), Surface::weekly);
    QVERIFY(weekly());
}

WeeklyDigestView* WeeklyDigestViewTest::weekly() const {
    return qobject_cast<WeeklyDigestView*>(m_view->currentSurfaceView());
}

WeeklyWeekCard* WeeklyDigestViewTest::weekCard(const QString& weekId) const {
    return qobject_cast<WeeklyWeekCard*>(weekly()->weekCards()->cardForKey(weekId));
}

void WeeklyDigestViewTest::foldsTheHistoryIntoWeeksNewestFirst() {
    makeWindow();
    QVERIFY(weekly()->emptyNote()->isHidden());
    QCOMPARE(weekly()->weekCards()->keys(), (QStringList{u"2026-W36"_qs, u"2026-W35"_qs}));

    WeeklyWeekCard* newer = weekCard(u"2026-W36"_qs);
    QVERIFY(newer);
    QCOMPARE(newer->badgeText(), u"已定格"_qs);
    // The unresolved id counts as a focus entry and adds no lane.
    QCOMPARE(newer->summaryText(), u"8月31日–9月6日 · 2 天 · 5 条焦点 · 覆盖 2 条泳道"_qs);
    const QList<WeeklyDayRow*> rows = newer->dayRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]->day().date, u"2026-08-31"_qs);
    QCOMPARE(rows[0]->label(), u"8月31日 星期一"_qs);
    QCOMPARE(rows[0]->openButton()->accessibleName(), u"查看8月31日 星期一的完整精选"_qs);
    // Retired signals resolve too; an id that resolves to none shows as an archived entry.
    QCOMPARE(rows[0]->lines()[0]->text(), u"Title a0"_qs);
    const QList<WeeklyFocusLine*> lines = rows[1]->lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(!lines[0]->isPlaceholder());
    QVERIFY(lines[1]->isPlaceholder());
    QCOMPARE(lines[1]->text(), u"已归档条目（ghost）"_qs);
    QCOMPARE(lines[2]->text(), u"Quiet Harbour"_qs);

    WeeklyWeekCard* older = weekCard(u"2026-W35"_qs);
    QVERIFY(older);
    QCOMPARE(older->summaryText(), u"8月24日–8月30日 · 2 天 · 4 条焦点 · 覆盖 2 条泳道"_qs);
    QCOMPARE(older->dayRows()[0]->label(), u"8月29日 星期六"_qs);
    for (WeeklyFocusLine* line : older->dayRows()[0]->lines())
        QVERIFY(line->isPlaceholder());
}

void WeeklyDigestViewTest::aDayOpensOnItsArchivePageAndBack() {
    makeWindow();
    QVERIFY(SurfaceClicks::click(weekCard(u"2026-W36"_qs)->dayRows()[0]->openButton()));
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), u"2026-08-31"_qs);
    auto* archive = qobject_cast<ArchiveView*>(m_view->currentSurfaceView());
    QVERIFY(archive);
    QVERIFY(archive->dayPage());
    QCOMPARE(archive->dayPage()->day().date, u"2026-08-31"_qs);

    // The day's week strip leads back to the digest, leaving the day.
    QVERIFY(SurfaceClicks::click(archive->dayPage()->weeklyButton()));
    QCOMPARE(m_model->surface(), Surface::weekly);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    QVERIFY(weekly());

    // And into another day.
    QVERIFY(SurfaceClicks::click(weekCard(u"2026-W35"_qs)->dayRows()[1]->openButton()));
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), u"2026-08-30"_qs);
}

void WeeklyDigestViewTest::theWeekInProgressInBeijing() {
    const QString today = WeeklyDigest::beijingToday();
    const std::optional<QString> thisWeek = WeeklyDigest::beijingWeekOfDay(today);
    QVERIFY(thisWeek);
    QList<SelectionDay> history = ArchiveHistory::days();
    history.append({today, {u"b"_qs}, 5});
    makeWindow(history);
    WeeklyWeekCard* current = weekCard(*thisWeek);
    QVERIFY(current);
    QCOMPARE(current->badgeText(), u"本周 · 进行中"_qs);
    QCOMPARE(weekCard(u"2026-W36"_qs)->badgeText(), u"已定格"_qs);
}

void WeeklyDigestViewTest::weekFiftyThreeSpansTheNewYear() {
    makeWindow({{u"2027-01-03"_qs, {u"c"_qs}, 6}, {u"2026-12-31"_qs, {}, 4}});
    QCOMPARE(weekly()->weekCards()->keys(), QStringList{u"2026-W53"_qs});
    WeeklyWeekCard* week = weekCard(u"2026-W53"_qs);
    QCOMPARE(week->summaryText(), u"12月28日–1月3日 · 2 天 · 1 条焦点 · 覆盖 1 条泳道"_qs);
    // Oldest first; a day without focus ids shows only its heading.
    QCOMPARE(week->dayRows()[0]->day().date, u"2026-12-31"_qs);
    QVERIFY(week->dayRows()[0]->lines().isEmpty());
}

void WeeklyDigestViewTest::shortRange_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("range");
    QTest::newRow("2026-W18") << u"2026-04-27"_qs << u"2026-05-03"_qs << u"4月27日–5月3日"_qs;
    QTest::newRow("2026-W53") << u"2026-12-28"_qs << u"2027-01-03"_qs << u"12月28日–1月3日"_qs;
    QTest::newRow("numbers as written") << u"2026-13-45"_qs << u"2026-00-00"_qs << u"13月45日–0月0日"_qs;
    QTest::newRow("hyphen runs") << u"2026--05-03"_qs << u"-2026-05-04-"_qs << u"5月3日–5月4日"_qs;
    QTest::newRow("not three pieces") << u"2026-05"_qs << u"2026-05-03-01"_qs << u"2026-05–2026-05-03-01"_qs;
    QTest::newRow("not numeric") << u"2026-May-03"_qs << u"x"_qs << u"2026-May-03–x"_qs;
}

void WeeklyDigestViewTest::shortRange() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, range);
    QCOMPARE(WeeklyDigestLabels::shortRange(first, last), range);
}

void WeeklyDigestViewTest::dayLabelNamesTheStoredDayInEveryZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("label");
    for (const char* zone :
         {"Pacific/Pago_Pago", "America/New_York", "UTC", "Asia/Shanghai", "Pacific/Kiritimati"}) {
        QTest::addRow("Sunday in %s", zone) << QByteArray(zone) << u"2026-05-03"_qs << u"5月3日 星期日"_qs;
        QTest::addRow("rolls over in %s", zone)
            << QByteArray(zone) << u"2026-02-30"_qs << u"3月2日 星期一"_qs;
        QTest::addRow("month 13 in %s", zone) << QByteArray(zone) << u"2026-13-01"_qs << u"2026-13-01"_qs;
    }
}

void WeeklyDigestViewTest::dayLabelNamesTheStoredDayInEveryZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, day);
    QFETCH(QString, label);
    qputenv("TZ", zone);
    tzset();
    QCOMPARE(WeeklyDigestLabels::dayLabel(day), label);
}

void WeeklyDigestViewTest::pictures() {
    makeWindow();
    QVERIFY(ViewPictures::saveLightAndDark(*m_view, u"surface-weekly"_qs));
}

QTEST_MAIN(WeeklyDigestViewTest)
#include "WeeklyDigestViewTest.moc"
