// Compiled with the display layer's include roots: the folders it links are in sight.
#include "display/display_layout.h"
#include "engine/number_text.h"
#include "kit/round_region.h"
