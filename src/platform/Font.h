// Fonts, as the layouts name them.
#pragma once

#include <QFont>

#include <array>

namespace outragix {

// A named face and what serves where it cannot be had. The desktop's own fallback is often so much
// wider that the headings would overflow.
struct Face {
    const char* name;
    std::array<const char*, 2> standIns; // for Linux and for Windows, of identical measures
};

namespace faces {
constexpr std::array sans{"Liberation Sans", "Arial"};
constexpr std::array serif{"Liberation Serif", "Times New Roman"};

constexpr Face msSansSerif{"MS Sans Serif", sans};
constexpr Face arial{"Arial", sans};
constexpr Face timesNewRoman{"Times New Roman", serif};
constexpr Face sylfaen{"Sylfaen", serif};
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
