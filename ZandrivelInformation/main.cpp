#include "ZandrivelInformationApp.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ZandrivelInformationApp information;
    information.window().show();
    return application.exec();
}
