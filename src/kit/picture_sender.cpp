#include "kit/picture_sender.h"

#include <cstdlib>
#include <string>

#include "kit/x_server.h"

namespace cenke {

PictureSender::PictureSender(std::vector<QImage> pictures)
    : pictures_(std::move(pictures)), sent_(pictures_.size()) {
    std::string displayName = toolkitDisplayName();
    const xcb_screen_t* screen = toolkitScreen();
    if (screen == nullptr || displayName.empty()) return;
    thread_ = std::thread(&PictureSender::send, this, std::move(displayName), screen->root,
                          go_.get_future());
}

PictureSender::~PictureSender() {
    letThreadGo(false);
    if (thread_.joinable()) thread_.join();
    if (connection_ == nullptr) return;
    // Everything the toolkit asked of the server with the pictures (windows' backgrounds) has
    // been done before the pictures go with the connection.
    if (xcb_connection_t* toolkit = toolkitConnection())
        std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
    xcb_disconnect(connection_);
}

void PictureSender::letThreadGo(bool sendPixels) {
    if (goGiven_) return;
    goGiven_ = true;
    go_.set_value(sendPixels);
}

void PictureSender::sendPixels() {
    letThreadGo(true);
}

const std::vector<SentPicture>& PictureSender::sent() {
    sendPixels();
    if (thread_.joinable()) thread_.join();
    return sent_;
}

void PictureSender::send(std::string displayName, std::uint32_t root, std::future<bool> go) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.rem > 0 ? screens.data : nullptr;
    // The toolkit's server, seen from here: another would not know the pictures' names.
    const bool sameScreen = screen != nullptr && screen->root == root;
    const std::uint8_t depth = sameScreen ? screen->root_depth : 0;
    if (depth != 24 && depth != 32) {
        xcb_disconnect(connection);
        return;
    }
    if (!go.get()) {
        xcb_disconnect(connection);
        return;
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (!sendableToX(connection, pictures_[i])) continue;
        sent_[i] = {sendPixmap(connection, root, depth, pictures_[i]), depth, pictures_[i].size()};
    }
    // The server holds them when it answers: the toolkit's connection may name them from then.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    connection_ = connection;
}

}  // namespace cenke
