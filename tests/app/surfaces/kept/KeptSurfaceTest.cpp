#include "surfaces/kept/KeptSurface.h"

#include "app/support/ViewPictures.h"
#include "app/support/WorkbenchWindow.h"
#include "cards/kept/CustomSourceRow.h"
#include "cards/kept/KeptInformationRow.h"
#include "platform/InformationTextStyle.h"
#include "platform/StyledButton.h"
#include "sheets/thread/InformationThreadView.h"
#include "viewsupport/ModelRefresh.h"
#include "widgets/EmptyCollectionView.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/LazyCardColumn.h"
#include "widgets/PageIntro.h"
#include "widgets/ParagraphLabel.h"
#include "widgets/ToneLabel.h"
#include "workbench/ReceiptToast.h"
#include "workbench/WorkbenchSheet.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using Surface = InformationModel::Surface;

class KeptSurfaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchFiltersTheRowsOnEveryKeystroke();
    void nothingKeptLeadsBackToToday();
    void removedRowComesBackWithUndo_data();
    void removedRowComesBackWithUndo();
    void keptRowOpensItsThread();
    void rowShowsItsSignal_data();
    void rowShowsItsSignal();
    void looksInLightAndDark();

private:
    // Two kept threads and one handed-in sentence, then the kept surface.
    void keepSome();
    KeptSurface* showKept();
    KeptInformationRow* keptRow(const InformationSignal& signal) const;

    std::unique_ptr<WorkbenchWindow> m_window;
    KeptSurface* m_surface = nullptr;
    QList<InformationSignal> m_kept;
};

void KeptSurfaceTest::init() {
    m_window = std::make_unique<WorkbenchWindow>();
    QVERIFY(m_window->show());
    QVERIFY(QTest::qWaitForWindowActive(&m_window->view()));
}

void KeptSurfaceTest::cleanup() {
    m_surface = nullptr;
    m_kept.clear();
    m_window.reset();
}

void KeptSurfaceTest::keepSome() {
    InformationModel& model = m_window->model();
    m_kept = {model.signals().at(0), model.signals().at(1)};
    for (const InformationSignal& signal : std::as_const(m_kept))
        model.toggleKeep(signal);
    QVERIFY(model.addSource(u"跟踪 zqx 编译器的发布节奏"_qs));
    model.dismissReceipt();
}

KeptSurface* KeptSurfaceTest::showKept() {
    m_window->view().selectSurface(Surface::kept);
    m_surface = qobject_cast<KeptSurface*>(m_window->view().currentSurfaceView());
    if (m_surface)
        m_surface->refresh()->flush();
    return m_surface;
}

KeptInformationRow* KeptSurfaceTest::keptRow(const InformationSignal& signal) const {
    return qobject_cast<KeptInformationRow*>(m_surface->rows()->cardForKey(KeptSurface::rowKey(signal)));
}

void KeptSurfaceTest::searchFiltersTheRowsOnEveryKeystroke() {
    keepSome();
    InformationModel& model = m_window->model();
    QVERIFY(showKept());
    QCOMPARE(m_surface->intro()->eyebrow(), u"已收下"_qs);
    QCOMPARE(m_surface->intro()->title(), u"已收下 · 3 项"_qs);
    QCOMPARE(m_surface->intro()->lead(), u"重要信息、后续变化和你交给 Zandrivel 的来源都在这里。"_qs);
    QLineEdit* search = m_surface->searchField();
    QCOMPARE(search->placeholderText(), u"搜索标题、来源或留下的原因"_qs);
    QCOMPARE(search->accessibleName(), u"搜索已收下"_qs);
    const CustomInformationSource source = model.workspace().customSources.first();
    QStringList all;
    for (const InformationSignal& signal : model.keptSignals())
        all.append(KeptSurface::rowKey(signal));
    all.append(KeptSurface::rowKey(source));
    QCOMPARE(m_surface->rows()->keys(), all);
    QVERIFY(m_surface->rows()->isVisible());

    // Each keystroke reaches the model's search; the rows follow.
    QTest::keyClicks(search, u"zq"_qs);
    QCOMPARE(model.search(), u"zq"_qs);
    QTRY_COMPARE(m_surface->rows()->keys(), QStringList{KeptSurface::rowKey(source)});
    QVERIFY(qobject_cast<CustomSourceRow*>(m_surface->rows()->cardForKey(KeptSurface::rowKey(source))));

    QTest::keyClicks(search, u"-nothing"_qs);
    QCOMPARE(model.search(), u"zq-nothing"_qs);
    QTRY_VERIFY(m_surface->noMatchState()->isVisible());
    QVERIFY(!m_surface->rows()->isVisible());
    QVERIFY(!m_surface->nothingKeptState()->isVisible());
    QCOMPARE(m_surface->noMatchState()->title(), u"没有匹配的内容"_qs);
    QCOMPARE(m_surface->noMatchState()->message(), u"换一个标题、来源或留下的原因试试。"_qs);
    QCOMPARE(m_surface->noMatchState()->actionButton()->text(), u"回到今天"_qs);
    // The count ignores the search.
    QCOMPARE(m_surface->intro()->title(), u"已收下 · 3 项"_qs);

    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(model.search(), QString());
    QTRY_COMPARE(m_surface->rows()->keys(), all);
    QVERIFY(!m_surface->noMatchState()->isVisible());
}

