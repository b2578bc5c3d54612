// Chance, behind an interface so that any run can be replayed.
#pragma once

#include <cstdint>

namespace outragix {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void reseed() = 0;
    virtual float draw() = 0; // uniform over [0, 1)
};

// The one generator of the whole program, reseeded from the system clock.
RandomSource& clockRandomSource();

// Keeps only the 24 bits that a float holds exactly. std::uniform_real_distribution<float> rounds
// instead, and may round up to 1.
constexpr float toUnitInterval(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * 0x1p-24F;
}

} // namespace outragix
