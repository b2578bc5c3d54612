// The jargon window: one click draws a paragraph of hollow official prose.
#pragma once

#include "common/RandomGeneratorWindow.h"

namespace outragix {

class Jargonaute : public RandomGeneratorWindow {
public:
    Jargonaute();
};

} // namespace outragix
