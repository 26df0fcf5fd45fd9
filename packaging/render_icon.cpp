// Build tool: renders the scalable icon at the sizes the program embeds, as Qt's SVG icon engine
// would draw them, so that the program sets its window icon without SVG support or an image
// decoder: each size is written as the raw pixels of a square premultiplied ARGB32 image.
//   cenke_render_icon ICON.svg OUTPUT_PREFIX SIZE...
// writes OUTPUT_PREFIX-SIZE.argb for each size.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: cenke_render_icon ICON.svg OUTPUT_PREFIX SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cenke_render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0) {
            std::fprintf(stderr, "cenke_render_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        const QString name =
            QStringLiteral("%1-%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(side);
        QFile file(name);
        const auto bytes = static_cast<qint64>(picture.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(picture.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "cenke_render_icon: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
