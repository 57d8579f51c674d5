#include "application/ZandrivelInformationApp.h"

#include "model/InformationModel.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackDocuments.h"
#include "widgets/StatusPill.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/ReceiptToast.h"
#include "workbench/UpdateBanner.h"
#include "workbench/WindowControls.h"
#include "workbench/WorkbenchHeader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

// The application's one window, started as the user starts it (on a temporary home folder), and the
// pictures of it that a reviewer looks at: default size, smallest size, dark appearance, and with the
// banner, the sync status and the receipt toast all showing.
class ZandrivelInformationAppTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oneFramelessWindowWithTheWorkbench();
    void modelTakesTheStartUpReadsItIsGiven();
    void desktopKnowsTheWindow();
    void defaultSizeFitsTheScreen_data();
    void defaultSizeFitsTheScreen();
    void windowKeepsItsMinimumSize();
    void headerMovesAndMaximisesTheWindow();
    void draggingAMaximisedHeaderRestoresItUnderThePointer();
    void windowControlsMinimiseMaximiseAndClose();
    void controlWClosesTheWindow();
    void edgesResizeTheWindow_data();
    void edgesResizeTheWindow();
    void rendersAtDefaultAndMinimumSize();
    void rendersInDarkAppearance();
    void rendersWithBannerStatusAndReceipt();
    // Last: it ends the application's event loop.
    void controlQQuits();

private:
    QWidget& shownWindow();
    static QPalette darkPalette();
    static void save(QWidget& widget, const QString& name);

    QTemporaryDir m_home;
    std::unique_ptr<ZandrivelInformationApp> m_app;
};

void ZandrivelInformationAppTest::initTestCase() {
    QVERIFY(m_home.isValid());
    // The live application folder lies under the XDG data home; keep the user's own out of reach.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    m_app = std::make_unique<ZandrivelInformationApp>();
    QVERIFY(QDir().mkpath(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR)));
}

void ZandrivelInformationAppTest::oneFramelessWindowWithTheWorkbench() {
    QWidget& window = m_app->window();
    QCOMPARE(&m_app->window(), &window);
    QCOMPARE(window.windowTitle(), u"Zandrivel Information"_qs);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.size(), ZandrivelInformationApp::defaultSize(available));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(ZANDRIVEL_APP_VERSION));

    // The model is made once, with the window's content, and the workbench holds that one.
    InformationModel& model = m_app->model();
    QCOMPARE(&m_app->model(), &model);
    const QList<InformationWorkbenchView*> workbenches = window.findChildren<InformationWorkbenchView*>();
    QCOMPARE(workbenches.size(), 1);
    QCOMPARE(&workbenches.first()->model(), &model);
    QCOMPARE(model.surface(), InformationModel::Surface::today);
    // Nothing offers to open another window: no menu and no New shortcut.
    QVERIFY(window.findChildren<QMenuBar*>().isEmpty());
    for (const QAction* action : window.findChildren<QAction*>())
        QVERIFY(!action->shortcuts().contains(QKeySequence(QKeySequence::New)));
}

// The application starts the model's reads before the toolkit; the model then takes those, not a second
// read of the live folder.
void ZandrivelInformationAppTest::modelTakesTheStartUpReadsItIsGiven() {
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QFile pack(elsewhere.filePath(QStringLiteral("information-pack.json")));
    QVERIFY(pack.open(QIODevice::WriteOnly));
    pack.write(
        PackDocuments::pack(QStringLiteral("2026-09-01T00:00:00.000Z"),
                            {PackDocuments::spec(QStringLiteral("early"), QStringLiteral("thread:early"))}));
    pack.close();
    InformationModelEnvironment environment = InformationModelEnvironment::live();
    environment.applicationFolder = elsewhere.path();

    ZandrivelInformationApp information(InformationModelStartUp::begin(environment),
                                        FontConfigurationLoad::begin());

    QCOMPARE(information.model().signals().size(), 1);
    QCOMPARE(information.model().signals().first().id, QStringLiteral("early"));
    QCOMPARE(information.model().packAsOf(), QStringLiteral("2026-09-01T00:00:00.000Z"));
    QCOMPARE(information.model().errorMessage(), std::nullopt);
}

