/*
 * Loads a picture from the program's resources, whole or as one square of a strip.
 */
#include "platform/Picture.h"

namespace outragix {

QPixmap Picture::pixmap() const {
    if (!file)
        return {};
    const QPixmap whole(QString(":/assets/") + file);
    const int side = whole.height();
    // In a strip 32 pixels high, image 2 starts at x = 64.
    return image ? whole.copy(*image * side, 0, side, side) : whole;
}

} // namespace outragix
