#include "workbench/InformationWorkbenchView.h"

#include "app/support/LinkCatcher.h"
#include "model/InformationModel.h"
#include "pack/InformationPackSync.h"
#include "platform/StyledButton.h"
#include "support/LoopbackHttpServer.h"
#include "widgets/SegmentedPicker.h"
#include "widgets/StatusPill.h"
#include "widgets/WorkbenchDivider.h"
#include "workbench/ReceiptToast.h"
#include "workbench/SiteFooter.h"
#include "workbench/UpdateBanner.h"
#include "workbench/WorkbenchAlert.h"
#include "workbench/WorkbenchHeader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using Surface = InformationModel::Surface;
using namespace std::chrono_literals;

class InformationWorkbenchViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pickerShowsTheChosenSurface_data();
    void pickerShowsTheChosenSurface();
    void pickingTheShownSurfaceLeavesTheArchiveDay();
    void footerButtonsSwitchSurface_data();
    void footerButtonsSwitchSurface();
    void footerLinksOpenSitePages_data();
    void footerLinksOpenSitePages();

    void toastUndoRestoresTheWorkspaceOnDisk();
    void toastCloseGivesUpTheUndo();
    void failedUndoShowsTheAlertAndKeepsTheStep();
    void startupFailureAlertIsDismissedByItsButton();
    void startupFailureAlertWaitsForTheWindow();

    void updateBannerOffersTheDownloadAndDismisses();
    void updateProbeRunsOnceWhenFirstShown();
    void syncButtonIsBusyDuringASync();
    void siteIsTheModelsNotTheBuilds();
    void addButtonOpensTheSheet();

private:
    void makeWindow(std::optional<QString> folder);
    QString workspacePath() const;
    void click(QAbstractButton* button);
    void clickSegment(Surface surface);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<InformationWorkbenchView> m_view;
    std::optional<LinkCatcher> m_links;
};

namespace {

// A notice whose download lies on `host`: by default the loopback site's.
QByteArray updateNotice(const QString& version, const QString& notes,
                        const QString& host = LoopbackHttpServer::host()) {
    const QJsonObject notice{
        {u"schemaVersion"_qs, u"zandrivel-information-app-version-v1"_qs},
        {u"version"_qs, version},
        {u"build"_qs, u"900"_qs},
        {u"downloadUrl"_qs, u"https://"_qs + host + u"/download/zandrivel.zip"_qs},
        {u"sha256"_qs, QString(64, u'a')},
        {u"notes"_qs, QJsonObject{{u"zh"_qs, notes}, {u"en"_qs, QString()}}},
    };
    return QJsonDocument(notice).toJson();
}

} // namespace

void InformationWorkbenchViewTest::init() {
    // The probe compares the notice with the running version, which the application sets at start.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANDRIVEL_APP_VERSION));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->listen());
    m_links.emplace(QStringList{u"https"_qs, u"http"_qs});
}

void InformationWorkbenchViewTest::cleanup() {
    m_links.reset();
    m_view.reset();
    m_model.reset();
    m_server.reset();
    m_folder.reset();
}

