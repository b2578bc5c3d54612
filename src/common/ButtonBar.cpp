/*
 * Lays out a row of buttons from left to right and gives each its action. Print and copy work on
 * the letter box handed in, generating is left to the caller, and the buttons that lead to other
 * windows need only their ids.
 */
#include "common/ButtonBar.h"

#include "common/CopyAndPrint.h"
#include "common/WindowIds.h"
#include "platform/Application.h"
#include "platform/Instances.h"

namespace outragix {

ButtonBar::ButtonBar(QWidget* window, const ButtonBarDesign& design, TextBox* letterBox,
                     Action onGenerate) {
    constexpr Twips gap = 225;
    Place place{120, design.top, design.width, 975};
    // Call order is screen order, as each call moves the place on: with a width of 1095 the left
    // edges are 120, 1440, 2760 and so on.
    const auto next = [&](const ButtonBarDesign::Wording& wording, Picture picture, Action onClick,
                          Picture pressed = {}) {
        auto* button =
            new Button(window, wording.name, place, wording.caption,
                       {{.bold = true}, wording.tooltip, picture, pressed}, std::move(onClick));
        place.left += place.width + gap;
        return button;
    };
    const auto showing = [](WindowId id) { return [id] { Show(id); }; };

    generate = next(design.generate, ArrowIcon, std::move(onGenerate));
    // The text is read at the click, so changes typed by hand are printed too.
    print = next(design.print, PrinterIcon, [letterBox] { PrintText(letterBox->text()); });
    copy = next(design.copy, CameraIcon, [letterBox] { CopyText(*letterBox); });
    home = next(design.home, BackArrowIcon, showing(windows::home));
    help = next(design.help, HelpPicture, showing(windows::help), design.helpPressed);
    about = next(design.about, PageIcon, showing(windows::about));
    contact = next(design.contact, PencilIcon, showing(windows::contact));
    place.width = 1215;
    quit = next(design.quit, DoorIcon, End);
}

} // namespace outragix
