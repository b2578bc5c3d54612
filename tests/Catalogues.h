// Ways of looking at a catalogue, for the tests of both.
#pragma once

#include "common/PhraseCatalogue.h"

#include <QList>

namespace outragix {

inline QList<int> itemCounts(PhraseCatalogue catalogue) {
    QList<int> counts;
    for (int number = 1; number <= catalogue.slotCount(); ++number)
        counts << catalogue.slot(number).itemCount();
    return counts;
}

inline std::vector<Text> firstPhrases(PhraseCatalogue catalogue) {
    std::vector<Text> phrases;
    for (int number = 1; number <= catalogue.slotCount(); ++number)
        phrases.emplace_back(catalogue.slot(number).item(0));
    return phrases;
}

} // namespace outragix
