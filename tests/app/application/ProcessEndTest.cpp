#include "application/ZandrivelInformationApp.h"
#include "model/InformationModel.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

// The process ends once its window closes, even while a thread of the toolkit is still busy, as a host
// name lookup of an abandoned download is until the name server answers; and what the user did just
// before is on disk. The application runs in a child process of this test, started the way main starts it.
class ProcessEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsWhenTheWindowClosesWithASaveJustMade();
};

namespace {

constexpr char childFlag[] = "--child";

// Keeps one of the toolkit's pool threads busy for as long as the process lives.
void occupyAPoolThread() {
    static QSemaphore never;
    QThreadPool::globalInstance()->start([] { never.acquire(); });
}

[[noreturn]] void runChild(int argc, char* argv[]) {
    ZandrivelInformationApp::run(argc, argv, [](ZandrivelInformationApp& information) {
        occupyAPoolThread();
        QTimer::singleShot(0, &information.window(), [&information] {
            InformationModel& model = information.model();
            model.toggleKeep(model.signals().first());
            std::fputs(qPrintable(model.signals().first().id + u'\n'), stdout);
            std::fflush(stdout);
            information.window().close();
        });
    });
}

} // namespace

void ProcessEndTest::endsWhenTheWindowClosesWithASaveJustMade() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_qs, home.path());
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
    QVERIFY(child.waitForStarted());
    // Generous: a process held by its busy thread would never end at all.
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the process outlived its window");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QByteArray kept = child.readAllStandardOutput().trimmed();
    QVERIFY(!kept.isEmpty());
    QFile workspace(home.filePath(u"Zandrivel/Information/workspace-v1.json"_qs));
    QVERIFY(workspace.open(QIODevice::ReadOnly));
    QVERIFY(workspace.readAll().contains('"' + kept + '"'));
}

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        runChild(argc, argv);
    QCoreApplication application(argc, argv);
    ProcessEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProcessEndTest.moc"
