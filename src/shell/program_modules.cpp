/*
 * Tries the candidate paths in order; a copy that does not load, or loads without the symbol,
 * passes the search on to the next.
 */
#include "shell/program_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace cenke {

namespace {

QStringList moduleCandidates(const QString& fileName) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(fileName),
            QDir::cleanPath(programDir.filePath(QStringLiteral(CENKE_MODULE_DIR "/") + fileName))};
}

}  // namespace

QFunctionPointer resolveModuleSymbol(const QString& fileName, const char* symbol, bool* found) {
    if (found != nullptr) *found = false;
    for (const QString& path : moduleCandidates(fileName)) {
        QLibrary module(path);
        // What the module hands out stays in use for the rest of the run.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) continue;
        // Set before the symbol is looked up, so nullptr with `found` true means that a module
        // loaded but lacked the symbol.
        if (found != nullptr) *found = true;
        if (QFunctionPointer entry = module.resolve(symbol)) return entry;
    }
    return nullptr;
}

}  // namespace cenke
