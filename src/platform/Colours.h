// The system colours: one fixed scheme, the same under every desktop theme.
#pragma once

#include <cstdint>

namespace outragix {

using Colour = std::uint32_t; // 0xRRGGBB

namespace colours {

constexpr Colour buttonFace = 0xD4D0C8;
constexpr Colour buttonText = 0x000000;
constexpr Colour buttonHighlight = 0xFFFFFF;
constexpr Colour buttonShadow = 0x808080;
constexpr Colour buttonDarkShadow = 0x404040;
constexpr Colour window = 0xFFFFFF;
constexpr Colour windowText = 0x000000;
constexpr Colour highlight = 0x0A246A;
constexpr Colour highlightText = 0xFFFFFF;
constexpr Colour greyText = 0x808080;
constexpr Colour tooltip = 0xFFFFE1;
constexpr Colour tooltipText = 0x000000;
constexpr Colour menuText = 0x000000;

// These two serve as grounds for black text, so they must stay light.
constexpr Colour inactiveCaption = 0xBFCDDB;
constexpr Colour captionText = 0xFFFFFF;

} // namespace colours
} // namespace outragix
