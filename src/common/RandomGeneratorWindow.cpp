/*
 * Lays out what the randomly filled windows have in common and connects the generate button and
 * the scrolling notice. The constructor creates slots 1 to 8; a derived window adds the rest. Its
 * letter box and further slots have to exist before buttonBar() runs, which hands on Text1 and
 * lists the boxes present.
 */
#include "common/RandomGeneratorWindow.h"

#include "common/ScrollingStrip.h"
#include "platform/Shapes.h"
#include "platform/Timer.h"

namespace outragix {

RandomGeneratorWindow::RandomGeneratorWindow(WindowId id, Twips height, Picture icon,
                                             PhraseCatalogue catalogue, Layout layout)
    : GeneratorWindow(id, "L'outragix automatik lol", {2370, 1665, 10725, height}, icon,
                      std::move(catalogue), layout) {
    banner({1440, 120, 7695, 1095});

    // This heading is wider than its gap, so it comes after the lines and covers them.
    outline({120, 1800}, {4440, 2640}, {480, 1560}, {2, 3, 1, 5, 4});
    heading(this, "Label3", {240, 1680, 3735, 375}, headings::opening);
    slot(this, 1, {240, 2160, 2535, 315});
    slot(this, 2, {2880, 2160, 1455, 315});

    heading(this, "Label2", {4920, 1680, 3495, 255}, headings::attack);
    outline({4680, 1800}, {10320, 2640}, {4800, 8400}, {6, 8, 7, 9, 10});
    slot(this, 3, {4800, 2160, 1815, 315});
    slot(this, 4, {6600, 2160, 2055, 315});
    slot(this, 5, {8640, 2160, 1575, 315});

    slot(this, 6, {360, 3480, 2535, 315});
    slot(this, 7, {2880, 3480, 2175, 315});
    slot(this, 8, {5040, 3480, 2415, 315});
}

void RandomGeneratorWindow::outline(Point topLeft, Point bottomRight, Gap gap, Lines lines) {
    const auto [left, top] = topLeft;
    const auto [right, bottom] = bottomRight;
    const auto line = [this](int number, Point from, Point to) {
        new Line(this, "Line" + QString::number(number), from, to);
    };
    line(lines.left, {left, top}, {left, bottom});
    line(lines.right, {right, top}, {right, bottom});
    line(lines.bottom, {left, bottom}, {right, bottom});
    // The top edge is two lines with a hole between them. In the first box they run from 120 to
    // 480 and from 1560 to 4440, which leaves 1080 twips open.
    line(lines.topLeft, {left, top}, {gap.from, top});
    line(lines.topRight, {gap.to, top}, {right, top});
}

void RandomGeneratorWindow::argumentsOutline(Twips right, Twips gapEnd) {
    outline({120, 3120}, {right, 3960}, {240, gapEnd}, {12, 15, 11, 13, 14});
}

void RandomGeneratorWindow::notice(Point viewport, Place label, Twips step, const QString& text) {
    constexpr Colour ground = colours::inactiveCaption;
    Picture2 =
        new PictureBox(this, "Picture2", {viewport.x, viewport.y, 3135, 375}, {.ground = ground});
    Label8 = new ScrollingLabel(Picture2->inside(), "Label8", label, text, ground);
    // The strip refers to both controls instead of copying them, so they must live as long as the
    // timer ticks. The timer's function keeps its own copy of the strip.
    const ScrollingStrip strip{*Label8, *Picture2, step};
    new Timer(this, "Timer1", ScrollingStrip::interval, [strip] { strip.tick(); });
}

void RandomGeneratorWindow::buttonBar(Twips top) {
    // Only this struct of pointers is local; the buttons outlast it.
    const ButtonBar bar(this, {.top = top}, Text1, [this] {
        // Filling comes first, or the letter would show the previous draw.
        fillSlotsAtRandom();
        assemble();
    });

    std::vector<QWidget*> stops{Combo[1], bar.generate};
    // Ends at the first number without a box, so slots have to be numbered without gaps.
    for (int number = 2; Combo.contains(number); ++number)
        stops.push_back(Combo[number]);
    stops.insert(stops.end(), {Text1, Picture1, bar.copy, bar.contact, bar.about, bar.quit,
                               bar.print, bar.help, bar.home});
    setTabStops(stops);
}

} // namespace outragix
