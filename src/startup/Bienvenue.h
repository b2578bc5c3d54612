// The home window: the choice of a mode, a scrolling banana and a link to the product's site.
#pragma once

#include "platform/Buttons.h"
#include "platform/Containers.h"
#include "platform/Window.h"

namespace outragix {

class Bienvenue : public Window {
public:
    Bienvenue();

private:
    void switchToChosenMode();

    // The choice is held by these three buttons and nowhere else.
    OptionButton *Option1, *Option2, *Option3;
    PictureBox *Picture3, *Picture4;
};

} // namespace outragix
