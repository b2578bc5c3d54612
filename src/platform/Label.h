// Opaque labels of plain text, standing, scrolling or answering a click.
#pragma once

#include "platform/Colours.h"
#include "platform/Control.h"
#include "platform/Font.h"

#include <QLabel>
#include <QStaticText>

namespace outragix {

struct LabelLook {
    Font font = {};
    Colour ink = colours::buttonText;
    Colour ground = colours::buttonFace;
    bool bordered = false;
    bool centred = false;
};

class Label : public Control<QLabel> {
public:
    Label(QWidget* container, const QString& name, Place place, const QString& text,
          const LabelLook& look = {});
};

// One line that is repainted many times a second, and so is laid out only once.
class ScrollingLabel : public Label {
public:
    ScrollingLabel(QWidget* container, const QString& name, Place place, const QString& text,
                   Colour ground);

private:
    void paintEvent(QPaintEvent* event) override;

    QStaticText line_;
};

class Link : public Label {
public:
    Link(QWidget* container, const QString& name, Place place, const QString& text,
         const LabelLook& look, Action onClick);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    Action onClick_;
};

} // namespace outragix
