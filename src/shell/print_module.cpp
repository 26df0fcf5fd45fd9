// libcenke_print.so: the print preview, with Qt's print support.
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "shell/print_preview.h"

extern "C" Q_DECL_EXPORT void cenke_show_print_preview(
    QWidget* parent, const QString& objectName, const QString& title,
    const std::function<void(QPagedPaintDevice*)>& paint) {
    QPrintPreviewDialog preview(parent);
    preview.setObjectName(objectName);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* printer) { paint(printer); });
    preview.exec();
}

// The entry's type is the one the program calls through.
static_assert(std::is_same_v<decltype(&cenke_show_print_preview), cenke::ShowPrintPreview>);