void KeptSurfaceTest::nothingKeptLeadsBackToToday() {
    QVERIFY(showKept());
    EmptyCollectionView* empty = m_surface->nothingKeptState();
    QVERIFY(empty->isVisible());
    QVERIFY(!m_surface->noMatchState()->isVisible());
    QCOMPARE(m_surface->intro()->title(), u"已收下 · 0 项"_qs);
    QCOMPARE(empty->title(), u"还没有收下任何内容"_qs);
    QCOMPARE(empty->message(), u"默认精选仍会继续工作；遇到以后还会用到的信息，直接点“收下”。"_qs);
    m_window->model().setSelectedArchiveDay(u"2026-08-20"_qs);
    QTest::mouseClick(empty->actionButton(), Qt::LeftButton);
    QCOMPARE(m_window->model().surface(), Surface::today);
    // Only the surface changes.
    QCOMPARE(m_window->model().selectedArchiveDay(), std::optional<QString>(u"2026-08-20"_qs));
}

void KeptSurfaceTest::removedRowComesBackWithUndo_data() {
    QTest::addColumn<bool>("handedIn");
    QTest::addColumn<QString>("receipt");
    QTest::newRow("kept thread") << false << u"已从工作台移除，并停止继续更新。"_qs;
    QTest::newRow("handed-in item") << true << u"已移除这条内容。"_qs;
}

void KeptSurfaceTest::removedRowComesBackWithUndo() {
    QFETCH(bool, handedIn);
    QFETCH(QString, receipt);
    keepSome();
    QVERIFY(showKept());
    const CustomInformationSource source = m_window->model().workspace().customSources.first();
    const QString key = handedIn ? KeptSurface::rowKey(source) : KeptSurface::rowKey(m_kept.first());
    QWidget* row = m_surface->rows()->cardForKey(key);
    QVERIFY(row);
    StyledButton* remove = handedIn ? static_cast<CustomSourceRow*>(row)->removeButton()
                                    : static_cast<KeptInformationRow*>(row)->removeButton();
    QCOMPARE(remove->text(), u"移除"_qs);
    QTest::mouseClick(remove, Qt::LeftButton);
    QTRY_VERIFY(!m_surface->rows()->keys().contains(key));
    QCOMPARE(m_surface->intro()->title(), u"已收下 · 2 项"_qs);
    const auto onDisk = [&] {
        const QJsonObject file = m_window->workspaceOnDisk();
        return handedIn ? file.value(u"customSources"_qs).toArray().size() == 1
                        : file.value(u"saved"_qs).toObject().contains(m_kept.first().id);
    };
    QVERIFY(!onDisk());

    ReceiptToast* toast = m_window->view().receiptToast();
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), receipt);
    QTest::mouseClick(toast->undoButton(), Qt::LeftButton);
    QTRY_VERIFY(m_surface->rows()->keys().contains(key));
    QCOMPARE(m_surface->intro()->title(), u"已收下 · 3 项"_qs);
    QVERIFY(onDisk());
}

