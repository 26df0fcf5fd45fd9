#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "kit/skin.h"

class QThread;
class QWidget;

namespace cenke::skin {

// One button picture, as SkinButton would draw it.
struct PictureOrder {
    QSize size;
    QString caption;
    ButtonArt art = ButtonArt::Function;
    ButtonState state = ButtonState::Normal;
    qreal devicePixelRatio = 1.0;

    bool operator==(const PictureOrder&) const = default;
};

// Draws button pictures on a second core while the windows are still being built and mapped,
// so that the keypad's first paint finds them ready. A picture is handed out once; a button
// asking for one that was not ordered (another caption, ratio or state) draws it itself.
class PictureDrafts final {
  public:
    explicit PictureDrafts(std::vector<PictureOrder> orders);
    // Waits for the drawing to end.
    ~PictureDrafts();
    PictureDrafts(const PictureDrafts&) = delete;
    PictureDrafts& operator=(const PictureDrafts&) = delete;

    // The ordered picture, waiting until it is drawn; nothing when it was not ordered or was
    // already taken.
    std::optional<QImage> take(const PictureOrder& order);

  private:
    void drawAll();

    std::vector<PictureOrder> orders_;
    std::vector<QImage> pictures_;
    std::vector<bool> taken_;
    std::size_t drawn_ = 0;
    std::mutex mutex_;
    std::condition_variable pictureDrawn_;
    std::unique_ptr<QThread> painter_;
};

// Orders the pictures the picture buttons of `windows` show first (the one under the pointer in
// its hover state as well) and has each button take its
// own from the drafts, which must outlive the buttons' first paint.
std::unique_ptr<PictureDrafts> drawPicturesAhead(std::initializer_list<QWidget*> windows);

}  // namespace cenke::skin
