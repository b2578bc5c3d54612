#pragma once

#include <compare>
#include <string_view>

namespace outragix {

// Lets one window ask for another without knowing its class.
struct WindowId {
    std::string_view name;

    auto operator<=>(const WindowId&) const = default;
};

} // namespace outragix
