#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANDRIVEL_APP_VERSION));
    QTextStream(stderr) << "Zandrivel Information " << QCoreApplication::applicationVersion()
                        << ": the window is not built yet; only the core library and its tests exist.\n";
    return 1;
}
