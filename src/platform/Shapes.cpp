/*
 * Draws a line as a widget filled with the pen's colour, so that only its place has to be
 * computed, once. The other figures keep their pen and are painted afresh on each paint event,
 * over whatever lies behind them.
 */
#include "platform/Shapes.h"

#include "platform/Look.h"

#include <QPainter>

#include <algorithm>

namespace outragix {
namespace {

// From (0, 0) to (300, 0) with a pen of 3 pixels, the thickness is 45 twips and the overhang 15,
// which gives a place at (-15, -15) of 345 by 45. With 1 pixel there is no overhang, and the width
// of 315 takes in the end pixel.
Place coveredBy(Point from, Point to, Pen pen) {
    const Twips thickness = static_cast<Twips>(pen.pixels) * twipsPerPixel;
    const Twips overhang = (thickness - twipsPerPixel) / 2;
    return {from.x - overhang, from.y - overhang, to.x - from.x + thickness,
            to.y - from.y + thickness};
}

} // namespace

Line::Line(QWidget* container, const QString& name, Point from, Point to, Pen pen)
    : Control(container, name, coveredBy(from, to, pen)) {
    setColours(*this, pen.colour);
}

Shape::Shape(QWidget* container, const QString& name, Place place, Figure figure, Pen pen)
    : Control(container, name, place), figure_(figure), pen_(pen) {}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(pen_.colour), pen_.pixels));

    // A pen straddles its path, so without this inset the outer half of the stroke would fall
    // outside the widget and be clipped.
    const qreal inset = pen_.pixels / 2.0;
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal side = std::min(outline.width(), outline.height());
    if (figure_ == Figure::RoundedRectangle) {
        painter.drawRoundedRect(outline, side / 4, side / 4);
    } else {
        painter.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
        painter.drawEllipse(outline.center(), side / 2, side / 2);
    }
}

} // namespace outragix