void InformationWorkbenchViewTest::makeWindow(std::optional<QString> folder) {
    InformationModelEnvironment environment;
    environment.applicationFolder = std::move(folder);
    environment.siteOrigin = m_server->origin();
    m_model = std::make_unique<InformationModel>(environment);
    m_view = std::make_unique<InformationWorkbenchView>(*m_model);
    m_view->resize(1120, 780);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

QString InformationWorkbenchViewTest::workspacePath() const {
    return m_folder->filePath(u"workspace-v1.json"_qs);
}

void InformationWorkbenchViewTest::click(QAbstractButton* button) {
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

void InformationWorkbenchViewTest::clickSegment(Surface surface) {
    SegmentedPicker* picker = m_view->header()->picker();
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(int(surface)).center());
}

void InformationWorkbenchViewTest::pickerShowsTheChosenSurface_data() {
    QTest::addColumn<Surface>("surface");
    for (const Surface surface : allCases<Surface>())
        QTest::newRow(qPrintable(rawValue(surface))) << surface;
}

void InformationWorkbenchViewTest::pickerShowsTheChosenSurface() {
    QFETCH(Surface, surface);
    makeWindow(m_folder->path());
    // Assistive technology hears which surface is chosen, from the start on.
    SegmentedPicker* picker = m_view->header()->picker();
    QCOMPARE(picker->accessibleName(), u"信息工作台"_qs);
    QCOMPARE(picker->accessibleDescription(), rawValue(m_model->surface()));
    // Start elsewhere, so every row changes the surface.
    m_model->setSurface(surface == Surface::kept ? Surface::today : Surface::kept);
    clickSegment(surface);
    QCOMPARE(m_model->surface(), surface);
    QCOMPARE(picker->currentIndex(), int(surface));
    QCOMPARE(picker->accessibleDescription(), rawValue(surface));
    auto* shown = m_view->currentSurfaceView();
    QVERIFY(shown);
    QVERIFY2(shown->isVisible(), "the chosen surface is on screen");
}

void InformationWorkbenchViewTest::pickingTheShownSurfaceLeavesTheArchiveDay() {
    makeWindow(m_folder->path());
    m_model->setSurface(Surface::archive);
    m_model->setSelectedArchiveDay(u"2026-08-20"_qs);
    clickSegment(Surface::archive);
    QCOMPARE(m_model->surface(), Surface::archive);
    QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
}

void InformationWorkbenchViewTest::footerButtonsSwitchSurface_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<Surface>("surface");
    QTest::newRow("archive") << u"往期精选"_qs << Surface::archive;
    QTest::newRow("weekly") << u"周报精选"_qs << Surface::weekly;
    QTest::newRow("sources") << u"信源清单"_qs << Surface::sources;
}

void InformationWorkbenchViewTest::footerButtonsSwitchSurface() {
    QFETCH(QString, title);
    QFETCH(Surface, surface);
    makeWindow(m_folder->path());
    // Pressed while an archive day is open: the day is left, also when the surface is already shown.
    for (const Surface before : {Surface::today, surface}) {
        m_model->setSurface(before);
        m_model->setSelectedArchiveDay(u"2026-08-20"_qs);
        click(m_view->siteFooter()->control(title));
        QCOMPARE(m_model->surface(), surface);
        QCOMPARE(m_model->selectedArchiveDay(), std::nullopt);
    }
    QVERIFY(m_links->opened.isEmpty());
}

void InformationWorkbenchViewTest::footerLinksOpenSitePages_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::newRow("method") << u"编辑方法"_qs << u"/method"_qs;
    QTest::newRow("about") << u"关于"_qs << u"/about"_qs;
    QTest::newRow("status") << u"管线状态"_qs << u"/status"_qs;
    QTest::newRow("feed") << u"RSS"_qs << u"/feed.xml"_qs;
}

void InformationWorkbenchViewTest::footerLinksOpenSitePages() {
    QFETCH(QString, title);
    QFETCH(QString, path);
    makeWindow(m_folder->path());
    const Surface before = m_model->surface();
    click(m_view->siteFooter()->control(title));
    QCOMPARE(m_links->opened.size(), 1);
    QUrl expected = m_server->origin();
    expected.setPath(path);
    QCOMPARE(m_links->opened.first(), expected);
    QCOMPARE(m_model->surface(), before);
}

