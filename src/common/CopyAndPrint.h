// The two ways in which a generated text leaves the program.
#pragma once

#include "platform/TextBox.h"

namespace outragix {

// Leaves the box focused, with its whole text selected. An empty box leaves the clipboard alone.
void CopyText(TextBox& letterBox);

void PrintText(const QString& text);

} // namespace outragix
