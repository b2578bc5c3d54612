#include "common/RandomFill.h"

namespace outragix {

void RandomFill(PhraseCatalogue& catalogue, RandomSource& source) {
    source.reseed();
    for (int number = 1; number <= catalogue.slotCount(); ++number) {
        PhraseSlot& slot = catalogue.slot(number);
        // Even with the largest draw, the rounded product stays below any 16-bit count.
        const float position = static_cast<float>(slot.itemCount()) * source.draw();
        slot.setEditText(Text(slot.item(static_cast<std::int16_t>(position))));
    }
}

} // namespace outragix
