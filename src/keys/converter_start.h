#pragma once

#include "session/session.h"
#include "conversion/unit_listing.h"

namespace cenke::keys {

// Opens the converter in `session` and clicks as a person does: the category, then the source
// and the target unit. The value to convert then reads "1" and the converted value its factor.
void startConverter(Session& session, const conversion::ConversionChoice& choice);

}  // namespace cenke::keys
