#pragma once

#include "common/PhraseCatalogue.h"

namespace outragix {

// Joins twelve texts, exactly as they are, into the four lines of a letter.
Text LetterLayout(const std::vector<Text>& texts);

} // namespace outragix
