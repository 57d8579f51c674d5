#pragma once

#include "app/support/LinkCatcher.h"
#include "model/InformationModel.h"
#include "support/LoopbackHttpServer.h"
#include "workbench/InformationWorkbenchView.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// The window as a user meets it, over a temporary application folder and a loopback site (which answers
// the version probe with 404), with the browser replaced by a link catcher. A workspace given is stored
// in the folder before the model starts, as one saved on an earlier day.
class WorkbenchWindow {
public:
    explicit WorkbenchWindow(const std::optional<InformationWorkspace>& stored = std::nullopt);
    ~WorkbenchWindow();

    // Shows the window at its default size and waits until it is on screen; false also when the folder,
    // the site or the stored workspace could not be made.
    bool show();

    InformationModel& model() const { return *m_model; }
    InformationWorkbenchView& view() const { return *m_view; }
    LinkCatcher& links() { return m_links; }
    QString folder() const { return m_folder.path(); }
    QString workspacePath() const;
    // The workspace file's top-level object; empty when there is no readable file.
    QJsonObject workspaceOnDisk() const;

    // Types `text` into `widget` as a keyboard would: Latin letters as key presses, Chinese as an input
    // method's committed text.
    static void type(QWidget* widget, const QString& text);

private:
    QTemporaryDir m_folder;
    LoopbackHttpServer m_server;
    LinkCatcher m_links;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<InformationWorkbenchView> m_view;
    bool m_ready = false;
};
