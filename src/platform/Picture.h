// The pictures compiled into the program from assets/.
#pragma once

#include <QPixmap>

#include <optional>

namespace outragix {

struct Picture {
    const char* file = nullptr;    // no file, no picture
    std::optional<int> image = {}; // which one, in a file that holds square images side by side

    QPixmap pixmap() const;
};

} // namespace outragix
