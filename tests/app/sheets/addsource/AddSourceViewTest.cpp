#include "sheets/addsource/AddSourceView.h"

#include "app/support/ViewPictures.h"
#include "app/support/WorkbenchWindow.h"
#include "intake/InformationIntake.h"
#include "platform/StyledButton.h"
#include "widgets/FramedTextEditor.h"
#include "widgets/ToneLabel.h"
#include "workbench/ReceiptToast.h"
#include "workbench/WorkbenchAlert.h"
#include "workbench/WorkbenchHeader.h"
#include "workbench/WorkbenchSheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QTest>

using Surface = InformationModel::Surface;

namespace {

// The first signal of the pack whose original article is a link the intake takes, not yet kept.
InformationSignal signalWithLink(const InformationModel& model, int skip = 0) {
    for (const InformationSignal& signal : model.signals()) {
        const auto intake = InformationIntake::normalize(signal.originalURL);
        if (intake && intake.value().kind == NormalizedInformationIntake::Kind::url && skip-- == 0)
            return signal;
    }
    return {};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class AddSourceViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithFocusInTheEditorAndReturnsItOnEscape();
    void refusalShowsInRedUntilTheNextEdit();
    void cancelClearsTheRefusalForTheNextOpening();
    void handIn_data();
    void handIn();
    void linkOfAKeptThreadSavesNothing();
    void failedSaveKeepsTheSheetUnderTheAlert();
    void looksInLightAndDark();

private:
    AddSourceView* openSheet();
    AddSourceView* presentedView() const;
    void submit(const QString& text);

    std::unique_ptr<WorkbenchWindow> m_window;
};

void AddSourceViewTest::init() {
    m_window = std::make_unique<WorkbenchWindow>();
    QVERIFY(m_window->show());
}

void AddSourceViewTest::cleanup() {
    m_window.reset();
}

AddSourceView* AddSourceViewTest::openSheet() {
    StyledButton* add = m_window->view().header()->addButton();
    QTest::mouseClick(add, Qt::LeftButton);
    QDialog* sheet = m_window->view().presentedSheet();
    if (!sheet || !QTest::qWaitForWindowExposed(sheet))
        return nullptr;
    return presentedView();
}

AddSourceView* AddSourceViewTest::presentedView() const {
    auto* sheet = qobject_cast<WorkbenchSheet*>(m_window->view().presentedSheet());
    return sheet ? qobject_cast<AddSourceView*>(sheet->content()) : nullptr;
}

void AddSourceViewTest::submit(const QString& text) {
    AddSourceView* view = openSheet();
    QVERIFY(view);
    WorkbenchWindow::type(view->editor()->editor(), text);
    QCOMPARE(view->editor()->text(), text);
    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
}

void AddSourceViewTest::opensWithFocusInTheEditorAndReturnsItOnEscape() {
    InformationWorkbenchView& frame = m_window->view();
    // A keyboard user reaches the add button and presses it.
    StyledButton* add = frame.header()->addButton();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Space);
    auto* shown = qobject_cast<WorkbenchSheet*>(frame.presentedSheet());
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* view = qobject_cast<AddSourceView*>(shown->content());
    QVERIFY(view);
    QVERIFY(frame.isAddSourcePresented());
    QWidget* sheet = view->window();
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QCOMPARE(view->width(), 580);
    QTRY_COMPARE(QApplication::focusWidget(), view->editor()->editor());
    QCOMPARE(view->editor()->accessibleName(), u"链接或一句话"_qs);
    QVERIFY(view->editor()->height() >= 120);
    // Clicking the add button again while the sheet is open opens no second one.
    frame.presentAddSource();
    QCOMPARE(frame.findChildren<WorkbenchSheet*>().size(), 1);

    WorkbenchWindow::type(view->editor()->editor(), u"draft"_qs);
    QTest::keyClick(view->editor()->editor(), Qt::Key_Escape);
    QTRY_VERIFY(!frame.isAddSourcePresented());
    QTRY_COMPARE(QApplication::focusWidget(), add);
    QVERIFY(m_window->model().workspace().customSources.isEmpty());

    // Every opening starts empty.
    view = openSheet();
    QVERIFY(view);
    QCOMPARE(view->editor()->text(), QString());
}

void AddSourceViewTest::refusalShowsInRedUntilTheNextEdit() {
    AddSourceView* view = openSheet();
    QVERIFY(view);
    QVERIFY(!view->refusalLine()->isVisible());
    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
    QTRY_VERIFY(view->refusalLine()->isVisible());
    QCOMPARE(view->refusalLine()->text(), u"请粘贴一个链接，或写一句想持续更新的内容。"_qs);
    QCOMPARE(view->refusalLine()->palette().color(QPalette::WindowText), QColor(0xff, 0x3b, 0x30));
    QVERIFY(m_window->view().isAddSourcePresented());

    WorkbenchWindow::type(view->editor()->editor(), u"a"_qs);
    QCOMPARE(m_window->model().intakeErrorMessage(), std::nullopt);
    QTRY_VERIFY(!view->refusalLine()->isVisible());
    QVERIFY(!QFile::exists(m_window->workspacePath()));
}

void AddSourceViewTest::cancelClearsTheRefusalForTheNextOpening() {
    submit(u"ftp://example.com/file"_qs);
    AddSourceView* view =
        qobject_cast<WorkbenchSheet*>(m_window->view().presentedSheet())
            ? qobject_cast<AddSourceView*>(
                  qobject_cast<WorkbenchSheet*>(m_window->view().presentedSheet())->content())
            : nullptr;
    QVERIFY(view);
    QTRY_VERIFY(view->refusalLine()->isVisible());
    QCOMPARE(view->editor()->text(), u"ftp://example.com/file"_qs);
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_window->view().isAddSourcePresented());
    QCOMPARE(m_window->model().intakeErrorMessage(), std::nullopt);

    view = openSheet();
    QVERIFY(view);
    QVERIFY(!view->refusalLine()->isVisible());
    QCOMPARE(view->editor()->text(), QString());
}

