#pragma once

#include <QStringView>
#include <QTextOption>

namespace outragix {

// Lines wrap between words, and inside a word that is wider than the line. For each line of such a
// word Qt measures all the rest of it, which takes over twenty seconds on a megabyte; a text that
// holds an endless word is wrapped at any character instead.
inline QTextOption::WrapMode wrapModeFor(QStringView text) {
    constexpr int endless = 10'000;
    int wordLength = 0;
    for (const QChar character : text) {
        wordLength = character == u' ' || character == u'\n' ? 0 : wordLength + 1;
        if (wordLength == endless)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace outragix
