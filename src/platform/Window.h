// A top-level window with a fixed layout.
#pragma once

#include "platform/Colours.h"
#include "platform/Control.h"
#include "platform/Picture.h"
#include "platform/WindowId.h"

#include <QWidget>

#include <vector>

namespace outragix {

enum class Border {
    Sizable,     // minimise, maximise and close boxes
    Fixed,       // minimise and close boxes
    CaptionOnly, // sizable, with no box at all: the window cannot be closed
};

struct WindowDesign {
    WindowId id;
    QString caption;
    Place client;         // on the screen
    bool centred = false; // if so, only the size of the client area counts
    Border border = Border::Sizable;
    Picture icon = {};
    Colour ground = colours::buttonFace;
    Picture background = {};
};

// Controls belong to the container they are created in, and each covers those created before it.
class Window : public QWidget {
public:
    explicit Window(const WindowDesign& design);

    // Shows the window, restores it if it is minimised and brings it to the front.
    void present();

    void onClose(Action action) { onClose_ = std::move(action); }

protected:
    // The first control has the focus when the window is first shown.
    void setTabStops(std::vector<QWidget*> controls);

private:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Border border_;
    QPixmap background_;
    std::vector<QWidget*> tabStops_;
    Action onClose_ = [] {};
};

} // namespace outragix