void AddSourceViewTest::handIn_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << u"  \n "_qs << false << u"请粘贴一个链接，或写一句想持续更新的内容。"_qs;
    QTest::newRow("plain http") << u"http://example.com/page"_qs << false
                                << u"当前只接收公开 HTTPS 网页；内网、带账号或其他协议不会接入。"_qs;
    QTest::newRow("local host") << u"https://localhost/admin"_qs << false
                                << u"当前只接收公开 HTTPS 网页；内网、带账号或其他协议不会接入。"_qs;
    QTest::newRow("sentence") << u"跟踪  Rust 编译器的发布节奏"_qs << true
                              << u"已收下并安全保存在本机；这个来源尚未接入更新，不会冒充已经同步。"_qs;
    QTest::newRow("link") << u"www.example.com/notes/?utm_source=mail#top"_qs << true
                          << u"已收下并安全保存在本机；这个来源尚未接入更新，不会冒充已经同步。"_qs;
}

// A refusal keeps the sheet, its input and the file as they were; a taken input closes the sheet, shows
// the kept surface with the receipt and is on disk.
void AddSourceViewTest::handIn() {
    QFETCH(QString, input);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    InformationModel& model = m_window->model();
    submit(input);
    if (!closes) {
        QVERIFY(m_window->view().isAddSourcePresented());
        AddSourceView* view = presentedView();
        QVERIFY(view);
        QTRY_VERIFY(view->refusalLine()->isVisible());
        QCOMPARE(view->refusalLine()->text(), message);
        QCOMPARE(view->editor()->text(), input);
        QCOMPARE(model.surface(), Surface::today);
        QCOMPARE(model.receipt(), std::nullopt);
        QVERIFY(!QFile::exists(m_window->workspacePath()));
        return;
    }
    QTRY_VERIFY(!m_window->view().isAddSourcePresented());
    QCOMPARE(model.surface(), Surface::kept);
    ReceiptToast* toast = m_window->view().receiptToast();
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), message);
    QVERIFY(toast->undoButton()->isVisible());
    const QJsonArray stored = m_window->workspaceOnDisk().value(u"customSources"_qs).toArray();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toObject().value(u"input"_qs).toString(),
             InformationIntake::normalize(input).value().value);
}

// A link that a signal carries keeps that signal's thread; handed in again, it names the thread and
// writes nothing.
void AddSourceViewTest::linkOfAKeptThreadSavesNothing() {
    InformationModel& model = m_window->model();
    const InformationSignal signal = signalWithLink(model);
    QVERIFY(!signal.id.isEmpty());
    submit(signal.originalURL);
    QTRY_VERIFY(!m_window->view().isAddSourcePresented());
    QVERIFY(model.isKept(signal));
    QVERIFY(m_window->workspaceOnDisk().value(u"saved"_qs).toObject().contains(signal.id));
    QVERIFY(m_window->workspaceOnDisk().value(u"customSources"_qs).toArray().isEmpty());
    const QByteArray before = fileBytes(m_window->workspacePath());

    model.setSurface(Surface::today);
    submit(signal.originalURL);
    QTRY_VERIFY(!m_window->view().isAddSourcePresented());
    QCOMPARE(model.surface(), Surface::kept);
    ReceiptToast* toast = m_window->view().receiptToast();
    QTRY_COMPARE(toast->text(), u"“"_qs + signal.followTarget.label + u"”已经在已收下里。"_qs);
    QVERIFY(!toast->undoButton()->isVisible());
    QCOMPARE(fileBytes(m_window->workspacePath()), before);
}

// The save fails for any user, root included: a folder stands where the file should be.
void AddSourceViewTest::failedSaveKeepsTheSheetUnderTheAlert() {
    QVERIFY(QDir(m_window->folder()).mkdir(u"workspace-v1.json"_qs));
    submit(u"一句想跟踪的话"_qs);
    AddSourceView* view = presentedView();
    QVERIFY(view);
    QCOMPARE(view->editor()->text(), u"一句想跟踪的话"_qs);
    QVERIFY(!view->refusalLine()->isVisible());
    WorkbenchAlert* alert = m_window->view().errorAlert();
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->parentWidget(), view->window());
    QVERIFY(alert->message().startsWith(u"没有保存这次操作："_qs));
    QVERIFY(m_window->model().workspace().customSources.isEmpty());
    QCOMPARE(m_window->model().surface(), Surface::today);
}

void AddSourceViewTest::looksInLightAndDark() {
    submit(u"http://example.com"_qs);
    auto* sheet = qobject_cast<WorkbenchSheet*>(m_window->view().presentedSheet());
    QVERIFY(sheet);
    QTRY_VERIFY(qobject_cast<AddSourceView*>(sheet->content())->refusalLine()->isVisible());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-add-source-refused"_qs));
    const QPalette light = QApplication::palette();
    QApplication::setPalette(ViewPictures::darkPalette());
    QTest::qWait(50);
    QVERIFY(ViewPictures::save(sheet->grab().toImage(), u"sheet-add-source-refused-dark"_qs));
    QApplication::setPalette(light);
}

QTEST_MAIN(AddSourceViewTest)
#include "AddSourceViewTest.moc"
