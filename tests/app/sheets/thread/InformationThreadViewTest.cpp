#include "sheets/thread/InformationThreadView.h"

#include "app/support/ViewPictures.h"
#include "app/support/WorkbenchWindow.h"
#include "cards/kept/KeptInformationRow.h"
#include "cards/signal/RelatedSourceLinks.h"
#include "platform/StyledButton.h"
#include "surfaces/kept/KeptSurface.h"
#include "surfaces/today/TodayRail.h"
#include "surfaces/today/TodayRailList.h"
#include "surfaces/today/TodaySurfaceView.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/TintBox.h"
#include "widgets/ToneLabel.h"
#include "widgets/WorkbenchDivider.h"
#include "workbench/ReceiptToast.h"
#include "workbench/WorkbenchAlert.h"
#include "workbench/WorkbenchSheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

QStringList labelTexts(const QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts.append(label->text());
    for (const ParagraphLabel* paragraph : root->findChildren<ParagraphLabel*>())
        texts.append(paragraph->text());
    return texts;
}

} // namespace

class InformationThreadViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheSectionsOfTheSignal_data();
    void showsTheSectionsOfTheSignal();
    void marksAnUnseenThreadSeenOnce();
    void noteIsStoredOnEveryEditAndReadBack();
    void noteTypedFromTheRailReadsBackFromAKeptRow();
    void failedSaveRestoresTheNoteAndShowsTheAlert();
    void looksInLightAndDark();

private:
    InformationThreadView* open(const InformationSignal& signal);
    InformationThreadView* presentedView() const;
    QJsonObject savedOnDisk(const QString& id) const;

    std::unique_ptr<WorkbenchWindow> m_window;
};

void InformationThreadViewTest::init() {
    m_window = std::make_unique<WorkbenchWindow>();
    QVERIFY(m_window->show());
    QVERIFY(QTest::qWaitForWindowActive(&m_window->view()));
}

void InformationThreadViewTest::cleanup() {
    m_window.reset();
}

InformationThreadView* InformationThreadViewTest::presentedView() const {
    WorkbenchSheet* sheet = m_window->view().presentedSheet();
    return sheet ? qobject_cast<InformationThreadView*>(sheet->content()) : nullptr;
}

// As a row of the today rail opens it.
InformationThreadView* InformationThreadViewTest::open(const InformationSignal& signal) {
    m_window->view().presentThread(signal);
    WorkbenchSheet* sheet = m_window->view().presentedSheet();
    if (!sheet || !QTest::qWaitForWindowExposed(sheet))
        return nullptr;
    return presentedView();
}

QJsonObject InformationThreadViewTest::savedOnDisk(const QString& id) const {
    return m_window->workspaceOnDisk().value(u"saved"_qs).toObject().value(id).toObject();
}

void InformationThreadViewTest::showsTheSectionsOfTheSignal_data() {
    QTest::addColumn<bool>("digest");
    QTest::addColumn<int>("timeline");
    QTest::addColumn<bool>("related");
    QTest::addColumn<bool>("original");
    QTest::newRow("everything") << true << 2 << true << true;
    QTest::newRow("empty digest, no changes") << true << 0 << true << true;
    QTest::newRow("no digest, no links") << false << 1 << false << true;
    QTest::newRow("original does not parse") << false << 0 << false << false;
}

