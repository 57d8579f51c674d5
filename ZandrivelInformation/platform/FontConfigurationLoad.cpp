#include "platform/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad FontConfigurationLoad::begin() {
    FontConfigurationLoad load;
    load.m_done = std::async(std::launch::async | std::launch::deferred, [] { FcInit(); }).share();
    return load;
}

void FontConfigurationLoad::wait() const {
    if (m_done.valid())
        m_done.wait();
}
