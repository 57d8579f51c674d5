#pragma once

#include "model/InformationModelStartUp.h"
#include "platform/FontConfigurationLoad.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

class InformationModel;
class QWidget;

// The application: one window without the system's title bar, whose content is the workbench, and the
// one state model, created the first time the window's content is built and kept until the process ends.
class ZandrivelInformationApp : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultWidth = 1120;
    static constexpr int defaultHeight = 780;

    // The default size within a screen's available area: 1120 x 780 where that fits, less where it does
    // not, never below the workbench's minimum (820 x 640).
    static QSize defaultSize(const QRect& available);

    // The model's start-up reads the live folder when the model is made.
    explicit ZandrivelInformationApp(QObject* parent = nullptr);
    // The model takes reads already under way, and fonts are matched once the configuration is read.
    ZandrivelInformationApp(InformationModelStartUp modelStartUp, FontConfigurationLoad fonts,
                            QObject* parent = nullptr);
    ~ZandrivelInformationApp() override;

    // The process: starts the reads, then the toolkit, shows the window and runs until the application
    // quits, then ends the process without waiting for the toolkit's threads. `beforeShow` is handed the
    // application right before its window is first shown.
    [[noreturn]] static void run(int& argc, char* argv[],
                                 const std::function<void(ZandrivelInformationApp&)>& beforeShow = {});

    InformationModel& model();
    // The window, built on first use; the application offers no way to open another one.
    QWidget& window();

private:
    std::optional<InformationModelStartUp> m_modelStartUp;
    FontConfigurationLoad m_fonts;
    std::unique_ptr<InformationModel> m_model;
    std::unique_ptr<QWidget> m_window;
};
