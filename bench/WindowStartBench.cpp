// Process start to the first painted window: the application (with a stored full-size pack and a large
// workspace) against a bare Qt window of the same size, in the same run. Each start is a fresh child
// process of this program under the offscreen platform; the child reports once its window has painted.
//
//   WindowStartBench [rounds]

#include "application/ZandrivelInformationApp.h"
#include "model/InformationModel.h"
#include "records/InformationWorkspace.h"
#include "storage/InformationWorkspaceRepository.h"
#include "support/FullSizePack.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr char paintedLine[] = "painted";

// Tells the parent, once, that the window's first paint is done: the zero timer runs after the whole
// widget tree has painted and the backing store was flushed. It watches every widget, since a window
// covered by an opaque child gets no paint event of its own.
class FirstPaintReporter : public QObject {
public:
    // What follows the report's first word: for the application, how many signals it shows and whether
    // the workspace loaded, so the parent knows the start it timed was the full one.
    explicit FirstPaintReporter(std::function<QByteArray()> details) : m_details(std::move(details)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_reported && watched->isWidgetType()) {
            m_reported = true;
            QTimer::singleShot(0, [this] {
                std::fputs(paintedLine, stdout);
                std::fputs(m_details().constData(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QByteArray()> m_details;
    bool m_reported = false;
};

int runChild(int argc, char* argv[], const QString& mode) {
    if (mode == u"app") {
        // Started exactly as main starts it.
        std::unique_ptr<FirstPaintReporter> reporter;
        return ZandrivelInformationApp::run(argc, argv, [&reporter](ZandrivelInformationApp& information) {
            reporter = std::make_unique<FirstPaintReporter>([&information] {
                const InformationModel& model = information.model();
                return ' ' + QByteArray::number(model.signals().size()) +
                       (model.errorMessage() ? " workspace-failed" : " workspace-loaded");
            });
            qApp->installEventFilter(reporter.get());
        });
    }
    QApplication application(argc, argv);
    FirstPaintReporter reporter([] { return QByteArray(); });
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(ZandrivelInformationApp::defaultWidth, ZandrivelInformationApp::defaultHeight);
    application.installEventFilter(&reporter);
    window.show();
    return application.exec();
}

// The full-size pack, made newer than the built-in one so that start-up takes it.
QByteArray storedPack() {
    QByteArray pack = FullSizePack::bytes();
    const QByteArray asOf = "\"asOf\":\"" + FullSizePack::snapshot().asOf.toUtf8() + '"';
    const qsizetype at = pack.indexOf(asOf);
    if (at >= 0)
        pack.replace(at, asOf.size(), QByteArray("\"asOf\":\"2099-01-01T00:00:00Z\""));
    return pack;
}

// Every signal of the pack kept with a note, its thread followed, a thousand cards put away, three lanes
// reduced, the most items the user may hand in, and the most threads remembered as seen.
InformationWorkspace largeWorkspace() {
    InformationWorkspace workspace;
    const QDateTime savedAt = QDateTime::fromString(QStringLiteral("2026-08-20T08:00:00Z"), Qt::ISODate);
    const QString note =
        QStringLiteral("这条值得持续跟踪：先看下一次版本变化，再决定是否写进周报。").repeated(4);
    for (const InformationSignal& signal : FullSizePack::snapshot().signals) {
        workspace.saved.insert(signal.id, SavedInformation{savedAt, signal.why, note});
        workspace.following.append(signal.followTarget.id);
        workspace.seenTargets.append(signal.followTarget.id);
    }
    for (int index = 0; index < 1000; ++index)
        workspace.hidden.append(QStringLiteral("retired-%1@2026-08-01T00:00:00Z").arg(index));
    workspace.reducedLanes = {InformationLane::opportunity, InformationLane::workflow,
                              InformationLane::founderStory};
    for (int index = 0; index < 100; ++index) {
        workspace.customSources.append(
            {QUuid::createUuid(), QStringLiteral("https://example.org/watch/%1").arg(index), savedAt});
    }
    workspace.normalize();
    return workspace;
}

bool prepareHome(const QTemporaryDir& home) {
    const QString folder = home.filePath(QStringLiteral("Zandrivel/Information"));
    if (!QDir().mkpath(folder))
        return false;
    QFile pack(folder + QStringLiteral("/information-pack.json"));
    if (!pack.open(QIODevice::WriteOnly) || pack.write(storedPack()) < 0)
        return false;
    pack.close();
    const InformationWorkspaceRepository repository(folder + u'/' +
                                                    InformationWorkspaceRepository::fileName.toString());
    return bool(repository.save(largeWorkspace()));
}

struct Start {
    double milliseconds = -1; // negative: no report
    QByteArray details;       // the rest of the report's line
};

// From starting the child to its report.
Start timeOneStart(const QString& mode, const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    Start start;
    QByteArray output;
    while (child.waitForReadyRead(30000)) {
        output += child.readAll();
        if (output.contains('\n') && output.startsWith(paintedLine)) {
            start.milliseconds = double(clock.nsecsElapsed()) / 1e6;
            start.details = output.mid(qsizetype(sizeof paintedLine) - 1).trimmed();
            break;
        }
    }
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    return start;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());

    out << "stored pack " << storedPack().size() << " bytes, " << FullSizePack::snapshot().signals.size()
        << " signals; workspace "
        << QFileInfo(home.filePath(QStringLiteral("Zandrivel/Information/workspace-v1.json"))).size()
        << " bytes\n";
    // One start of each first, so both find the libraries and files in the page cache; the application's
    // also shows that it took the stored pack and the workspace.
    timeOneStart(QStringLiteral("bare"), environment);
    const QByteArray expected =
        QByteArray::number(FullSizePack::snapshot().signals.size()) + " workspace-loaded";
    const Start first = timeOneStart(QStringLiteral("app"), environment);
    if (first.details != expected) {
        out << "the application started without the stored pack or workspace: " << first.details << '\n';
        return 1;
    }

    QList<double> bare;
    QList<double> app;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always runs on a warmer machine.
        const QStringList order = round % 2 ? QStringList{QStringLiteral("app"), QStringLiteral("bare")}
                                            : QStringList{QStringLiteral("bare"), QStringLiteral("app")};
        for (const QString& mode : order) {
            const double elapsed = timeOneStart(mode, environment).milliseconds;
            if (elapsed < 0) {
                out << "the " << mode << " window did not report its first paint\n";
                return 1;
            }
            (mode == u"app" ? app : bare).append(elapsed);
        }
    }
    const double bareMedian = median(bare);
    const double appMedian = median(app);
    out << Qt::fixed;
    out.setRealNumberPrecision(1);
    out << "bare window    median " << bareMedian << " ms, min "
        << *std::min_element(bare.begin(), bare.end()) << " ms (" << rounds << " starts)\n";
    out << "application    median " << appMedian << " ms, min " << *std::min_element(app.begin(), app.end())
        << " ms (" << rounds << " starts)\n";
    out.setRealNumberPrecision(2);
    out << "ratio of medians " << appMedian / bareMedian << " (target at most 1.50)\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    return runParent(argc, argv);
}
