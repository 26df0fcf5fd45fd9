// The floor for start-up: the smallest Qt Widgets program that maps one window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(232, 295);
    window.show();
    return app.exec();
}
