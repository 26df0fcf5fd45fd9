#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kit/picture_sender.h"
#include "kit/start_picture.h"

class QWidget;

namespace cenke {

// The start picture at work: when the windows would look as they did at the end of an earlier
// start, the window system shows that picture from the moment it maps them, before the program
// has drawn anything (its first drawing loads the fonts, the slowest part of the start); at the
// end of every start the picture is taken again and kept when the look has changed (a new font,
// a new version, other settings).
class StartCover {
  public:
    // `shownLook` names what the windows' controls show at the time it is asked (their texts
    // and marks): with the windows' frames it makes the signature of a look.
    StartCover(QString path, std::function<QByteArray()> shownLook);
    ~StartCover();

    // As early as the window system is there: a connection is made for the kept pictures while
    // the program makes its windows, whatever look they are for (the windows' frames, which
    // tell, do not exist yet). Pictures for another look are let go at `cover`, the others once
    // the windows have drawn themselves.
    void send();
    // Once the windows are shown: their pixels go to the window system while it maps them.
    void sendPixels();
    // Before the windows have drawn themselves, once their frames have their first size (the
    // controls need not be made yet): makes the picture `send` read their background when it is
    // the one kept for their look. Returns whether it did.
    bool cover(std::vector<QWidget*> windows);
    // Once the windows have drawn themselves: no background, so that a later exposure never
    // shows the old picture.
    void uncover();
    // The windows as they look now become the start picture, unless it already is.
    void keep();

  private:
    QByteArray signature() const;
    bool allShown() const;

    QString path_;
    std::vector<QWidget*> windows_;
    std::function<QByteArray()> shownLook_;
    std::optional<StartPictures> read_;      // the file as `send` read it
    std::unique_ptr<PictureSender> sender_;  // its pictures, on their way to the window system
    std::vector<QImage> stored_;             // the pictures kept for the windows' look, if any
};

}  // namespace cenke
