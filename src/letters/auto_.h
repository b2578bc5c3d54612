// The automatic window: one click draws a whole letter at random.
#pragma once

#include "common/RandomGeneratorWindow.h"

namespace outragix {

class auto_ : public RandomGeneratorWindow {
public:
    auto_();
};

} // namespace outragix
