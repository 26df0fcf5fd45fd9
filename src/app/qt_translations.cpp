/*
 * Installs Qt's base Chinese catalogue from inside a static's initialiser, whose stored result
 * answers the later calls.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace cenke {

bool installQtTranslations() {
    static const bool installed = [] {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The application object must exist by now: as parent it owns the translator, which has to
        // outlive this function to stay in use.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            std::fprintf(stderr,
                         "cenke-calc: Qt's Chinese translations (qtbase_zh_CN) are not in %s; "
                         "Qt's own dialogs stay in English\n",
                         qPrintable(folder));
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    return installed;
}

}  // namespace cenke
