#include "app/start_cover.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>

namespace cenke {

namespace {

// The program and the toolkit that drew the picture: a new build draws anew.
QByteArray programIdentity() {
    // Path, size and modification time stand for the program, so its contents need not be read.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QByteArray("qt ") + qVersion() + " program " + program.filePath().toUtf8() + ' ' +
           QByteArray::number(program.size()) + ' ' +
           QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '\n';
}

}  // namespace

StartCover::StartCover(QString path, std::function<QByteArray()> shownLook)
    : path_(std::move(path)), shownLook_(std::move(shownLook)) {}

StartCover::~StartCover() = default;

void StartCover::send() {
    read_ = readStartPictureFile(path_);
    if (read_) sender_ = std::make_unique<PictureSender>(read_->pictures);
}

void StartCover::sendPixels() {
    if (sender_) sender_->sendPixels();
}

// Needs at least one window, as the first one's pixel ratio goes into the frames' part.
QByteArray StartCover::signature() const {
    // The native windows are made here at the latest, so that their pixel ratio is their own.
    for (QWidget* window : windows_) window->winId();
    return programIdentity() + framesSignature(windows_, windows_.front()->devicePixelRatioF()) +
           shownLook_();
}

bool StartCover::allShown() const {
    for (const QWidget* window : windows_) {
        if (!window->isVisible()) return false;
    }
    // An empty list counts as not shown, which keeps keep() away from signature() without a
    // window.
    return !windows_.empty();
}

bool StartCover::cover(std::vector<QWidget*> windows) {
    windows_ = std::move(windows);
    std::optional<StartPictures> read = std::move(read_);
    // Compared in device pixels: the file's ratio is rounded, the signature holds the exact one.
    const auto fits = [this](const std::vector<QImage>& pictures) {
        if (pictures.size() != windows_.size()) return false;
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            const QSize devicePixels =
                (QSizeF(windows_[i]->size()) * windows_[i]->devicePixelRatioF()).toSize();
            if (pictures[i].size() != devicePixels) return false;
        }
        return true;
    };
    if (!read || read->signature != signature() || !fits(read->pictures)) {
        sender_.reset();  // pictures of another look
        return false;
    }
    stored_ = std::move(read->pictures);
    const std::vector<SentPicture> none;
    const std::vector<SentPicture>& sent = sender_ ? sender_->sent() : none;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        // A window of another depth than the screen's takes its picture's pixels now.
        const bool shown = (i < sent.size() && setWindowBackground(*windows_[i], sent[i])) ||
                           setWindowBackground(*windows_[i], stored_[i]);
        if (!shown) {
            uncover();
            return false;
        }
    }
    return true;
}

void StartCover::uncover() {
    for (QWidget* window : windows_) clearWindowBackground(*window);
}

void StartCover::keep() {
    if (!allShown()) return;
    std::vector<QImage> pictures;
    for (QWidget* window : windows_) pictures.push_back(windowPicture(window));
    // If no set was accepted, stored_ is empty and differs from the pictures just taken, so they
    // are written.
    const bool same = pictures == stored_;
    stored_.clear();
    if (same) return;
    QDir().mkpath(QFileInfo(path_).path());
    if (!writeStartPictures(path_, signature(), pictures))
        std::fprintf(stderr, "cenke-calc: the start picture cannot be kept in %s\n",
                     qPrintable(path_));
}

}  // namespace cenke
