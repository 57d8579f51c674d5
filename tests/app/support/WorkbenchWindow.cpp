#include "app/support/WorkbenchWindow.h"

#include "storage/InformationWorkspaceRepository.h"

#include <QFile>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QTest>

WorkbenchWindow::WorkbenchWindow(const std::optional<InformationWorkspace>& stored)
    : m_links(QStringList{QStringLiteral("https"), QStringLiteral("http")}) {
    // The probe compares the notice with the running version, which the application sets at start.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANDRIVEL_APP_VERSION));
    m_ready = m_folder.isValid() && m_server.listen();
    if (stored)
        m_ready = m_ready && InformationWorkspaceRepository(workspacePath()).save(*stored).hasValue();
    InformationModelEnvironment environment;
    environment.applicationFolder = m_folder.path();
    environment.siteOrigin = m_server.origin();
    m_model = std::make_unique<InformationModel>(environment);
    m_view = std::make_unique<InformationWorkbenchView>(*m_model);
    m_view->resize(1120, 780);
}

WorkbenchWindow::~WorkbenchWindow() {
    m_view.reset();
    m_model.reset();
}

bool WorkbenchWindow::show() {
    if (!m_ready)
        return false;
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.get());
}

QString WorkbenchWindow::workspacePath() const {
    return m_folder.filePath(InformationWorkspaceRepository::fileName.toString());
}

QJsonObject WorkbenchWindow::workspaceOnDisk() const {
    QFile file(workspacePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void WorkbenchWindow::type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        if (character == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(character));
        QCoreApplication::sendEvent(widget, &commit);
    }
}
