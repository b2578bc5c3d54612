// What every control has: a container, a design name and a place.
#pragma once

#include "platform/Twips.h"

#include <QWidget>

#include <functional>

namespace outragix {

using Action = std::function<void()>;

inline QRect toPixels(const Place& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width),
            toPixels(place.height)};
}

template <class Widget>
class Control : public Widget, public Placed {
public:
    Control(QWidget* container, const QString& name, Place place)
        : Widget(container), Placed(place) {
        Widget::setObjectName(name);
        Widget::setGeometry(toPixels(place));
    }

private:
    void moved() final { Widget::setGeometry(toPixels(place())); }
};

} // namespace outragix
