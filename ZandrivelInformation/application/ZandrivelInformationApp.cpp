#include "application/ZandrivelInformationApp.h"

#include "model/InformationModel.h"
#include "platform/InformationTextStyle.h"
#include "widgets/BrandMark.h"
#include "widgets/CardOutline.h"
#include "workbench/InformationWorkbenchView.h"
#include "workbench/WindowEdgeResizer.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The default size, centred in the available area of the screen the window opens on.
void placeOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.isEmpty()) {
        window.resize(ZandrivelInformationApp::defaultWidth, ZandrivelInformationApp::defaultHeight);
        return;
    }
    QRect frame(QPoint(), ZandrivelInformationApp::defaultSize(available));
    frame.moveCenter(available.center());
    // A screen smaller than the minimum shows the window's top left corner, with its header.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    window.setGeometry(frame);
}

} // namespace

QSize ZandrivelInformationApp::defaultSize(const QRect& available) {
    const QSize minimum(820, 640);
    return QSize(defaultWidth, defaultHeight).boundedTo(available.size()).expandedTo(minimum);
}

ZandrivelInformationApp::ZandrivelInformationApp(QObject* parent) : QObject(parent) {
    QCoreApplication::setApplicationName(QStringLiteral("zandrivel-information"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANDRIVEL_APP_VERSION));
    // Names the installed desktop entry, so a launcher and a task switcher match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("zandrivel-information"));
}

ZandrivelInformationApp::ZandrivelInformationApp(InformationModelStartUp modelStartUp,
                                                 FontConfigurationLoad fonts, QObject* parent)
    : ZandrivelInformationApp(parent) {
    m_modelStartUp.emplace(std::move(modelStartUp));
    m_fonts = std::move(fonts);
}

void ZandrivelInformationApp::run(int& argc, char* argv[],
                                  const std::function<void(ZandrivelInformationApp&)>& beforeShow) {
    // Qt takes the first thread that asks for its thread data as its main thread; claim it first.
    QThread::currentThread();
    // Both only read files and need nothing of the toolkit, so they run while it starts. Fontconfig goes
    // first: it heads the longer of the two chains that end in the first picture.
    FontConfigurationLoad fonts = FontConfigurationLoad::begin();
    InformationModelStartUp modelStartUp =
        InformationModelStartUp::begin(InformationModelEnvironment::live());
    QApplication application(argc, argv);
    int code = 0;
    {
        ZandrivelInformationApp information(std::move(modelStartUp), std::move(fonts));
        if (beforeShow)
            beforeShow(information);
        information.window().show();
        code = application.exec();
    }
    // The window and the model are gone, so every save is written and its file closed, and every download
    // abandoned. What can still run is the toolkit's work on its own threads, chiefly the host name lookup
    // of an abandoned download: the resolver cannot be interrupted, and the toolkit's teardown waits for
    // it, for as long as the name server takes to answer. Nothing of ours is left, so the process ends here.
    std::fflush(nullptr);
    std::_Exit(code);
}

// The window goes first: its views hold the model.
ZandrivelInformationApp::~ZandrivelInformationApp() {
    m_window.reset();
    m_model.reset();
}

InformationModel& ZandrivelInformationApp::model() {
    if (!m_model) {
        InformationModelStartUp startUp =
            m_modelStartUp ? std::move(*m_modelStartUp)
                           : InformationModelStartUp::begin(InformationModelEnvironment::live());
        m_modelStartUp.reset();
        // This thread's fonts load while the start-up reads finish on their workers.
        m_fonts.wait();
        InformationTextStyle::loadFaces();
        m_model = std::make_unique<InformationModel>(std::move(startUp));
    }
    return *m_model;
}

QWidget& ZandrivelInformationApp::window() {
    if (m_window)
        return *m_window;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_window->setWindowTitle(QStringLiteral("Zandrivel Information"));
    m_window->setWindowIcon(BrandMark::icon());
    auto* column = new QVBoxLayout(m_window.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new InformationWorkbenchView(model(), m_window.get()));
    placeOnScreen(*m_window);
    // With the title bar gone, the window keeps the desktop's commands to close it and to quit, named by
    // their keys: not every platform theme binds the standard Close and Quit to them.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), m_window.get(), m_window.get(), &QWidget::close);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_window.get(), qApp, [] {
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
    quit->setContext(Qt::ApplicationShortcut);
    new WindowEdgeResizer(m_window.get());
    // Without the system's frame, a hairline keeps the window's edge visible on a busy desktop.
    CardOutline::apply(m_window.get(), 0, 0.35);
    return *m_window;
}
