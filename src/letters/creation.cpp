/*
 * Builds the creative letter window, where each of the twelve slots has its own place under a
 * heading. The base class receives the same phrases and layout as the automatic window, with other
 * placeholders. The constructor nests slots and headings in frames, adds the letter box and the
 * buttons, and sets the tab order last, because that list needs controls made earlier. The
 * Generate and Reset actions work on this window through the captured pointer.
 */
#include "letters/creation.h"

#include "common/AddressesAndNames.h"
#include "common/WindowIds.h"
#include "letters/LetterCatalogue.h"
#include "letters/LetterLayout.h"

namespace outragix {
namespace {

QString caption() {
    return "L'outragix créatif" + QString(28, u'-') + ">" + addresses::productHost + "<" +
           QString(56, u'-');
}

// Sets only what differs in this window; a field that is not mentioned, such as the whole of the
// generate button, keeps the default of ButtonBarDesign.
ButtonBarDesign barDesign() {
    ButtonBarDesign bar{.top = 7320, .width = 1215, .helpPressed = {}};
    bar.print.name = "Command7";
    bar.copy.name = "Command6";
    bar.copy.tooltip = "Copiez la lettre dans le presse papier";
    bar.home.name = "Command9";
    bar.home.caption = "retourner au menu";
    bar.help.name = "Command8";
    bar.help.tooltip = "Besoin d'aide?";
    bar.about.name = "Command2";
    bar.contact.tooltip = "Des insultes à rajouter?";
    bar.quit.caption = "Quitter";
    bar.quit.tooltip = "Tu files...";
    return bar;
}

} // namespace

creation::creation()
    : GeneratorWindow(windows::creative, caption(), {1965, 1260, 11565, 9375}, BananaIcon,
                      creativeLetterCatalogue(), LetterLayout) {
    banner({1800, 0, 7680, 1080});

    // Where the frame of a heading overlaps that of its slots, it comes second and stays whole.
    auto* frame = new Frame(this, "Frame1", {120, 1920, 4215, 495});
    // Places inside a frame count from the frame's corner. Neighbouring boxes overlap by 15: slot
    // 1 ends at 120 + 2535 = 2655 and slot 2 starts at 2640.
    slot(frame, 1, {120, 120, 2535, 315});
    slot(frame, 2, {2640, 120, 1455, 315});
    // Ends at 1080 + 855 = 1935, 15 below the top of Frame1. Qt stacks later siblings higher,
    // hence the order. The variable can be reused because the window owns each frame.
    frame = new Frame(this, "Frame2", {120, 1080, 4215, 855});
    heading(frame, "Label1", {240, 360, 3735, 375}, headings::opening);

    frame = new Frame(this, "Frame3", {4440, 1920, 6975, 495});
    slot(frame, 3, {120, 120, 2175, 315});
    slot(frame, 4, {2280, 120, 2655, 315});
    slot(frame, 5, {4920, 120, 1935, 315});
    frame = new Frame(this, "Frame4", {4440, 1080, 6975, 855});
    heading(frame, "Label2", {1080, 360, 4695, 255}, headings::attack);

    frame = new Frame(this, "Frame6", {120, 2640, 11295, 735});
    heading(frame, "Label3", {240, 240, 10455, 375}, headings::arguments);
    frame = new Frame(this, "Frame5", {120, 3600, 11295, 495});
    slot(frame, 6, {120, 120, 2535, 315});
    slot(frame, 7, {2640, 120, 3495, 315});
    slot(frame, 8, {6120, 120, 2175, 315});
    slot(frame, 9, {8280, 120, 2775, 315});

    frame = new Frame(this, "Frame8", {120, 4320, 2295, 615});
    heading(frame, "Label4", {480, 240, 1335, 255}, headings::conclusion);
    frame = new Frame(this, "Frame9", {120, 5160, 3135, 495});
    slot(frame, 10, {120, 120, 2895, 315});

    // Holds two more frames, so the offsets add up: slot 11 lies at 3360 + 120 + 120 = 3600 across
    // and 4440 + 600 + 240 = 5280 down.
    auto* signature = new Frame(this, "Frame10", {3360, 4440, 8055, 1215});
    frame = new Frame(signature, "Frame12", {120, 600, 7095, 615});
    slot(frame, 11, {120, 240, 2295, 315});
    slot(frame, 12, {2520, 240, 2655, 315});
    frame = new Frame(signature, "Frame11", {120, 120, 1695, 615});
    heading(frame, "Label6", {120, 240, 1575, 255}, headings::signature);

    frame = new Frame(this, "Frame7", {120, 6000, 11295, 1095});
    letterBox(frame, {240, 120, 10815, 855});

    // Kept in a variable only because its buttons are named one by one in the tab order below.
    const ButtonBar bar(this, barDesign(), Text1, [this] { assemble(); });
    // Puts a single space in the letter box, not an empty text, and leaves the combo boxes alone.
    auto* reset = new Button(this, "Command3", {120, 8400, 1215, 375}, "Reset",
                             {.font = {.bold = true}}, [this] { Text1->setText(" "); });
    new Frame(this, "Frame13", {1440, 8520, 9975, 135});

    // clang-format off
    setTabStops({Combo[1], Combo[2], Combo[3], Combo[4], Combo[5], Combo[6], Combo[7], Combo[8],
                 Combo[9], bar.generate, Text1, bar.about, reset, bar.contact, bar.quit, Picture1,
                 Combo[10], Combo[11], Combo[12], bar.copy, bar.print, bar.help, bar.home});
    // clang-format on
}

} // namespace outragix
