// The help window: three pages of fixed text.
#pragma once

#include "platform/Window.h"

namespace outragix {

class aide : public Window {
public:
    aide();
};

} // namespace outragix
