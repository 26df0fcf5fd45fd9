#include "session/messages.h"

#include <array>
#include <cstddef>

namespace cenke {

namespace {

// One message per EngineError, in the enum's order. Both refusals say the same; the
// reciprocal has always been shown in the toolkit's standard box.
const std::array<EngineMessage, 2> kMessages = {{
    {kDivideByZeroTitle, kDivideByZeroText, DialogKind::Skinned},
    {kDivideByZeroTitle, kDivideByZeroText, DialogKind::Standard},
}};
static_assert(kMessages.size() == static_cast<std::size_t>(EngineError::ReciprocalOfZero) + 1);

}  // namespace

EngineMessage messageFor(EngineError error) {
    return kMessages[static_cast<std::size_t>(error)];
}

}  // namespace cenke
