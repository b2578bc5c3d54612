/*
 * Pairs each slot definition with its starting text, and hands the current texts out in slot
 * order.
 */
#include "common/PhraseCatalogue.h"

#include <algorithm>

namespace outragix {

PhraseCatalogue::PhraseCatalogue(const std::vector<SlotDefinition>& definitions,
                                 const std::vector<Phrase>& placeholders) {
    // Matched by position: too few placeholders make at() throw, and surplus ones are ignored.
    for (std::size_t index = 0; index < definitions.size(); ++index)
        slots_.emplace_back(definitions[index], placeholders.at(index));
}

std::vector<Text> PhraseCatalogue::editTexts() const {
    std::vector<Text> texts(slots_.size());
    std::ranges::transform(slots_, texts.begin(), &PhraseSlot::editText);
    return texts;
}

} // namespace outragix
