/*
 * Drives a session into the converter and applies one choice of category and units.
 */
#include "keys/converter_start.h"

#include "conversion/unit_tables.h"

namespace cenke::keys {

void startConverter(Session& session, const conversion::ConversionChoice& choice) {
    using namespace conversion;
    session.enterConverter();
    // The caption's number counts from 1, the tag from kFirstCategoryTag.
    session.selectCategory(categoryCaption(choice.categoryTag - kFirstCategoryTag + 1),
                           choice.categoryTag);
    // Both picks pass the same tag range, so source must precede target.
    session.pickUnit(kFirstUnitTag, kLastUnitTag, choice.sourceTag);
    session.pickUnit(kFirstUnitTag, kLastUnitTag, choice.targetTag);
}

}  // namespace cenke::keys
