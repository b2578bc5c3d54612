#include "platform/RandomSource.h"

#include <chrono>
#include <random>

namespace outragix {
namespace {

class ClockRandomSource : public RandomSource {
public:
    void reseed() override {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        // The old state goes in too, so that two reseeds within one tick of the clock differ.
        std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                           nextBits()};
        engine_.seed(seed);
    }

    float draw() override { return toUnitInterval(nextBits()); }

private:
    std::uint32_t nextBits() { return static_cast<std::uint32_t>(engine_()); }

    std::mt19937 engine_;
};

} // namespace

RandomSource& clockRandomSource() {
    static ClockRandomSource source;
    return source;
}

} // namespace outragix
