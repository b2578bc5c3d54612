// The contact window: how to reach the maker, in a box that the text can be copied from.
#pragma once

#include "platform/Window.h"

namespace outragix {

class Form3 : public Window {
public:
    Form3();
};

} // namespace outragix
