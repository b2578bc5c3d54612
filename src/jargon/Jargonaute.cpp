/*
 * Passes the jargon phrases and JargonLayout to the base class, then places the controls that set
 * this window apart from the other random one.
 */
#include "jargon/Jargonaute.h"

#include "common/AddressesAndNames.h"
#include "common/WindowIds.h"
#include "jargon/JargonCatalogue.h"
#include "jargon/JargonLayout.h"

namespace outragix {

Jargonaute::Jargonaute()
    : RandomGeneratorWindow(windows::jargon, 7305, QuestionMarkIcon, jargonCatalogue(),
                            JargonLayout) {
    notice({3720, 1200}, {2400, 0, 9795, 315}, 15,
           "L'outragix téléchargé sur " + addresses::productHost + ", et sur " +
               addresses::downloadPortal + ". Retrouvez aussi " + names::otherProduct +
               ", aux même adresses....");

    heading(this, "Label4", {360, 3000, 4695, 375},
            {"On développe intéligemment ses arguments", headings::arguments.ink});
    argumentsOutline(7680, 5160);

    // The label is placed from the frame's corner, so its 120, 120 comes to 8160, 3360 in the
    // window and moves along with the frame.
    auto* frame = new Frame(this, "Frame1", {8040, 3240, 1575, 495});
    new Label(frame, "Label5", {120, 120, 1335, 255}, "Mode jargonaute",
              {.font = {.bold = true}, .ink = 0xFF8000});

    // The letter box ends at 4560 + 1335 = 5895, which is 225 short of the number given to
    // buttonBar, so change the two together.
    letterBox(this, {120, 4560, 10215, 1335});
    buttonBar(6120);
}

} // namespace outragix
