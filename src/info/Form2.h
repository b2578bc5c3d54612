// The about window: credits and three web links.
#pragma once

#include "platform/Window.h"

namespace outragix {

class Form2 : public Window {
public:
    Form2();
};

} // namespace outragix