// The installed entry, the window's class and its application id name one application, with the mark.
void ZandrivelInformationAppTest::desktopKnowsTheWindow() {
    QWidget& window = m_app->window();
    QCOMPARE(QGuiApplication::desktopFileName(), u"zandrivel-information"_qs);
    // X11's window class comes from the application's name.
    QCOMPARE(QCoreApplication::applicationName(), QGuiApplication::desktopFileName());
    QFile entry(QStringLiteral(ZANDRIVEL_DESKTOP_ENTRY));
    QCOMPARE(QFileInfo(entry).completeBaseName(), QGuiApplication::desktopFileName());
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    QVERIFY(lines.contains(u"Name=Zandrivel Information"_qs));
    QVERIFY(lines.contains(u"Icon="_qs + QGuiApplication::desktopFileName()));
    QVERIFY(lines.contains(u"StartupWMClass="_qs + QGuiApplication::desktopFileName()));
    QVERIFY(
        lines.contains(u"Exec="_qs + QFileInfo(QStringLiteral(ZANDRIVEL_DESKTOP_ENTRY)).completeBaseName()));

    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32, 48, 256})
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    // The mark's red tile, in the middle of the largest picture.
    const QImage mark = icon.pixmap(256).toImage();
    QVERIFY(mark.pixelColor(128, 40).red() > 150 && mark.pixelColor(128, 40).green() < 140);
    QVERIFY(QImage(mark).save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) + u"/window-icon.png"_qs));
}

void ZandrivelInformationAppTest::defaultSizeFitsTheScreen_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::newRow("large screen") << QSize(1920, 1050) << QSize(1120, 780);
    // 1400 x 1000 device pixels at a scale of 1.5, less a panel.
    QTest::newRow("scaled small screen") << QSize(933, 640) << QSize(933, 640);
    QTest::newRow("tall narrow screen") << QSize(1000, 1900) << QSize(1000, 780);
    QTest::newRow("smaller than the minimum") << QSize(800, 600) << QSize(820, 640);
}

void ZandrivelInformationAppTest::defaultSizeFitsTheScreen() {
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QCOMPARE(ZandrivelInformationApp::defaultSize(QRect(QPoint(0, 32), available)), size);
}

void ZandrivelInformationAppTest::windowKeepsItsMinimumSize() {
    QWidget& window = m_app->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 400);
    QTRY_COMPARE(window.size(), QSize(820, 640));
    window.resize(1120, 780);
    QTRY_COMPARE(window.size(), QSize(1120, 780));
}

void ZandrivelInformationAppTest::headerMovesAndMaximisesTheWindow() {
    QWidget& window = m_app->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1120, 780);
    QTRY_COMPARE(window.size(), QSize(1120, 780));
    QWindow* handle = window.windowHandle();
    // An empty stretch of the header, below the picker's and the buttons' reach.
    const QPoint grip(400, 62);
    QVERIFY(qobject_cast<WorkbenchHeader*>(window.childAt(grip)));

    const QPoint before = window.pos();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(120, 40));
    QTRY_COMPARE(window.pos(), before + QPoint(120, 40));
    QTRY_COMPARE(handle->position(), before + QPoint(120, 40));
    // The window has moved under the pointer, which stays where it was let go.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
    QCOMPARE(window.pos(), before + QPoint(120, 40));
    QCOMPARE(window.size(), QSize(1120, 780));

    QTest::mouseDClick(handle, Qt::LeftButton, {}, grip);
    QTRY_VERIFY(window.isMaximized());
    QTest::mouseDClick(handle, Qt::LeftButton, {}, grip);
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(1120, 780));
}

