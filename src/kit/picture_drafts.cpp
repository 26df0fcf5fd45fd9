#include "kit/picture_drafts.h"

#include <QThread>
#include <algorithm>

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

}  // namespace cenke::skin