void InformationWorkbenchViewTest::toastUndoRestoresTheWorkspaceOnDisk() {
    makeWindow(m_folder->path());
    ReceiptToast* toast = m_view->receiptToast();
    QVERIFY(!toast->isPresented());
    const InformationSignal signal = m_model->signals().first();
    m_model->toggleKeep(signal);
    QVERIFY(m_model->isKept(signal));
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), *m_model->receipt());
    QVERIFY(toast->undoButton()->isVisible());
    QVERIFY(QFile::exists(workspacePath()));

    click(toast->undoButton());
    QVERIFY(!m_model->isKept(signal));
    QCOMPARE(m_model->receipt(), std::optional<QString>(u"已撤销上一步操作。"_qs));
    QVERIFY(!m_model->canUndo());
    // The toast stays with the new receipt, now without the undo button.
    QVERIFY(toast->isPresented());
    QCOMPARE(toast->text(), u"已撤销上一步操作。"_qs);
    QVERIFY(!toast->undoButton()->isVisible());
    QVERIFY(toast->closeButton()->isVisible());
    // What was undone is undone on disk too.
    QFile file(workspacePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object().value(u"saved"_qs).toObject();
    QVERIFY(!saved.contains(signal.id));
}

void InformationWorkbenchViewTest::toastCloseGivesUpTheUndo() {
    makeWindow(m_folder->path());
    ReceiptToast* toast = m_view->receiptToast();
    const InformationSignal signal = m_model->signals().first();
    m_model->toggleKeep(signal);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->closeButton()->accessibleName(), u"关闭回执"_qs);
    click(toast->closeButton());
    QCOMPARE(m_model->receipt(), std::nullopt);
    QVERIFY(!m_model->canUndo());
    QVERIFY(m_model->isKept(signal));
    QVERIFY(!toast->isPresented());
    QTRY_VERIFY(!toast->isVisible());
}

void InformationWorkbenchViewTest::failedUndoShowsTheAlertAndKeepsTheStep() {
    makeWindow(m_folder->path());
    ReceiptToast* toast = m_view->receiptToast();
    const InformationSignal signal = m_model->signals().first();
    m_model->toggleKeep(signal);
    QTRY_VERIFY(toast->isVisible());
    // A folder where the file should be makes the next save fail.
    QVERIFY(QFile::remove(workspacePath()));
    QVERIFY(QDir(m_folder->path()).mkdir(u"workspace-v1.json"_qs));

    click(toast->undoButton());
    QVERIFY(m_model->isKept(signal));
    QVERIFY(m_model->canUndo());
    QCOMPARE(m_model->receipt(), std::nullopt);
    QTRY_VERIFY(!toast->isVisible());
    WorkbenchAlert* alert = m_view->errorAlert();
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->title(), u"Zandrivel 没有改动原数据"_qs);
    QVERIFY(alert->message().startsWith(u"没有保存这次操作："_qs));
}

void InformationWorkbenchViewTest::startupFailureAlertIsDismissedByItsButton() {
    const QByteArray unreadable = "{ not a workspace";
    {
        QFile file(workspacePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unreadable);
    }
    makeWindow(m_folder->path());
    QVERIFY(m_model->errorMessage());
    WorkbenchAlert* alert = m_view->errorAlert();
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->title(), u"Zandrivel 没有改动原数据"_qs);
    QCOMPARE(alert->message(), *m_model->errorMessage());
    // The decoder's reason in Chinese, after the file it could not read.
    QCOMPARE(alert->message(), u"已有信息没有被覆盖：文件“"_qs + QDir::toNativeSeparators(workspacePath()) +
                                   u"”的内容无法识别：从第 2 个字节起无法解析"_qs);
    // Over the window, in the window's own look, wide enough for a sentence on a line.
    QCOMPARE(alert->parentWidget(), m_view.get());
    QCOMPARE(alert->geometry(), m_view->rect());
    QVERIFY(alert->card()->width() >= 440);
    QVERIFY(alert->card()->geometry().bottom() < m_view->height());

    QCOMPARE(alert->button()->text(), u"知道了"_qs);
    const QString artifacts = QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR);
    QVERIFY(QDir().mkpath(artifacts));
    QVERIFY(m_view->grab().save(artifacts + u"/alert-startup-failure.png"_qs));
    const QPalette light = m_view->palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    dark.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    dark.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    m_view->setPalette(dark);
    QVERIFY(m_view->grab().save(artifacts + u"/alert-startup-failure-dark.png"_qs));
    m_view->setPalette(light);
    // The veil keeps the window's controls out of reach.
    QCOMPARE(m_view->childAt(m_view->header()->geometry().center()), alert);
    click(alert->button());
    QCOMPARE(m_model->errorMessage(), std::nullopt);
    QTRY_VERIFY(!alert->isVisible());
    QFile file(workspacePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), unreadable);
}

