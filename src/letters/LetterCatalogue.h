// The twelve parts of a letter. Both letter windows have the same phrases and their own
// placeholders.
#pragma once

#include "common/PhraseCatalogue.h"

namespace outragix {

PhraseCatalogue automaticLetterCatalogue();
PhraseCatalogue creativeLetterCatalogue();

} // namespace outragix
