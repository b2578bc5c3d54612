// Places and sizes. Every layout is written in twips, 1440 to the inch.
#pragma once

#include <cmath>

namespace outragix {

using Twips = float;

struct Point {
    Twips x, y;
};

struct Place {
    Twips left, top, width, height;
};

// Logical pixels, 96 to the inch; Qt multiplies them by the screen's own scale.
constexpr Twips twipsPerPixel = 15;
constexpr Twips twipsPerPoint = 20;

inline int toPixels(Twips length) {
    return static_cast<int>(std::lround(length / twipsPerPixel));
}

// The place of a control. It is held in twips and never read back from pixels, so that steps
// shorter than a pixel add up exactly.
class Placed {
public:
    explicit Placed(Place place) : place_(place) {}
    virtual ~Placed() = default;

    const Place& place() const { return place_; }

    void setLeft(Twips left) {
        place_.left = left;
        moved();
    }

private:
    virtual void moved() {}

    Place place_;
};

} // namespace outragix
