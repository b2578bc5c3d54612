// The eight parts of a jargon paragraph.
#pragma once

#include "common/PhraseCatalogue.h"

namespace outragix {

PhraseCatalogue jargonCatalogue();

} // namespace outragix
