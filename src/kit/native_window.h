#pragma once

class QWidget;

namespace cenke {

// Whether a window manager runs that can minimise a window and give it back. On X11 it is the
// one that announces itself on the root window; the offscreen and minimal platforms have none.
bool windowManagerRunning();

// A window once minimised keeps asking to start iconic, so that the window manager would map
// it minimised again the next time it is shown after a hide. This makes it start normal again.
void startNormalNextTime(QWidget& window);

}  // namespace cenke
