// Controls that hold other controls: picture boxes, frames and tabs.
#pragma once

#include "platform/Colours.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Picture.h"

#include <QFrame>
#include <QTabWidget>

namespace outragix {

struct PictureBoxLook {
    Picture picture = {}; // drawn unscaled from the inner top-left corner
    Colour ground = colours::buttonFace;
    bool bordered = true;
};

class PictureBox : public Control<QFrame> {
public:
    PictureBox(QWidget* container, const QString& name, Place place, const PictureBoxLook& look);

    // The container for the box's controls, which cuts them off at the border.
    QWidget* inside() const { return inside_; }

private:
    void paintEvent(QPaintEvent* event) override;

    QPixmap picture_;
    QWidget* inside_;
};

// An etched border whose top edge runs at half the height of its caption, even an empty one.
class Frame : public Control<QWidget> {
public:
    Frame(QWidget* container, const QString& name, Place place, QString caption = {},
          const Font& font = {});

private:
    void paintEvent(QPaintEvent* event) override;

    QString caption_;
    QFont captionFont_; // not the widget's font, which the controls inside would inherit
};

class TabControl : public Control<QTabWidget> {
public:
    using Control::Control;

    // Gives the container for the page's controls, which are placed from the tab control's corner.
    // In the caption, "&" marks the access key.
    QWidget* addPage(const QString& caption);
};

} // namespace outragix
