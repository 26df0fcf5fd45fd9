#pragma once

// The start picture: what the calculator's windows looked like when they last finished
// starting, kept in the user's cache, for a start whose windows would look the same to show
// before they have drawn themselves. What makes a look is named by a signature: the windows'
// frames (pixel ratio, the application's font, each window's name and size) and what the
// caller adds, such as the texts the controls will show.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace cenke {

// The part of a signature that the windows' frames decide; their controls need not exist yet.
QByteArray framesSignature(const std::vector<QWidget*>& windows, qreal devicePixelRatio);

// What a start picture file holds: the signature of the look its pictures show, and one
// picture per window, in the order they were written.
struct StartPictures {
    QByteArray signature;
    std::vector<QImage> pictures;
};

// The file's pictures whatever look they are for; nothing when the file is missing,
// unreadable or damaged.
std::optional<StartPictures> readStartPictureFile(const QString& path);

// Writes the pictures for `signature`, replacing the file whole; false when it cannot.
bool writeStartPictures(const QString& path, const QByteArray& signature,
                        const std::vector<QImage>& pictures);

// The window as it would show on the screen now, at its own pixel ratio.
QImage windowPicture(QWidget* window);

}  // namespace cenke
