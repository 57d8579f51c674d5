#pragma once

#include <future>

// Fontconfig reads its configuration and font caches once per process, before the first text can be
// matched; that takes longer than starting the toolkit. Fontconfig is thread-safe and keeps what it read
// for the whole process, so a worker thread reads it while the toolkit starts.
class FontConfigurationLoad {
public:
    static FontConfigurationLoad begin();

    // Returns once the configuration is read. Call before anything matches a font, so fontconfig does
    // not read it a second time alongside.
    void wait() const;

private:
    std::shared_future<void> m_done;
};
