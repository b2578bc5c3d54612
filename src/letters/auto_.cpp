/*
 * Builds the automatic letter window: the base class receives the letter phrases and LetterLayout,
 * and the constructor then places what a letter needs, slots 9 to 12 among it.
 */
#include "letters/auto_.h"

#include "common/AddressesAndNames.h"
#include "common/WindowIds.h"
#include "letters/LetterCatalogue.h"
#include "letters/LetterLayout.h"

namespace outragix {

auto_::auto_()
    : RandomGeneratorWindow(windows::automatic, 8250, ArrowIcon, automaticLetterCatalogue(),
                            LetterLayout) {
    heading(this, "Label4", {360, 3000, 9495, 375}, headings::arguments);
    argumentsOutline(10320, 9960);
    slot(this, 9, {7440, 3480, 2415, 315});

    heading(this, "Label5", {360, 4320, 1335, 255}, headings::conclusion);
    // The pair 240 to 1800 spans the heading above, which runs from 360 to 360 + 1335 = 1695; a
    // longer heading needs a wider pair.
    outline({120, 4440}, {2280, 5160}, {240, 1800}, {17, 18, 16, 20, 19});
    slot(this, 10, {240, 4680, 1935, 315});

    heading(this, "Label6", {3000, 4320, 1575, 255}, headings::signature);
    outline({2760, 4440}, {6960, 5160}, {2880, 4680}, {22, 25, 21, 23, 24});
    slot(this, 11, {2880, 4680, 2055, 315});
    // Starts at 4920, 15 before slot 11 ends at 2880 + 2055 = 4935, so the borders of the two
    // boxes overlap.
    slot(this, 12, {4920, 4680, 1935, 315});

    notice({7080, 4560}, {1440, 0, 10755, 315}, 10,
           "Retrouvez l'outragix et ses mises a jour sur " + addresses::product +
               "   //--// PUB : visitez " + addresses::partner + " rubrique \"" +
               names::partnerSection + "\" .");
    letterBox(this, {120, 5400, 10215, 1335});
    buttonBar(6960);
}

} // namespace outragix
