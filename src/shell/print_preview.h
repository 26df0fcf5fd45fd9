#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace cenke {

// The print preview lives in a module of its own (libcenke_print.so): Qt's print support is
// loaded when the user first prints, not at start-up.
//
// Shows the preview of what `paint` draws, from which the user prints; returns when the dialog
// closes.
using ShowPrintPreview = void (*)(QWidget* parent, const QString& objectName, const QString& title,
                                  const std::function<void(QPagedPaintDevice*)>& paint);
inline constexpr const char* kShowPrintPreviewSymbol = "cenke_show_print_preview";

}  // namespace cenke
