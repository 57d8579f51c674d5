#pragma once

#include <QObject>
#include <memory>

class InformationModel;
class QWidget;

// The application: one window without the system's title bar, whose content is the workbench, and the
// one state model, created the first time the window's content is built and kept until the process ends.
class ZandrivelInformationApp : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultWidth = 1120;
    static constexpr int defaultHeight = 780;

    explicit ZandrivelInformationApp(QObject* parent = nullptr);
    ~ZandrivelInformationApp() override;

    InformationModel& model();
    // The window, built on first use; the application offers no way to open another one.
    QWidget& window();

private:
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<QWidget> m_window;
};
