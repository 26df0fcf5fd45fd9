#pragma once

// Pictures handed to the X server ahead of the windows they are for, on a connection and a thread
// of their own: the program's thread goes on with its windows while the pixels go over (a
// picture the size of the keypad takes the toolkit's connection some 0.4 ms to send), and making
// a picture a window's background later sends no more than its name. The server keeps the
// pictures as long as the sender lives, and a window its background as long as it needs it.
// The connection is made at once; the pixels wait for sendPixels, so that the server is not busy
// taking them in while it makes and maps the windows. A sender let go before that sends none.

#include <QImage>
#include <future>
#include <thread>
#include <vector>

#include "kit/native_window.h"

struct xcb_connection_t;

namespace cenke {

class PictureSender {
  public:
    // Starts connecting. Sends nothing where the toolkit has no X server connection.
    explicit PictureSender(std::vector<QImage> pictures);
    ~PictureSender();
    PictureSender(const PictureSender&) = delete;
    PictureSender& operator=(const PictureSender&) = delete;

    // Lets the pixels go to the server.
    void sendPixels();
    // Lets them go if they wait still, and waits until the server holds the pictures: one per
    // picture, in order, with no pixmap where it could not be sent.
    const std::vector<SentPicture>& sent();

  private:
    void send(std::string displayName, std::uint32_t root, std::future<bool> go);
    void letThreadGo(bool sendPixels);

    std::vector<QImage> pictures_;
    std::vector<SentPicture> sent_;
    xcb_connection_t* connection_ = nullptr;  // the sender's own, once it has sent

    std::promise<bool> go_;  // whether the thread sends the pixels or gives up
    bool goGiven_ = false;
    std::thread thread_;
};

}  // namespace cenke
