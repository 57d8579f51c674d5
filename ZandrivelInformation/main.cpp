#include "application/ZandrivelInformationApp.h"

int main(int argc, char* argv[]) {
    ZandrivelInformationApp::run(argc, argv);
}