void InformationWorkbenchViewTest::startupFailureAlertWaitsForTheWindow() {
    // A folder whose name looks like markup: the alert shows the message as written.
    const QString folder = m_folder->filePath(u"<b>资料</b>"_qs);
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(folder + u"/workspace-v1.json"_qs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[]");
    }
    InformationModelEnvironment environment;
    environment.applicationFolder = folder;
    environment.siteOrigin = m_server->origin();
    m_model = std::make_unique<InformationModel>(environment);
    QVERIFY(m_model->errorMessage());
    m_view = std::make_unique<InformationWorkbenchView>(*m_model);
    QVERIFY(!m_view->errorAlert() || !m_view->errorAlert()->isVisible());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->errorAlert());
    QTRY_VERIFY(m_view->errorAlert()->isVisible());
    QCOMPARE(m_view->errorAlert()->message(), *m_model->errorMessage());
    QVERIFY(m_model->errorMessage()->contains(u"<b>资料</b>"_qs));
    // Escape dismisses it too.
    QTest::keyClick(m_view->errorAlert()->button(), Qt::Key_Escape);
    QCOMPARE(m_model->errorMessage(), std::nullopt);
    QVERIFY(!m_view->errorAlert()->isVisible());
}

void InformationWorkbenchViewTest::updateBannerOffersTheDownloadAndDismisses() {
    m_server->setRoute(u"/information-app-version.json"_qs,
                       LoopbackHttpServer::answer(200, updateNotice(u"99.4.0"_qs, {})));
    makeWindow(m_folder->path());
    UpdateBanner* banner = m_view->updateBanner();
    QTRY_VERIFY(m_model->availableUpdate());
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), u"新版本 99.4.0 已发布"_qs);
    QCOMPARE(banner->downloadButton()->accessibleName(), u"获取 Zandrivel Information 新版本 99.4.0"_qs);

    click(banner->downloadButton());
    QCOMPARE(m_links->opened, QList<QUrl>{m_model->availableUpdate()->downloadURL()});

    // Under the header: its divider, the banner and the banner's divider, then the surface.
    const auto surfaceTop = [this] {
        return m_view->currentSurfaceView()->mapTo(m_view.get(), QPoint()).y();
    };
    const int headerBottom = m_view->header()->geometry().bottom() + 1;
    QCOMPARE(surfaceTop(), headerBottom + 1 + 38 + 1);

    QCOMPARE(banner->dismissButton()->accessibleName(), u"关闭更新提示"_qs);
    click(banner->dismissButton());
    QCOMPARE(m_model->availableUpdate(), std::nullopt);
    // The divider folds away with the banner, not before it.
    QVERIFY(banner->isVisible());
    QVERIFY(m_view->updateBannerDivider()->isVisible());
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY(!m_view->updateBannerDivider()->isVisible());
    // The banner's divider went with it; the surface moved up to the header's divider.
    QTRY_COMPARE(surfaceTop(), headerBottom + 1);
}

void InformationWorkbenchViewTest::updateProbeRunsOnceWhenFirstShown() {
    m_server->setRoute(u"/information-app-version.json"_qs, LoopbackHttpServer::answer(404, {}));
    makeWindow(m_folder->path());
    QTRY_COMPARE(m_server->requestCount(u"/information-app-version.json"_qs), 1);
    m_view->hide();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTest::qWait(100);
    QCOMPARE(m_server->requestCount(u"/information-app-version.json"_qs), 1);
    QVERIFY(!m_view->updateBanner()->isVisible());
}

