#pragma once

// The toolkit's connection to the X server, and pictures as the server takes them: the pixels of
// a QImage put into a pixmap of the server's.

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

class QImage;
struct _XDisplay;  // Xlib's Display

namespace cenke {

// The toolkit's own connection, as xcb and as Xlib see it; null on another window system.
xcb_connection_t* toolkitConnection();
_XDisplay* toolkitXDisplay();
// The screen the toolkit's windows are on, with its root window and depth; null on another
// window system.
const xcb_screen_t* toolkitScreen();
// The display the toolkit's connection was opened on (":0", say); empty on another window
// system.
std::string toolkitDisplayName();

// Whether the server takes `picture`'s pixels as they are: ARGB32 is the 32-bit pixel of both
// the 24- and the 32-bit visual, in the server's order when it is least significant byte first.
bool sendableToX(xcb_connection_t* connection, const QImage& picture);

// A new pixmap of `depth` (24 or 32) on the screen of `drawable`, holding `picture`. Sent, not
// waited for; the caller frees it.
xcb_pixmap_t sendPixmap(xcb_connection_t* connection, xcb_drawable_t drawable, std::uint8_t depth,
                        const QImage& picture);

}  // namespace cenke
