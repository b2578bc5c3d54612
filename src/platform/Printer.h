// Printing, on the default printer or not at all.
#pragma once

#include "platform/Font.h"
#include "platform/Twips.h"

#include <QString>

namespace outragix {

struct PrintSettings {
    Font font;
    int dotsPerInch;
    Twips topMargin; // both from the edges of the printable area
    Twips leftMargin;
};

// Prints CR LF text as one document, wrapping lines and breaking pages so that all of it reaches
// the printer's current paper. The user is told when the print cannot be made. Success is never
// announced, because Qt reports it even for a job that the print server refuses.
void print(const QString& text, const PrintSettings& settings);

} // namespace outragix
