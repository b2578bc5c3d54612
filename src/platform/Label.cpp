/*
 * Builds labels whose vertical alignment depends on how their text fits. Text, font, frame and
 * word wrap are therefore set first, since each changes the height that is then measured. The
 * scrolling variant replaces the label's painting with a prepared static text, and the clickable
 * one runs its action when the left button is released.
 */
#include "platform/Label.h"

#include "platform/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace outragix {

Label::Label(QWidget* container, const QString& name, Place place, const QString& text,
             const LabelLook& look)
    : Control(container, name, place) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(screenFont(look.font));
    setColours(*this, look.ground, look.ink);
    setWordWrap(true);
    if (look.bordered)
        setFrameStyle(WinPanel | Sunken);

    // A text one pixel too tall gives up the blank above its capitals rather than its descenders.
    const bool barelyTooTall = heightForWidth(width()) == height() + 1;
    // In a label 33 pixels high, a text that needs 34 is aligned at the bottom; one that needs 33
    // or 35 stays at the top.
    setAlignment((barelyTooTall ? Qt::AlignBottom : Qt::AlignTop) |
                 (look.centred ? Qt::AlignHCenter : Qt::AlignLeft));
}

ScrollingLabel::ScrollingLabel(QWidget* container, const QString& name, Place place,
                               const QString& text, Colour ground)
    : Label(container, name, place, text, {.ground = ground}), line_(text) {
    setWordWrap(false);
    line_.setTextFormat(Qt::PlainText);
}

void ScrollingLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawStaticText(0, 0, line_);
}

Link::Link(QWidget* container, const QString& name, Place place, const QString& text,
           const LabelLook& look, Action onClick)
    : Label(container, name, place, text, look), onClick_(std::move(onClick)) {}

void Link::mousePressEvent(QMouseEvent* event) {
    event->accept(); // so that the release comes here too
}

void Link::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the label before letting go cancels the click. The position and rect() are both
    // relative to the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        onClick_();
}

} // namespace outragix
