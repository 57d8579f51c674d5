#include "application/ZandrivelInformationApp.h"

int main(int argc, char* argv[]) {
    return ZandrivelInformationApp::run(argc, argv);
}
