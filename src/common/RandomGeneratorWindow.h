// What the automatic and jargon windows share: "Générez" draws every slot at random, the slots
// stand in boxes of thin lines, and a notice scrolls by.
#pragma once

#include "common/GeneratorWindow.h"

namespace outragix {

class RandomGeneratorWindow : public GeneratorWindow {
protected:
    // Lays out what is alike in both windows: the banner, the first two boxes and slots 1 to 8.
    RandomGeneratorWindow(WindowId id, Twips height, Picture icon, PhraseCatalogue catalogue,
                          Layout layout);

    // The five lines of a box, by their numbers: 1 stands for Line1.
    struct Lines {
        int left, right, bottom, topLeft, topRight;
    };
    // Where the top edge of a box leaves room for its heading.
    struct Gap {
        Twips from, to;
    };
    void outline(Point topLeft, Point bottomRight, Gap gap, Lines lines);

    // The box about slot 6 and those beside it, whose width differs.
    void argumentsOutline(Twips right, Twips gapEnd);

    void notice(Point viewport, Place label, Twips step, const QString& text);

    // Comes last, since it also sets the tab order.
    void buttonBar(Twips top);

private:
    PictureBox* Picture2 = nullptr;
    Label* Label8 = nullptr;
};

} // namespace outragix
