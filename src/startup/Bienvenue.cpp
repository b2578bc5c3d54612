/*
 * Lays out the home window and turns the choice among three options into a switch of windows. The
 * constructor creates the controls, starts the timer that moves the picture, and connects the
 * start button and the link to their actions. The button's action reads the choice from the
 * options, shows the matching window, hides the others and this one, and finally goes back to the
 * first option.
 */
#include "startup/Bienvenue.h"

#include "common/AddressesAndNames.h"
#include "common/Pictures.h"
#include "common/ScrollingStrip.h"
#include "common/WindowIds.h"
#include "platform/Instances.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "startup/OpenWebPage.h"

namespace outragix {
namespace {

constexpr Colour ground = colours::inactiveCaption;
constexpr Font bold{.bold = true};

struct MenuMode {
    const OptionButton* option;
    WindowId generator;
};

} // namespace

Bienvenue::Bienvenue()
    : Window({.id = windows::home,
              .caption = "Bienvenue",
              .client = {6180, 4650, 2445, 5370},
              .icon = ArrowIcon,
              .ground = ground}) {
    // The option itself is only 255 twips wide, 17 pixels, so a separate label beside it shows the
    // caption. Each has its own top, since the labels differ in height.
    const auto mode = [this](const QString& option, Twips top, const QString& label, Place place,
                             const QString& text) {
        new Label(this, label, place, text, {.font = bold, .ground = ground});
        return new OptionButton(this, option, {120, top, 255, 255}, text);
    };
    Option1 = mode("Option1", 480, "Label1", {480, 360, 1575, 375}, "Fonction automatique");
    Option2 = mode("Option2", 1080, "Label2", {480, 960, 1455, 375}, "Fonction créative");
    Option3 = mode("Option3", 1560, "Label3", {480, 1560, 1335, 495}, "Mode jargonaute");
    Option1->setChecked(true);

    auto* start =
        new Button(this, "Command1", {480, 2160, 1335, 855}, "C'est parti...",
                   {.font = bold, .picture = ArrowIcon}, [this] { switchToChosenMode(); });

    Picture3 =
        new PictureBox(this, "Picture3", {120, 3120, 2055, 1575}, {.ground = colours::menuText});
    Picture4 =
        new PictureBox(Picture3->inside(), "Picture4", {240, -240, 1695, 1695},
                       {.picture = BananaPicture, .ground = colours::window, .bordered = false});
    // The timer's action holds a copy, because this local strip is gone once the constructor
    // returns.
    const ScrollingStrip strip{*Picture4, *Picture3, 10};
    new Timer(this, "Timer1", ScrollingStrip::interval, [strip] { strip.tick(); });

    new Link(this, "Label4", {240, 4920, 1935, 255}, addresses::productHost,
             {.font = bold, .ink = 0x0000FF, .ground = 0x80FFFF},
             [this] { OpenWebPage(*this, addresses::product); });

    // Tab follows this order rather than the layout: Option3 comes last although it stands above
    // the start button. Option1 must stay first to have the focus when the window opens.
    setTabStops({Option1, Option2, start, Picture3, Picture4, Option3});
}

void Bienvenue::switchToChosenMode() {
    const MenuMode modes[] = {
        {Option1, windows::automatic}, {Option2, windows::creative}, {Option3, windows::jargon}};

    // Showing comes first, so that some window is on the screen at every moment.
    for (const MenuMode& mode : modes)
        if (mode.option->isChecked())
            Show(mode.generator);
    for (const MenuMode& mode : modes)
        if (!mode.option->isChecked())
            Hide(mode.generator);
    Hide(windows::home);

    // The reset has to come last, because both loops above read the choice from these same
    // buttons.
    Option1->setChecked(true);
}

} // namespace outragix
