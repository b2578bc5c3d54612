// Opaque labels of plain text, and labels that answer a click.
#pragma once

#include "platform/Colours.h"
#include "platform/Control.h"
#include "platform/Font.h"

#include <QLabel>

namespace outragix {

struct LabelLook {
    Font font = {};
    Colour ink = colours::buttonText;
    Colour ground = colours::buttonFace;
    bool bordered = false;
    bool centred = false;
    bool wraps = true;
};

class Label : public Control<QLabel> {
public:
    Label(QWidget* container, const QString& name, Place place, const QString& text,
          const LabelLook& look = {});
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
