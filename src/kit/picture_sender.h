#pragma once

// Pictures handed to the X server ahead of the windows they are for, on a connection and a thread
// of their own: the program's thread goes on making its windows while the pixels go over (a
// picture the size of the keypad takes the toolkit's connection some 0.4 ms to send), and making
// a picture a window's background later sends no more than its name. The server keeps the
// pictures as long as the sender lives, and a window its background as long as it needs it.

#include <QImage>
#include <thread>
#include <vector>

#include "kit/native_window.h"

struct xcb_connection_t;

namespace cenke {

class PictureSender {
  public:
    // Starts sending. Sends nothing where the toolkit has no X server connection.
    explicit PictureSender(std::vector<QImage> pictures);
    ~PictureSender();
    PictureSender(const PictureSender&) = delete;
    PictureSender& operator=(const PictureSender&) = delete;

    // Waits until the server holds the pictures: one per picture, in order, with no pixmap where
    // it could not be sent.
    const std::vector<SentPicture>& sent();

  private:
    void send(std::string displayName, std::uint32_t root);

    std::vector<QImage> pictures_;
    std::vector<SentPicture> sent_;
    xcb_connection_t* connection_ = nullptr;  // the sender's own, once it has sent
    std::thread thread_;
};

}  // namespace cenke
