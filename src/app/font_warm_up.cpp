#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace cenke {

FontWarmUp::FontWarmUp() {
    try {
        worker_ = std::thread([this] { prepare(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the fonts itself when it first needs them.
    }
}

FontWarmUp::~FontWarmUp() {
    finish();
}

void FontWarmUp::prepare() {
    FcInit();
    std::unique_lock lock(mutex_);
    stateChanged_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ == Next::Stop) return;
    lock.unlock();
    // Qt guards its font list with a lock of its own: a window that measures text meanwhile
    // waits for the list instead of reading the fonts a second time.
    QFontDatabase::families();
}

void FontWarmUp::applicationReady() {
    const std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::ListFonts;
    stateChanged_.notify_all();
}

void FontWarmUp::finish() {
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Wait) next_ = Next::Stop;
        stateChanged_.notify_all();
    }
    if (worker_.joinable()) worker_.join();
}

}  // namespace cenke
