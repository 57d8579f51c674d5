#include "ZandrivelInformationApp.h"

#include "CardOutline.h"
#include "InformationModel.h"
#include "InformationTextStyle.h"
#include "InformationWorkbenchView.h"
#include "WindowEdgeResizer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

ZandrivelInformationApp::ZandrivelInformationApp(QObject* parent) : QObject(parent) {
    QCoreApplication::setApplicationName(QStringLiteral("zandrivel-information"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANDRIVEL_APP_VERSION));
}

// The window goes first: its views hold the model.
ZandrivelInformationApp::~ZandrivelInformationApp() {
    m_window.reset();
    m_model.reset();
}

InformationModel& ZandrivelInformationApp::model() {
    if (!m_model) {
        // The font database reads the system's fonts while the model reads the pack and the workspace.
        std::unique_ptr<QThread> fontScan(
            QThread::create([] { QFontMetrics(InformationTextStyle::body()).height(); }));
        fontScan->start();
        m_model = std::make_unique<InformationModel>();
        fontScan->wait();
    }
    return *m_model;
}

QWidget& ZandrivelInformationApp::window() {
    if (m_window)
        return *m_window;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_window->setWindowTitle(QStringLiteral("Zandrivel Information"));
    auto* column = new QVBoxLayout(m_window.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new InformationWorkbenchView(model(), m_window.get()));
    m_window->resize(defaultWidth, defaultHeight);
    new WindowEdgeResizer(m_window.get());
    // Without the system's frame, a hairline keeps the window's edge visible on a busy desktop.
    CardOutline::apply(m_window.get(), 0, 0.35);
    return *m_window;
}