// "看变化" opens the thread; a note typed there is on disk and in the sheet when it opens again.
void KeptSurfaceTest::keptRowOpensItsThread() {
    keepSome();
    QVERIFY(showKept());
    const InformationSignal signal = m_kept.at(1);
    KeptInformationRow* row = keptRow(signal);
    QVERIFY(row);
    QTest::mouseClick(row->openButton(), Qt::LeftButton);
    QCOMPARE(m_window->view().selectedSignal(), std::optional<InformationSignal>(row->signal()));
    WorkbenchSheet* sheet = m_window->view().presentedSheet();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    auto* thread = qobject_cast<InformationThreadView*>(sheet->content());
    QVERIFY(thread);
    QTRY_COMPARE(QApplication::focusWidget(), thread->noteEditor()->editor());
    WorkbenchWindow::type(thread->noteEditor()->editor(), u"周五再看"_qs);
    QTest::mouseClick(thread->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(m_window->view().presentedSheet(), nullptr);
    QCOMPARE(m_window->view().selectedSignal(), std::nullopt);
    const QJsonObject saved = m_window->workspaceOnDisk().value(u"saved"_qs).toObject();
    QCOMPARE(saved.value(m_window->model().savedEntry(signal)->id).toObject().value(u"note"_qs).toString(),
             u"周五再看"_qs);

    // The note is searchable, and the row opens the sheet with it again.
    QTest::keyClicks(m_surface->searchField(), QString());
    m_window->model().setSearch(u"周五"_qs);
    QTRY_COMPARE(m_surface->rows()->keys(), QStringList{KeptSurface::rowKey(signal)});
    QCOMPARE(m_surface->searchField()->text(), u"周五"_qs);
    QTest::mouseClick(keptRow(signal)->openButton(), Qt::LeftButton);
    thread = qobject_cast<InformationThreadView*>(m_window->view().presentedSheet()->content());
    QTRY_COMPARE(thread->noteEditor()->text(), u"周五再看"_qs);
}

void KeptSurfaceTest::rowShowsItsSignal_data() {
    QTest::addColumn<InformationFollowUpdateMode>("mode");
    QTest::addColumn<QString>("originalURL");
    QTest::addColumn<QString>("note");
    QTest::newRow("verified change") << InformationFollowUpdateMode::verifiedChange
                                     << u"https://example.com/a"_qs << u"后续实质变化会续到这里"_qs;
    QTest::newRow("snapshot baseline") << InformationFollowUpdateMode::snapshotBaseline
                                       << u"https://example.com/b"_qs << u"完整核验后的变化会续到这里"_qs;
    QTest::newRow("editorial watch, no link") << InformationFollowUpdateMode::editorialWatch << u"线下活动"_qs
                                              << u"尚未接入自动更新，不会冒充已经同步"_qs;
}

void KeptSurfaceTest::rowShowsItsSignal() {
    QFETCH(InformationFollowUpdateMode, mode);
    QFETCH(QString, originalURL);
    QFETCH(QString, note);
    InformationSignal signal = m_window->model().signals().first();
    signal.followTarget.updateMode = mode;
    signal.originalURL = originalURL;
    signal.summary = QString(400, u'长');
    KeptInformationRow row(signal);
    row.resize(700, row.heightForWidth(700));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(row.titleLabel()->text(), signal.title);
    QCOMPARE(row.captionLabel()->text(), signal.source + u" · "_qs + note);
    // A long summary stops at the end of its third line.
    ParagraphLabel* summary = row.summaryLabel();
    const QFont font = InformationTextStyle::subheadline();
    const int width = summary->width();
    QCOMPARE(summary->text(), signal.summary);
    QCOMPARE(summary->height(), WrappedText::height({font, 0, 3}, signal.summary, width));
    QVERIFY(summary->height() < WrappedText::height({font, 0, 0}, signal.summary, width));
    QVERIFY(summary->height() > WrappedText::height({font, 0, 2}, signal.summary, width));
    const bool link = originalURL.startsWith(u"https"_qs);
    QCOMPARE(row.originalButton()->isVisible(), link);
    QVERIFY(row.openButton()->isVisible());
    QVERIFY(row.removeButton()->isVisible());
    if (link) {
        QTest::mouseClick(row.originalButton(), Qt::LeftButton);
        QCOMPARE(m_window->links().opened, QList<QUrl>{QUrl(originalURL)});
    }
}

void KeptSurfaceTest::looksInLightAndDark() {
    keepSome();
    QVERIFY(showKept());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(m_window->view().grab().toImage(), u"surface-kept"_qs));
    const QPalette light = QApplication::palette();
    QApplication::setPalette(ViewPictures::darkPalette());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(m_window->view().grab().toImage(), u"surface-kept-dark"_qs));
    m_window->model().setSearch(u"no such thing"_qs);
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(m_window->view().grab().toImage(), u"surface-kept-no-match-dark"_qs));
    QApplication::setPalette(light);
}

QTEST_MAIN(KeptSurfaceTest)
#include "KeptSurfaceTest.moc"
