#pragma once

#include <QFunctionPointer>
#include <QString>

namespace cenke {

// Parts of the program that pull in large libraries (audio, printing) live in modules of their
// own, loaded when first used, so that those libraries cost neither start-up time nor memory
// before then.

// `symbol` of the module `fileName`, loaded from beside the program (the build tree), else from
// the installed layout relative to the program, and kept loaded for the rest of the run.
// nullptr when neither copy has it; `found` then says whether a module file was loaded at all.
QFunctionPointer resolveModuleSymbol(const QString& fileName, const char* symbol,
                                     bool* found = nullptr);

}  // namespace cenke
