#include "kit/picture_drafts.h"

#include <QCursor>
#include <QThread>
#include <algorithm>

#include "kit/skin_button.h"

namespace cenke::skin {

PictureDrafts::PictureDrafts(std::vector<PictureOrder> orders)
    : orders_(std::move(orders)), pictures_(orders_.size()), taken_(orders_.size(), false) {
    // Qt draws text into images on any thread; the fonts' own caches are per thread, and the
    // font list both threads read is guarded by Qt.
    painter_.reset(QThread::create([this] { drawAll(); }));
    painter_->start(QThread::LowPriority);
}

PictureDrafts::~PictureDrafts() {
    painter_->wait();
}

void PictureDrafts::drawAll() {
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        const PictureOrder& o = orders_[i];
        QImage picture = buttonPicture(o.size, o.caption, o.art, o.state, o.devicePixelRatio);
        const std::lock_guard lock(mutex_);
        pictures_[i] = std::move(picture);
        drawn_ = i + 1;
        pictureDrawn_.notify_all();
    }
}

std::optional<QImage> PictureDrafts::take(const PictureOrder& order) {
    std::unique_lock lock(mutex_);
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        if (taken_[i] || !(orders_[i] == order)) continue;
        pictureDrawn_.wait(lock, [&] { return drawn_ > i; });
        taken_[i] = true;
        return std::move(pictures_[i]);
    }
    return std::nullopt;
}

std::unique_ptr<PictureDrafts> drawPicturesAhead(std::initializer_list<QWidget*> windows) {
    std::vector<SkinButton*> buttons;
    for (QWidget* window : windows) {
        for (SkinButton* button : window->findChildren<SkinButton*>()) {
            if (!button->isLabelButton()) buttons.push_back(button);
        }
    }
    std::vector<PictureOrder> orders;
    orders.reserve(buttons.size() + 1);
    // A window that opens under the pointer shows the key there in its hover picture.
    const QPoint pointer = QCursor::pos();
    for (const SkinButton* button : buttons) {
        orders.push_back(button->pictureOrder(ButtonState::Normal));
        if (button->rect().contains(button->mapFromGlobal(pointer)))
            orders.push_back(button->pictureOrder(ButtonState::Hover));
    }
    auto drafts = std::make_unique<PictureDrafts>(std::move(orders));
    for (SkinButton* button : buttons) button->takePicturesFrom(drafts.get());
    return drafts;
}

}  // namespace cenke::skin
