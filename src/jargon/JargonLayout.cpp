/*
 * Numbers the texts from 1, so slot(1) reads texts[0]; fewer than eight texts throw
 * std::out_of_range, and texts past the eighth are ignored.
 */
#include "jargon/JargonLayout.h"

namespace outragix {

Text JargonLayout(const std::vector<Text>& texts) {
    const auto slot = [&](int number) { return texts.at(number - 1); };
    Text paragraph;
    paragraph += slot(1) + u" " + slot(2) + u" " + slot(3) + u" " + slot(4) + u"\r\n";
    paragraph += slot(5) + u" " + slot(6) + u" " + slot(7) + u" " + slot(8) + u".";
    return paragraph;
}

} // namespace outragix