void InformationWorkbenchViewTest::siteIsTheModelsNotTheBuilds() {
    const QString buildHost = InformationPackSync::siteOrigin().host();
    m_server->setRoute(u"/information-app-version.json"_qs,
                       LoopbackHttpServer::answer(200, updateNotice(u"99.4.0"_qs, {}, buildHost)));
    makeWindow(m_folder->path());
    QSignalSpy probed(m_model.get(), &InformationModel::updateProbeFinished);

    QCOMPARE(m_view->header()->syncButton()->toolTip(),
             u"从 "_qs + LoopbackHttpServer::host() + u" 拉取最新精选内容"_qs);
    click(m_view->siteFooter()->control(u"编辑方法"_qs));
    QCOMPARE(m_links->opened, QList<QUrl>{QUrl(m_server->origin().toString() + u"/method"_qs)});
    // A download on the build's site is not on the site this model reads from.
    QTRY_COMPARE(probed.count(), 1);
    QCOMPARE(m_model->availableUpdate(), std::nullopt);
    QVERIFY(!m_view->updateBanner()->isVisible());
}

void InformationWorkbenchViewTest::syncButtonIsBusyDuringASync() {
    LoopbackHttpServer::Route slow = LoopbackHttpServer::answer(503, {});
    slow.delay = 300ms;
    m_server->setRoute(u"/information-pack.json"_qs, slow);
    makeWindow(m_folder->path());
    WorkbenchHeader* header = m_view->header();
    StyledButton* sync = header->syncButton();
    QCOMPARE(sync->text(), u"同步站点"_qs);
    QCOMPARE(sync->toolTip(), u"从 "_qs + LoopbackHttpServer::host() + u" 拉取最新精选内容"_qs);
    QVERIFY(!header->statusPill()->isShowing());

    click(sync);
    QVERIFY(m_model->isSyncingPack());
    QCOMPARE(sync->text(), u"同步中"_qs);
    QCOMPARE(sync->symbol(), u"arrow.triangle.2.circlepath"_qs);
    QVERIFY(!sync->isEnabled());
    QTRY_VERIFY(sync->symbolRotation() > 0);
    // A second press while it runs starts nothing.
    QTest::mouseClick(sync, Qt::LeftButton);

    QTRY_VERIFY(!m_model->isSyncingPack());
    QCOMPARE(m_server->requestCount(u"/information-pack.json"_qs), 1);
    QCOMPARE(sync->text(), u"同步站点"_qs);
    QCOMPARE(sync->symbol(), u"arrow.down.circle"_qs);
    QTRY_COMPARE(sync->symbolRotation(), 0.0);
    QVERIFY(sync->isEnabled());
    QVERIFY(header->statusPill()->isShowing());
    QCOMPARE(header->statusPill()->text(), u"同步失败，继续使用当前内容"_qs);
    // The pill hangs at the header's bottom edge, clear of the picker above it.
    const QRect pill = header->statusPill()->geometry();
    const QRect picker = header->picker()->geometry();
    QCOMPARE(pill.bottom(), header->height() - 1);
    QVERIFY2(pill.top() - (picker.bottom() + 1) >= 4,
             qPrintable(u"pill at %1, picker ends at %2"_qs.arg(pill.top()).arg(picker.bottom())));
}

void InformationWorkbenchViewTest::addButtonOpensTheSheet() {
    makeWindow(m_folder->path());
    QVERIFY(!m_view->isAddSourcePresented());
    click(m_view->header()->addButton());
    QVERIFY(m_view->isAddSourcePresented());
    QDialog* sheet = m_view->findChild<QDialog*>();
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
    QVERIFY(sheet->grab().save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR "/sheet-add-source.png")));
    sheet->reject();
    QTRY_VERIFY(!m_view->isAddSourcePresented());
}

QTEST_MAIN(InformationWorkbenchViewTest)
#include "InformationWorkbenchViewTest.moc"
