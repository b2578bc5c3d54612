/*
 * Sets the fixed words, punctuation and line ends around texts numbered from 1; fewer than twelve
 * throw std::out_of_range, and any beyond the twelfth are ignored.
 */
#include "letters/LetterLayout.h"

namespace outragix {

Text LetterLayout(const std::vector<Text>& texts) {
    const auto slot = [&](int number) { return texts.at(number - 1); };
    Text letter;
    letter += u"Espèce de " + slot(1) + u" " + slot(2) + u", " + slot(3) + u" " + slot(4) + u"\r\n";
    letter +=
        slot(5) + u", " + slot(6) + u" " + slot(7) + u" " + slot(8) + u" " + slot(9) + u" ! \r\n";
    letter += u"Va " + slot(10) + u" ! \r\n";
    letter += u"Signé : Ton " + slot(11) + u" " + slot(12) + u".";
    return letter;
}

} // namespace outragix
