// Drawn controls: lines and outlines, transparent wherever they do not draw.
#pragma once

#include "platform/Colours.h"
#include "platform/Control.h"

namespace outragix {

struct Pen {
    int pixels = 1;
    Colour colour = colours::windowText;
};

// A horizontal or vertical line, given from its top-left end. Both ends are drawn.
class Line : public Control<QWidget> {
public:
    Line(QWidget* container, const QString& name, Point from, Point to, Pen pen = {});
};

enum class Figure { RoundedRectangle, HatchedCircle };

class Shape : public Control<QWidget> {
public:
    Shape(QWidget* container, const QString& name, Place place, Figure figure, Pen pen = {});

private:
    void paintEvent(QPaintEvent* event) override;

    Figure figure_;
    Pen pen_;
};

} // namespace outragix
