// The creative window: the user picks or types each part of the letter.
#pragma once

#include "common/GeneratorWindow.h"

namespace outragix {

class creation : public GeneratorWindow {
public:
    creation();
};

} // namespace outragix
