#include "platform/Font.h"

#include "platform/Twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace outragix {

QFont printerFont(const Font& font) {
    QStringList families(font.face.standIns.begin(), font.face.standIns.end());
    // A bitmap face, as MS Sans Serif is on Windows, comes out of Qt one size too large for its
    // boxes and cannot follow the screen's scale.
    if (QFontDatabase::isSmoothlyScalable(font.face.name))
        families.prepend(font.face.name);
    QFont result(families);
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
