#pragma once

#include "common/PhraseCatalogue.h"
#include "platform/RandomSource.h"

namespace outragix {

// Reseeds the source, then sets each slot in turn to one of its phrases, with one draw a slot.
void RandomFill(PhraseCatalogue& catalogue, RandomSource& source = clockRandomSource());

} // namespace outragix
