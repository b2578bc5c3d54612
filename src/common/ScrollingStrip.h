// A control that drifts leftwards through its container and comes back from the right, without end.
#pragma once

#include "platform/Twips.h"

#include <chrono>

namespace outragix {

// The strip has no state of its own: the place of the moving control is all there is.
struct ScrollingStrip {
    // As often as the platform's timer allows.
    static constexpr std::chrono::milliseconds interval{1};

    Placed& moving;
    const Placed& container;
    Twips step;

    void tick() const {
        if (moving.place().left <= -moving.place().width)
            moving.setLeft(container.place().width);
        moving.setLeft(moving.place().left - step);
    }
};

} // namespace outragix
