// Fonts, as the layouts name them.
#pragma once

#include <QFont>

namespace outragix {

// A named face and what serves where it is not installed. The desktop's own fallback is often so
// much wider that the headings would overflow.
struct Face {
    const char* name;
    const char* standIn;
};

namespace faces {
constexpr Face arial{"Arial", "Liberation Sans"};
constexpr Face timesNewRoman{"Times New Roman", "Liberation Serif"};
constexpr Face sylfaen{"Sylfaen", "Liberation Serif"};

// The real one is a bitmap face: Qt draws it one size too large for its boxes, and it cannot follow
// the screen's scale. Arial has nearly its measures, and exactly those of Liberation Sans.
constexpr Face msSansSerif = arial;
} // namespace faces

struct Font {
    Face face = faces::msSansSerif;
    float points = 8.25F;
    bool bold = false;
    bool underlined = false;
};

QFont printerFont(const Font& font);

// Sized for 96 dpi whatever the screen reports, so that texts and their boxes scale together.
QFont screenFont(const Font& font);

} // namespace outragix
