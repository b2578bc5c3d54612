// A window timer: it ticks for as long as its window exists, shown or hidden.
#pragma once

#include "platform/Control.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace outragix {

class Timer : public QTimer {
public:
    Timer(QWidget* window, const QString& name, std::chrono::milliseconds interval, Action onTick)
        : QTimer(window) {
        setObjectName(name);
        callOnTimeout(this, std::move(onTick));
        start(std::max(interval, shortestInterval));
    }

private:
    // The pace of a Windows window timer. Qt would really tick every millisecond, which burns a
    // tenth of a core to scroll a text too fast to be read.
    static constexpr std::chrono::milliseconds shortestInterval{16};
};

} // namespace outragix
