#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace cenke {

// Parts of the program that pull in large libraries (audio, printing) live in modules of their
// own, loaded when first used, so that those libraries cost neither start-up time nor memory
// before then.

// Where a module is looked for: beside the program (the build tree), then in the installed
// layout, relative to the program.
QStringList moduleCandidates(const QString& fileName);

// Loads the first candidate of `fileName` that has `symbol` and keeps it loaded for the rest of
// the run. Returns nullptr when none has; `found` then says whether a module file was loaded at
// all.
QFunctionPointer resolveModuleSymbol(const QString& fileName, const char* symbol,
                                     bool* found = nullptr);

}  // namespace cenke
