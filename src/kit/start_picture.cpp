#include "kit/start_picture.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QWidget>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cenke {

namespace {

// The reader refuses a file that starts differently, so a change of layout needs a new heading to
// keep older files from being misread.
constexpr char kHeading[] = "cenke start picture 2\n";
// Bounds each side in pixels; at the limit a picture takes 16384 * 16384 * 4 bytes, 1 GiB, well
// within qint64.
constexpr int kLargestSide = 16384;

// A file mapped into memory, read-only, for as long as the object lives.
struct MappedFile {
    const char* data = nullptr;
    qsizetype size = 0;

    static std::shared_ptr<const MappedFile> open(const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat status {};
        void* mapped = MAP_FAILED;
        // An empty file is left out because mmap refuses a length of zero. The mapping outlives
        // the descriptor, which can be closed either way.
        if (::fstat(fd, &status) == 0 && status.st_size > 0 && S_ISREG(status.st_mode))
            mapped = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                            MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped == MAP_FAILED) return nullptr;
        auto file = std::make_shared<MappedFile>();
        file->data = static_cast<const char*>(mapped);
        file->size = static_cast<qsizetype>(status.st_size);
        return file;
    }
    ~MappedFile() {
        if (data != nullptr) ::munmap(const_cast<char*>(data), static_cast<std::size_t>(size));
    }
};

// Reads the word at `at` that ends in a space or a line end and holds only `allowed`
// characters, moving past it.
std::optional<QByteArray> readWord(const QByteArray& data, qsizetype& at, const char* allowed) {
    qsizetype end = at;
    // strchr also finds the zero that ends `allowed`, so a zero byte in the data has to be ruled
    // out first.
    while (end < data.size() && end - at <= 24 && data[end] != '\0' &&
           std::strchr(allowed, data[end]) != nullptr)
        ++end;
    // A word cut off by the end of the data is refused, and `at` stays where it was on any
    // failure.
    if (end == at || end >= data.size() || (data[end] != ' ' && data[end] != '\n'))
        return std::nullopt;
    QByteArray word = data.mid(at, end - at);
    at = end + 1;
    return word;
}

std::optional<qint64> readNumber(const QByteArray& data, qsizetype& at) {
    const auto word = readWord(data, at, "0123456789");
    // Twelve digits at most keep the value below 10^12, so the conversion cannot overflow.
    if (!word || word->size() > 12) return std::nullopt;
    return word->toLongLong();
}

// A pixel ratio, written with every digit it has so that it reads back the same.
std::optional<qreal> readRatio(const QByteArray& data, qsizetype& at) {
    const auto word = readWord(data, at, "0123456789.e+-");
    bool ok = false;
    const qreal ratio = word ? word->toDouble(&ok) : 0;
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!ok || !(ratio > 0 && ratio <= 16)) return std::nullopt;
    return ratio;
}

}  // namespace

QByteArray framesSignature(const std::vector<QWidget*>& windows, qreal devicePixelRatio) {
    // Seventeen significant digits tell any two doubles apart, so the slightest change of ratio
    // changes the signature.
    QByteArray out = "ratio " + QByteArray::number(devicePixelRatio, 'g', 17) + '\n';
    out += "font " + QApplication::font().key().toUtf8() + '\n';
    for (const QWidget* window : windows) {
        out += window->objectName().toUtf8() + ' ' + QByteArray::number(window->width()) + ' ' +
               QByteArray::number(window->height()) + '\n';
    }
    return out;
}

std::optional<StartPictures> readStartPictureFile(const QString& path) {
    // Mapped, not read: the pictures go from the page cache to the window system untouched.
    const std::shared_ptr<const MappedFile> file = MappedFile::open(path);
    if (!file) return std::nullopt;
    const QByteArray data = QByteArray::fromRawData(file->data, file->size);
    if (!data.startsWith(kHeading)) return std::nullopt;
    qsizetype at = static_cast<qsizetype>(sizeof kHeading - 1);
    const auto signatureSize = readNumber(data, at);
    if (!signatureSize || *signatureSize > data.size() - at) return std::nullopt;
    StartPictures read;
    // A copy: the mapping may go before the signature does.
    read.signature = QByteArray(file->data + at, static_cast<qsizetype>(*signatureSize));
    at += *signatureSize;
    const auto count = readNumber(data, at);
    if (!count || *count > 16) return std::nullopt;
    std::vector<QImage>& pictures = read.pictures;
    for (qint64 i = 0; i < *count; ++i) {
        const auto width = readNumber(data, at);
        const auto height = readNumber(data, at);
        const auto ratio = readRatio(data, at);
        if (!width || !height || !ratio || *width < 1 || *height < 1 || *width > kLargestSide ||
            *height > kLargestSide)
            return std::nullopt;
        const qint64 size = *width * *height * 4;
        if (size > data.size() - at) return std::nullopt;
        // Each picture holds the mapping until it is gone.
        auto* held = new std::shared_ptr<const MappedFile>(file);
        QImage picture(
            reinterpret_cast<const uchar*>(file->data + at), static_cast<int>(*width),
            static_cast<int>(*height), static_cast<qsizetype>(*width * 4),
            QImage::Format_ARGB32_Premultiplied,
            [](void* mapping) { delete static_cast<std::shared_ptr<const MappedFile>*>(mapping); },
            held);
        picture.setDevicePixelRatio(*ratio);
        pictures.push_back(std::move(picture));
        at += size;
    }
    if (at != data.size()) return std::nullopt;
    return read;
}

bool writeStartPictures(const QString& path, const QByteArray& signature,
                        const std::vector<QImage>& pictures) {
    // QSaveFile writes to a temporary file and renames it on commit, so a reader finds the old
    // file or the new one, and pictures still mapped from the old one keep their data.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kHeading);
    file.write(QByteArray::number(signature.size()) + '\n');
    file.write(signature);
    file.write(QByteArray::number(static_cast<qsizetype>(pictures.size())) + '\n');
    for (const QImage& picture : pictures) {
        // The reader assumes this format: four bytes a pixel, hence rows without padding that can
        // be written one after another.
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        file.write(QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) +
                   ' ' + QByteArray::number(image.devicePixelRatio(), 'g', 17) + '\n');
        for (int y = 0; y < image.height(); ++y)
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    // A failed write above is remembered by the file and makes commit return false, so the single
    // calls need no check.
    return file.commit();
}

QImage windowPicture(QWidget* window) {
    // The look at rest: a control under the pointer is drawn as the others are.
    std::vector<QWidget*> underMouse;
    // findChildren leaves out the window itself, which is why it is tested separately below.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_UnderMouse)) underMouse.push_back(widget);
    }
    if (window->testAttribute(Qt::WA_UnderMouse)) underMouse.push_back(window);
    // SkinButton picks its hover look from underMouse(), which reads this attribute. It is cleared
    // only where it was set, and grab() paints before returning, so it can be restored straight
    // after.
    for (QWidget* widget : underMouse) widget->setAttribute(Qt::WA_UnderMouse, false);
    QImage picture = window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (QWidget* widget : underMouse) widget->setAttribute(Qt::WA_UnderMouse, true);
    return picture;
}

}  // namespace cenke
