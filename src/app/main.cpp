#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "app/calculator.h"
#include "app/session_bus_warm_up.h"
#include "app/start_failure.h"
#include "app/termination_signals.h"
#include "kit/font_file_pages.h"

namespace {

constexpr const char* kUsage =
    "Usage: cenke-calc [--help | --version]\n"
    "\n"
    "岑柯财务计算器 (Cenke Financial Calculator): a desk-style financial calculator.\n"
    "Without options it opens the calculator. Only one copy runs at a time: a second\n"
    "copy shows a notice and ends.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options (such as -platform xcb) are passed on to Qt.\n";

// Answered before the QApplication exists, so that they work without a display.
// Returns the exit status, or -1 when the calculator is to start.
int answerInformationOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("cenke-calc %s\n", CENKE_VERSION);
            return 0;
        }
    }
    return -1;
}

// The Qt platform asked for with -platform or QT_QPA_PLATFORM, or empty.
std::string_view chosenPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") return argv[i + 1];
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr ? platform : "";
}

bool hasValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt aborts without a display; say what is needed instead. Platforms that need no display
// server (offscreen, vnc, ...) are left to Qt.
bool graphicalDesktopAvailable(int argc, char** argv) {
    const std::string_view platform = chosenPlatform(argc, argv);
    const bool windowSystem =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return !windowSystem || hasValue("DISPLAY") || hasValue("WAYLAND_DISPLAY");
}

// Without HOME the user's folders would be looked for under the file system's root: take
// them from the user's account instead.
void ensureHome() {
    if (hasValue("HOME")) return;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        ::setenv("HOME", account->pw_dir, 1);
}

// The window icon at the sizes rendered into the program at build time: raw square images, handed
// to the window system smallest first.
QIcon embeddedWindowIcon() {
    std::map<int, QImage> sizes;
    const QDir pictures(QStringLiteral(":/icons"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
        const QResource picture(pictures.filePath(name));
        const auto side = static_cast<int>(std::sqrt(static_cast<double>(picture.size()) / 4));
        if (picture.compressionAlgorithm() != QResource::NoCompression ||
            qint64{side} * side * 4 != picture.size())
            continue;
        sizes.emplace(side,
                      QImage(picture.data(), side, side, QImage::Format_ARGB32_Premultiplied));
    }
    QIcon icon;
    for (const auto& [side, picture] : sizes) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerInformationOptions(argc, argv); status >= 0) return status;
    if (!graphicalDesktopAvailable(argc, argv)) {
        std::fputs(
            "cenke-calc: needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); for the engine on a terminal use cenke-keys\n",
            stderr);
        return 1;
    }
    ensureHome();
    // The toolkit's and the tape's helper threads allocate little: one heap for all keeps what
    // they free reusable instead of held in heaps of their own.
    ::mallopt(M_ARENA_MAX, 1);

    cenke::StartFailureGuard startFailure(argc, argv);
    // While the application object loads the window system's plugin: the connection is made
    // by the time the first window asks for it.
    const cenke::SessionBusWarmUp sessionBus;
    QApplication app(argc, argv);
    startFailure.applicationStarted();
    QApplication::setApplicationName(QStringLiteral("cenke-calc"));
    QApplication::setOrganizationName(QStringLiteral("cenke"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.cenke.Calculator"));
    // The windows hide to the tray and come back: closing them must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    cenke::Calculator calculator;
    if (!calculator.start()) return 0;
    const cenke::TerminationSignals terminationSignals([&calculator] { calculator.endSession(); });
    // Set once the windows are on the screen: handing the icon's pictures to the window system
    // is no part of what the user sees first.
    QObject::connect(&calculator, &cenke::Calculator::started, [] {
        QApplication::setWindowIcon(embeddedWindowIcon());
        // Give back to the system what the start-up allocated and freed again, and the pages
        // of the font files it read once to measure their faces.
        ::malloc_trim(0);
        cenke::releaseFontFilePages();
    });
    app.exec();
    return 0;
}