// Under a window manager a maximised window would stay put; desktops restore it under the pointer.
void ZandrivelInformationAppTest::draggingAMaximisedHeaderRestoresItUnderThePointer() {
    QWidget& window = shownWindow();
    window.setGeometry(QRect(QPoint(100, 80), QSize(1120, 780)));
    QTRY_COMPARE(window.geometry(), QRect(QPoint(100, 80), QSize(1120, 780)));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_VERIFY(window.width() != 1120 || window.height() != 780);
    QWindow* handle = window.windowHandle();
    const WorkbenchHeader* header = window.findChild<WorkbenchHeader*>();
    const QPoint grip(header->width() * 3 / 4, 62);
    QCOMPARE(window.childAt(grip), header);
    const QPoint pressed = window.mapToGlobal(grip);

    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(30, 20));
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(1120, 780));
    // The pointer holds the header at the same share of its width, at the same height.
    const QPoint pointer = pressed + QPoint(30, 20);
    QTRY_COMPARE(window.mapFromGlobal(pointer), QPoint(1120 * 3 / 4, 62));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, window.mapFromGlobal(pointer));
}

void ZandrivelInformationAppTest::windowControlsMinimiseMaximiseAndClose() {
    QWidget& window = shownWindow();
    WindowControls* controls = window.findChild<WindowControls*>();
    QVERIFY(controls);
    // At the end of the header, in reach of the pointer, named for a screen reader.
    const WorkbenchHeader* header = window.findChild<WorkbenchHeader*>();
    QCOMPARE(controls->parentWidget(), header);
    const QRect place(controls->mapTo(&window, QPoint()), controls->size());
    QVERIFY(place.right() < window.width() && place.right() > window.width() - 60);
    QCOMPARE(controls->minimizeButton()->accessibleName(), u"最小化"_qs);
    QCOMPARE(controls->maximizeButton()->accessibleName(), u"最大化"_qs);
    QCOMPARE(controls->closeButton()->accessibleName(), u"关闭"_qs);

    QTest::mouseClick(controls->maximizeButton(), Qt::LeftButton);
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(controls->maximizeButton()->accessibleName(), u"还原"_qs);
    QTest::mouseClick(controls->maximizeButton(), Qt::LeftButton);
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(controls->maximizeButton()->accessibleName(), u"最大化"_qs);

    QTest::mouseClick(controls->minimizeButton(), Qt::LeftButton);
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());

    QTest::mouseClick(controls->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
}

void ZandrivelInformationAppTest::controlWClosesTheWindow() {
    QWidget& window = shownWindow();
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window.isVisible());
}

void ZandrivelInformationAppTest::controlQQuits() {
    QWidget& window = shownWindow();
    QEventLoop running;
    QTimer::singleShot(0, &window, [&window] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); });
    // Guards against a shortcut that does nothing.
    QTimer::singleShot(5000, &running, [&running] { running.exit(1); });
    QCOMPARE(running.exec(), 0);
    QVERIFY(!window.isVisible());
}

QWidget& ZandrivelInformationAppTest::shownWindow() {
    QWidget& window = m_app->window();
    window.showNormal();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the window did not become active");
    return window;
}

void ZandrivelInformationAppTest::edgesResizeTheWindow_data() {
    QTest::addColumn<Qt::Edges>("edges");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("shift");
    QTest::newRow("bottom right corner")
        << Qt::Edges(Qt::RightEdge | Qt::BottomEdge) << QPoint(60, 40) << QSize(1180, 820) << QPoint(0, 0);
    QTest::newRow("top edge, upward")
        << Qt::Edges(Qt::TopEdge) << QPoint(0, -30) << QSize(1120, 810) << QPoint(0, -30);
    // The right edge stays where it was; the left one stops at the smallest width.
    QTest::newRow("left edge, past the minimum")
        << Qt::Edges(Qt::LeftEdge) << QPoint(500, 0) << QSize(820, 780) << QPoint(300, 0);
    QTest::newRow("bottom edge, past the minimum")
        << Qt::Edges(Qt::BottomEdge) << QPoint(0, -400) << QSize(1120, 640) << QPoint(0, 0);
}