void InformationThreadViewTest::showsTheSectionsOfTheSignal() {
    QFETCH(bool, digest);
    QFETCH(int, timeline);
    QFETCH(bool, related);
    QFETCH(bool, original);
    InformationSignal signal = m_window->model().signals().first();
    signal.digest =
        digest ? std::optional<QString>(timeline ? u"要点：三次发布"_qs : QString()) : std::nullopt;
    signal.timeline.clear();
    for (int n = 0; n < timeline; ++n)
        signal.timeline.append({u"8月%1日"_qs.arg(n + 1), u"2026-08-0%1"_qs.arg(n + 1), u"变化 %1"_qs.arg(n),
                                u"来源 %1"_qs.arg(n)});
    signal.relatedSources =
        related ? QList<InformationRelatedSource>{{u"发布说明"_qs, u"https://example.com/n"_qs}}
                : QList<InformationRelatedSource>{};
    signal.originalURL = original ? u"https://example.com/article"_qs : u"not a link"_qs;

    InformationThreadView* view = open(signal);
    QVERIFY(view);
    QCOMPARE(view->size(), QSize(680, 660));
    QCOMPARE(m_window->view().selectedSignal(), std::optional<InformationSignal>(signal));
    const QStringList texts = labelTexts(view);
    for (const QString& always : {u"信息脉络"_qs, signal.title, u"现在"_qs, signal.summary, u"为什么留下"_qs,
                                  signal.why, u"变化"_qs, u"自己的备注（可选）"_qs})
        QVERIFY2(texts.contains(always), qPrintable(always));
    QCOMPARE(texts.contains(u"页内要点"_qs), digest);
    QCOMPARE(view->findChildren<TintBox*>().size(), digest ? 1 : 0);
    for (const InformationTimelineEvent& event : signal.timeline)
        QVERIFY(texts.contains(event.dateLabel) && texts.contains(event.summary) &&
                texts.contains(event.source));
    QCOMPARE(view->findChildren<RelatedSourceLinks*>().size(), related ? 1 : 0);
    QCOMPARE(view->findChildren<WorkbenchDivider*>().size(), related ? 2 : 1);
    QCOMPARE(view->originalButton() != nullptr, original);
    if (original) {
        QTest::mouseClick(view->originalButton(), Qt::LeftButton);
        QCOMPARE(m_window->links().opened, QList<QUrl>{QUrl(signal.originalURL)});
    }
    // The sections stand in their order down the sheet.
    const auto top = [view](const QString& text) {
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (label->text() == text)
                return label->mapTo(view->widget(), QPoint()).y();
        }
        return -1;
    };
    QVERIFY(top(u"信息脉络"_qs) < top(u"现在"_qs));
    QVERIFY(top(u"现在"_qs) < top(u"为什么留下"_qs));
    QVERIFY(top(u"为什么留下"_qs) < top(u"变化"_qs));
    QVERIFY(top(u"变化"_qs) < top(u"自己的备注（可选）"_qs));
    if (digest)
        QVERIFY(top(u"页内要点"_qs) < top(u"为什么留下"_qs));

    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(m_window->view().presentedSheet(), nullptr);
    QCOMPARE(m_window->view().selectedSignal(), std::nullopt);
}

void InformationThreadViewTest::marksAnUnseenThreadSeenOnce() {
    InformationModel& model = m_window->model();
    const InformationSignal first = model.signals().at(0);
    const InformationSignal second = model.signals().at(1);
    model.toggleKeep(second);
    QVERIFY(model.receipt());
    ReceiptToast* toast = m_window->view().receiptToast();
    QTRY_VERIFY(toast->isVisible());

    QVERIFY(open(first));
    QCOMPARE(model.receipt(), std::nullopt);
    QTRY_VERIFY(!toast->isVisible());
    QVERIFY(model.workspace().hasSeen(first));
    QVERIFY(m_window->workspaceOnDisk().value(u"seenTargets"_qs).toArray().contains(first.followTarget.id));
    QTest::keyClick(presentedView()->noteEditor()->editor(), Qt::Key_Escape);
    QTRY_COMPARE(m_window->view().presentedSheet(), nullptr);

    // A seen thread opened again leaves the receipt alone.
    model.toggleKeep(second);
    QVERIFY(model.receipt());
    QVERIFY(open(first));
    QCOMPARE(model.receipt().has_value(), true);
    QVERIFY(model.canUndo());
}

void InformationThreadViewTest::noteIsStoredOnEveryEditAndReadBack() {
    InformationModel& model = m_window->model();
    const InformationSignal signal = model.signals().at(2);
    QVERIFY(!model.isKept(signal));
    InformationThreadView* view = open(signal);
    QVERIFY(view);
    QTRY_COMPARE(QApplication::focusWidget(), view->noteEditor()->editor());
    QCOMPARE(view->reasonLabel()->text(), signal.why);
    QCOMPARE(view->noteEditor()->text(), QString());

    // The first character keeps the thread; each one after it is on disk at once.
    WorkbenchWindow::type(view->noteEditor()->editor(), u"a"_qs);
    QVERIFY(model.isKept(signal));
    QCOMPARE(savedOnDisk(signal.id).value(u"note"_qs).toString(), u"a"_qs);
    QCOMPARE(savedOnDisk(signal.id).value(u"saveReason"_qs).toString(), signal.why);
    WorkbenchWindow::type(view->noteEditor()->editor(), u"lso 值得 跟进"_qs);
    QCOMPARE(savedOnDisk(signal.id).value(u"note"_qs).toString(), u"also 值得 跟进"_qs);
    QCOMPARE(model.receipt(), std::nullopt);
    QVERIFY(!model.canUndo());

    QTest::keyClick(view->noteEditor()->editor(), Qt::Key_Escape);
    QTRY_COMPARE(m_window->view().presentedSheet(), nullptr);
    view = open(signal);
    QVERIFY(view);
    QTRY_COMPARE(view->noteEditor()->text(), u"also 值得 跟进"_qs);

    // Clearing the editor stores an empty note and the thread stays kept.
    view->noteEditor()->editor()->selectAll();
    QTest::keyClick(view->noteEditor()->editor(), Qt::Key_Backspace);
    QCOMPARE(savedOnDisk(signal.id).value(u"note"_qs).toString(), QString());
    QVERIFY(model.isKept(signal));
}

