// Process start to the first painted window: the application (with a stored full-size pack and a large
// workspace) against, in the same run, a reference window of the same size that paints the same texts in
// the same faces, sizes and weights as the application's first frame, and a bare Qt window that paints
// nothing. Each start is a fresh child process of this program; the child reports once its window has
// painted, with its resident memory then, and closes its window, so the time from the report to the
// child's end is how long the process lingers after its window closes. Runs on the X11 platform (under
// the display in DISPLAY, or an Xvfb of its own) and on the offscreen one.
//
//   WindowStartBench [rounds]

#include "application/ZandrivelInformationApp.h"
#include "model/InformationModel.h"
#include "support/FullSizePack.h"
#include "support/StoredHome.h"
#include "window/FirstFrameTexts.h"
#include "window/ReferenceWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr char paintedLine[] = "painted";

// What the kernel counts as the process's resident memory, in KiB.
qint64 residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Tells the parent, once, that the window's first paint is done: the zero timer runs after the whole
// widget tree has painted and the backing store was flushed. It watches every widget, since a window
// covered by an opaque child gets no paint event of its own. Then the window closes as the user closes
// it, and the process ends on its own road.
class FirstPaintReporter : public QObject {
public:
    // What follows the report's resident memory: for the application, how many signals it shows and
    // whether the workspace loaded, so the parent knows the start it timed was the full one.
    FirstPaintReporter(std::function<QByteArray()> details, std::function<QWidget*()> window)
        : m_details(std::move(details)), m_window(std::move(window)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_reported && watched->isWidgetType()) {
            m_reported = true;
            QTimer::singleShot(0, [this] {
                const QByteArray details = m_details();
                std::fputs(paintedLine, stdout);
                std::fputs((' ' + QByteArray::number(residentKiB()) + details).constData(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
                m_window()->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QByteArray()> m_details;
    std::function<QWidget*()> m_window;
    bool m_reported = false;
};

int runChild(int argc, char* argv[], const QString& mode, const QString& textsPath) {
    if (mode == u"app" || mode == u"record") {
        // Started exactly as main starts it.
        std::unique_ptr<FirstPaintReporter> reporter;
        const bool recording = mode == u"record";
        ZandrivelInformationApp::run(
            argc, argv, [&reporter, recording, textsPath](ZandrivelInformationApp& information) {
                reporter = std::make_unique<FirstPaintReporter>(
                    [&information, recording, textsPath] {
                        if (recording && !FirstFrameTexts::record(information.window()).save(textsPath))
                            return QByteArray(" not-recorded");
                        const InformationModel& model = information.model();
                        return ' ' + QByteArray::number(model.signals().size()) +
                               (model.errorMessage() ? " workspace-failed" : " workspace-loaded");
                    },
                    [&information] { return &information.window(); });
                qApp->installEventFilter(reporter.get());
            });
    }
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (mode == u"reference") {
        window = std::make_unique<ReferenceWindow>(FirstFrameTexts::load(textsPath));
    } else {
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->resize(FirstFrameTexts::load(textsPath).windowSize);
    }
    FirstPaintReporter reporter([] { return QByteArray(); }, [&window] { return window.get(); });
    application.installEventFilter(&reporter);
    window->show();
    return application.exec();
}

bool prepareHome(const QTemporaryDir& home) {
    return StoredHome::prepare(home.filePath(QStringLiteral("Zandrivel/Information")));
}

struct Start {
    double milliseconds = -1; // to the report; negative: no report
    double closeToEnd = -1;   // from the report to the process's end
    qint64 residentKiB = -1;  // when the report was written
    QByteArray details;       // the rest of the report's line
};

// From starting the child to its report, and from the report to its end.
Start timeOneStart(const QString& mode, const QProcessEnvironment& environment, const QString& textsPath) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode, textsPath});
    Start start;
    QByteArray output;
    qint64 reportedAt = -1;
    while (child.waitForReadyRead(30000)) {
        output += child.readAll();
        if (output.contains('\n') && output.startsWith(paintedLine)) {
            reportedAt = clock.nsecsElapsed();
            start.milliseconds = double(reportedAt) / 1e6;
            const QByteArray rest = output.mid(qsizetype(sizeof paintedLine) - 1).trimmed();
            const qsizetype space = rest.indexOf(' ');
            start.residentKiB = rest.left(space < 0 ? rest.size() : space).toLongLong();
            start.details = space < 0 ? QByteArray() : rest.mid(space + 1).trimmed();
            break;
        }
    }
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    } else if (reportedAt >= 0) {
        start.closeToEnd = double(clock.nsecsElapsed() - reportedAt) / 1e6;
    }
    return start;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An X server of our own when none is given: the first free display from :90 on.
class OwnXServer {
public:
    ~OwnXServer() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(3000);
        }
    }

