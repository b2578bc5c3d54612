// The classic look, which the fixed layouts are drawn for.
#pragma once

#include "platform/Colours.h"

class QWidget;

namespace outragix {

// Replaces the desktop's style, colours and font for the whole program.
void adoptClassicLook();

// Makes a widget opaque, on the given ground.
void setColours(QWidget& widget, Colour ground, Colour ink = colours::buttonText);

} // namespace outragix
