#include "platform/Font.h"

#include "platform/Twips.h"

#include <QStringList>

namespace outragix {

QFont printerFont(const Font& font) {
    QFont result(QStringList{font.face.name, font.face.standIn});
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setUnderline(font.underlined);
    return result;
}

QFont screenFont(const Font& font) {
    QFont result = printerFont(font);
    result.setPixelSize(toPixels(font.points * twipsPerPoint));
    // Full hinting changes the width of a text, and under Wine it erases "I" and "!" at this size.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

} // namespace outragix
