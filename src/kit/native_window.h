#pragma once

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <optional>

class QImage;
class QWidget;

namespace cenke {

// Whether a window manager runs that can minimise a window and give it back. On X11 it is the
// one that announces itself on the root window; the offscreen and minimal platforms have none.
bool windowManagerRunning();

// A window once minimised keeps asking to start iconic, so that the window manager would map
// it minimised again the next time it is shown after a hide. This makes it start normal again.
void startNormalNextTime(QWidget& window);

// Makes `picture` (the window's size in device pixels) the background the window system paints
// the window with, from the moment it maps the window and before the program draws into it;
// a window already shown is painted with it at once. Creates the native window. False where the
// window system has no such background.
bool setWindowBackground(QWidget& window, const QImage& picture);
// A picture the window system holds already (see PictureSender), by its name there.
struct SentPicture {
    std::uint32_t pixmap = 0;  // 0: none
    std::uint8_t depth = 0;
    QSize size;
};
// The same with a picture sent before: sends no pixels. False, and nothing changed, when there is
// no picture or the window is of another depth.
bool setWindowBackground(QWidget& window, const SentPicture& picture);
// Back to no background: the window system leaves the window to the program's drawing.
void clearWindowBackground(QWidget& window);

// Where the window system has the window's top-left corner on the screen now, in device pixels,
// asked of it (a round trip). Some window managers tell the program where a window they move is
// only once the move has ended; the toolkit's position is the one they last told. Empty for a
// window not yet made and where there is no X server.
std::optional<QPoint> windowOnScreenAt(const QWidget& window);
// Whether a pointer button is down now, as the X server has it (a round trip): the toolkit's
// own record is of the last button event it saw, and a window manager's move takes the events.
// False where there is no X server.
bool pointerButtonHeld();

// Sends what the program has drawn to the window system and waits until it has been taken. The
// toolkit sends it when the event loop next waits for events; work that runs before that would
// hold it back, and a busy program would leave the window system little time to show it.
void syncWindowSystem();
// Sends what the program has asked of the window system (a window to show, say) without waiting.
void flushWindowSystem();

}  // namespace cenke