    QString start() {
        for (int number = 90; number < 100; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            const QString display = QStringLiteral(":%1").arg(number);
            m_server.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                    QStringLiteral("1920x1200x24"),
                                                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_server.waitForStarted(3000))
                return {};
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            for (int wait = 0; wait < 100 && !QFile::exists(socket); ++wait)
                QThread::msleep(50);
            return QFile::exists(socket) ? display : QString();
        }
        return {};
    }

private:
    QProcess m_server;
};

struct Figures {
    QList<double> startMilliseconds;
    QList<double> closeToEnd;
    QList<double> residentKiB;
};

bool measurePlatform(QTextStream& out, const QString& platform, QProcessEnvironment environment,
                     const QString& textsPath, int rounds) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // The reference paints what the application's first frame paints on this platform.
    const Start recorded = timeOneStart(QStringLiteral("record"), environment, textsPath);
    const FirstFrameTexts texts = FirstFrameTexts::load(textsPath);
    if (recorded.milliseconds < 0 || texts.runs.isEmpty()) {
        out << platform << ": the application's first frame could not be recorded\n";
        return false;
    }
    // One start of each first, so all find the libraries and files in the page cache; the application's
    // also shows that it took the stored pack and the workspace.
    timeOneStart(QStringLiteral("bare"), environment, textsPath);
    timeOneStart(QStringLiteral("reference"), environment, textsPath);
    const QByteArray expected =
        QByteArray::number(FullSizePack::snapshot().signals.size()) + " workspace-loaded";
    const Start first = timeOneStart(QStringLiteral("app"), environment, textsPath);
    if (first.details != expected) {
        out << "the application started without the stored pack or workspace: " << first.details << '\n';
        return false;
    }

    const QStringList modes{QStringLiteral("bare"), QStringLiteral("reference"), QStringLiteral("app")};
    QHash<QString, Figures> figures;
    for (int round = 0; round < rounds; ++round) {
        // Rotate which goes first, so none always runs on a warmer machine.
        for (qsizetype step = 0; step < modes.size(); ++step) {
            const QString& mode = modes[(step + round) % modes.size()];
            const Start start = timeOneStart(mode, environment, textsPath);
            if (start.milliseconds < 0) {
                out << "the " << mode << " window did not report its first paint\n";
                return false;
            }
            Figures& into = figures[mode];
            into.startMilliseconds.append(start.milliseconds);
            into.closeToEnd.append(start.closeToEnd);
            into.residentKiB.append(double(start.residentKiB));
        }
    }

    out << Qt::fixed;
    out << "\n"
        << platform << " platform, " << rounds << " starts each; the reference paints " << texts.runs.size()
        << " text runs in a " << texts.windowSize.width() << " x " << texts.windowSize.height()
        << " window\n";
    const auto line = [&out, &figures](const char* label, const QString& mode) {
        const Figures& of = figures[mode];
        out.setRealNumberPrecision(1);
        out << label << " median " << median(of.startMilliseconds) << " ms (min "
            << *std::min_element(of.startMilliseconds.begin(), of.startMilliseconds.end()) << "), resident "
            << median(of.residentKiB) / 1024 << " MB, closed to ended " << median(of.closeToEnd) << " ms\n";
    };
    line("bare window      ", modes[0]);
    line("reference window ", modes[1]);
    line("application      ", modes[2]);
    const double app = median(figures[modes[2]].startMilliseconds);
    const double reference = median(figures[modes[1]].startMilliseconds);
    const double bare = median(figures[modes[0]].startMilliseconds);
    const double aboveReference =
        (median(figures[modes[2]].residentKiB) - median(figures[modes[1]].residentKiB)) / 1024;
    out.setRealNumberPrecision(2);
    out << "application / reference " << app / reference << " (target at most 1.20), / bare " << app / bare
        << '\n';
    out.setRealNumberPrecision(1);
    out << "resident above the reference " << aboveReference << " MB (target at most 10)\n";
    return true;
}

int runParent(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home)) {
        out << "could not prepare the application folder\n";
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    const QString textsPath = home.filePath(QStringLiteral("first-frame-texts"));

    out << "stored pack " << FullSizePack::newerThanBuiltIn().size() << " bytes, "
        << FullSizePack::snapshot().signals.size() << " signals; workspace "
        << QFileInfo(home.filePath(QStringLiteral("Zandrivel/Information/workspace-v1.json"))).size()
        << " bytes\n";
    out.flush();

    OwnXServer ownServer;
    if (!environment.contains(QStringLiteral("DISPLAY"))) {
        const QString display = ownServer.start();
        if (display.isEmpty()) {
            out << "no X display and no Xvfb to start (scripts/setup.sh installs it)\n";
            return 1;
        }
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    const bool x11 = measurePlatform(out, QStringLiteral("xcb"), environment, textsPath, rounds);
    out.flush();
    const bool offscreen = measurePlatform(out, QStringLiteral("offscreen"), environment, textsPath, rounds);
    return x11 && offscreen ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return runParent(argc, argv);
}
