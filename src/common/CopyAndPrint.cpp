/*
 * Copies by way of the box's own selection, and prints with one fixed font and margins.
 */
#include "common/CopyAndPrint.h"

#include "platform/Printer.h"

namespace outragix {

void CopyText(TextBox& letterBox) {
    // Must precede the copy, which takes what is selected.
    letterBox.selectAll();
    letterBox.setFocus();
    letterBox.copy();
}

void PrintText(const QString& text) {
    print(text, {.font = {.face = faces::timesNewRoman, .points = 10},
                 .dotsPerInch = 300,
                 .topMargin = 1000,
                 .leftMargin = 1000});
}

} // namespace outragix