void ZandrivelInformationAppTest::edgesResizeTheWindow() {
    QFETCH(Qt::Edges, edges);
    QFETCH(QPoint, travel);
    QFETCH(QSize, size);
    QFETCH(QPoint, shift);
    QWidget& window = m_app->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(QRect(QPoint(200, 200), QSize(1120, 780)));
    QTRY_COMPARE(window.geometry(), QRect(QPoint(200, 200), QSize(1120, 780)));
    // A press two units inside the dragged edges, halfway along the others.
    const int x = edges & Qt::LeftEdge ? 2 : edges & Qt::RightEdge ? window.width() - 3 : window.width() / 2;
    const int y = edges & Qt::TopEdge      ? 2
                  : edges & Qt::BottomEdge ? window.height() - 3
                                           : window.height() / 2;
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(handle, QPoint(x, y) + travel);
    QTRY_COMPARE(window.size(), size);
    QCOMPARE(window.pos(), QPoint(200, 200) + shift);
    QTRY_COMPARE(handle->position(), QPoint(200, 200) + shift);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(x, y) + travel - shift);
    QCOMPARE(window.geometry(), QRect(QPoint(200, 200) + shift, size));
    window.resize(1120, 780);
}

void ZandrivelInformationAppTest::rendersAtDefaultAndMinimumSize() {
    QWidget& window = m_app->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1120, 780);
    QTRY_COMPARE(window.size(), QSize(1120, 780));
    save(window, u"window-default.png"_qs);
    window.resize(820, 640);
    QTRY_COMPARE(window.size(), QSize(820, 640));
    save(window, u"window-minimum.png"_qs);
    window.resize(1120, 780);
}

void ZandrivelInformationAppTest::rendersInDarkAppearance() {
    QWidget& window = m_app->window();
    const QPalette light = window.palette();
    window.setPalette(darkPalette());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The workbench's canvas follows the window's appearance.
    const InformationWorkbenchView* workbench = window.findChild<InformationWorkbenchView*>();
    QCOMPARE(workbench->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    const QImage picture = window.grab().toImage();
    const QPoint canvas(8, workbench->header()->height() + 24);
    QCOMPARE(picture.pixelColor(canvas * picture.devicePixelRatio()).rgb(),
             darkPalette().color(QPalette::Window).rgb());
    save(window, u"window-dark.png"_qs);
    window.setPalette(light);
}

void ZandrivelInformationAppTest::rendersWithBannerStatusAndReceipt() {
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    const QJsonObject notice{
        {u"schemaVersion"_qs, u"zandrivel-information-app-version-v1"_qs},
        {u"version"_qs, u"99.0.0"_qs},
        {u"build"_qs, u"990"_qs},
        {u"downloadUrl"_qs, u"https://"_qs + LoopbackHttpServer::host() + u"/download/zandrivel.zip"_qs},
        {u"sha256"_qs, QString(64, u'b')},
        {u"notes"_qs,
         QJsonObject{{u"zh"_qs, u"新版本修复了同步后偶尔需要重启才能看到新内容的问题，并加快了启动。"_qs}}},
    };
    server.setRoute(u"/information-app-version.json"_qs,
                    LoopbackHttpServer::answer(200, QJsonDocument(notice).toJson()));
    QTemporaryDir folder;
    InformationModelEnvironment environment;
    environment.applicationFolder = folder.path();
    environment.siteOrigin = server.origin();
    InformationModel model(environment);
    InformationWorkbenchView view(model);
    view.resize(1120, 780);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.updateBanner()->isVisible());

    model.refreshPackFromSite();
    QTRY_VERIFY(view.header()->statusPill()->isShowing());
    model.toggleKeep(model.signals().first());
    QTRY_VERIFY(view.receiptToast()->isVisible());
    // Let the fades and the toast's slide finish before the picture is taken.
    QTest::qWait(400);
    save(view, u"window-banner-status-receipt.png"_qs);

    view.setPalette(darkPalette());
    QTest::qWait(50);
    save(view, u"window-banner-status-receipt-dark.png"_qs);
}

QPalette ZandrivelInformationAppTest::darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    palette.setColor(QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2e));
    palette.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
    palette.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Highlight, QColor(0x3a, 0x82, 0xf7));
    return palette;
}

void ZandrivelInformationAppTest::save(QWidget& widget, const QString& name) {
    const QImage picture = widget.grab().toImage();
    QCOMPARE(picture.size(), widget.size() * widget.devicePixelRatio());
    QVERIFY(picture.save(QStringLiteral(ZANDRIVEL_TEST_ARTIFACTS_DIR) + u'/' + name));
}

QTEST_MAIN(ZandrivelInformationAppTest)
#include "ZandrivelInformationAppTest.moc"
