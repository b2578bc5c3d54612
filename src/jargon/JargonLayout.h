#pragma once

#include "common/PhraseCatalogue.h"

namespace outragix {

// Joins eight texts, exactly as they are, into the two lines of a paragraph.
Text JargonLayout(const std::vector<Text>& texts);

} // namespace outragix