// The rail opens the sheet; the note written there keeps the thread, whose kept row opens it again.
void InformationThreadViewTest::noteTypedFromTheRailReadsBackFromAKeptRow() {
    auto* today = qobject_cast<TodaySurfaceView*>(m_window->view().currentSurfaceView());
    QVERIFY(today);
    TodayRailList* list = today->rail()->list();
    QTRY_VERIFY(list->isVisible() && list->model()->rowCount() > 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(0).center());
    InformationThreadView* view = presentedView();
    QVERIFY(view);
    const InformationSignal signal = view->signal();
    // What the click left focused in the window.
    QWidget* clicked = m_window->view().focusWidget();
    QVERIFY(clicked && today->rail()->isAncestorOf(clicked));
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QTRY_COMPARE(QApplication::focusWidget(), view->noteEditor()->editor());
    WorkbenchWindow::type(view->noteEditor()->editor(), u"rail 备注"_qs);
    QTest::keyClick(view->noteEditor()->editor(), Qt::Key_Escape);
    QTRY_COMPARE(m_window->view().presentedSheet(), nullptr);
    // The focus is back in the rail it came from.
    QTRY_COMPARE(QApplication::focusWidget(), clicked);
    const QString key = m_window->model().savedEntry(signal)->id;
    QCOMPARE(savedOnDisk(key).value(u"note"_qs).toString(), u"rail 备注"_qs);

    m_window->view().selectSurface(InformationModel::Surface::kept);
    auto* kept = qobject_cast<KeptSurface*>(m_window->view().currentSurfaceView());
    QVERIFY(kept);
    kept->refresh()->flush();
    auto* row = qobject_cast<KeptInformationRow*>(kept->rows()->cardForKey(KeptSurface::rowKey(signal)));
    QVERIFY(row);
    QTest::mouseClick(row->openButton(), Qt::LeftButton);
    view = presentedView();
    QVERIFY(view);
    QTRY_COMPARE(view->noteEditor()->text(), u"rail 备注"_qs);
}

// The save fails for any user, root included: a folder stands where the file should be.
void InformationThreadViewTest::failedSaveRestoresTheNoteAndShowsTheAlert() {
    InformationModel& model = m_window->model();
    const InformationSignal signal = model.signals().at(3);
    model.updateNote(signal.id, u"keep this"_qs);
    InformationThreadView* view = open(signal);
    QVERIFY(view);
    QTRY_COMPARE(view->noteEditor()->text(), u"keep this"_qs);
    QVERIFY(QFile::remove(m_window->workspacePath()));
    QVERIFY(QDir(m_window->folder()).mkdir(u"workspace-v1.json"_qs));

    view->noteEditor()->editor()->moveCursor(QTextCursor::End);
    WorkbenchWindow::type(view->noteEditor()->editor(), u"!"_qs);
    QCOMPARE(model.savedEntry(signal)->value.note, u"keep this"_qs);
    QTRY_COMPARE(view->noteEditor()->text(), u"keep this"_qs);
    WorkbenchAlert* alert = m_window->view().errorAlert();
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QVERIFY(alert->message().startsWith(u"没有保存这次操作："_qs));
    // Over the sheet, which it blocks until it is dismissed.
    QCOMPARE(alert->parentWidget(), view->window());
    alert->button()->click();
    QCOMPARE(model.errorMessage(), std::nullopt);
    QVERIFY(m_window->view().presentedSheet());
}

void InformationThreadViewTest::looksInLightAndDark() {
    InformationModel& model = m_window->model();
    InformationSignal signal = model.signals().first();
    for (const InformationSignal& candidate : model.signals()) {
        if (candidate.digest && !candidate.timeline.isEmpty() && !candidate.relatedSources.isEmpty()) {
            signal = candidate;
            break;
        }
    }
    model.updateNote(signal.id, u"下周复查定价页。"_qs);
    InformationThreadView* view = open(signal);
    QVERIFY(view);
    QTest::qWait(50);
    WorkbenchSheet* sheet = m_window->view().presentedSheet();
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-thread"_qs));
    const QPalette light = QApplication::palette();
    QApplication::setPalette(ViewPictures::darkPalette());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-thread-dark"_qs));
    // The lower half, with the note and the link to the latest original.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-thread-note-dark"_qs));
    QApplication::setPalette(light);
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-thread-note"_qs));
}

QTEST_MAIN(InformationThreadViewTest)
#include "InformationThreadViewTest.moc"
