// The frame of the three generator windows: banner, slots under their headings, letter box and bar.
#pragma once

#include "common/ButtonBar.h"
#include "common/PhraseCatalogue.h"
#include "platform/ComboBox.h"
#include "platform/Containers.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <map>

namespace outragix {

struct Heading {
    const char* text;
    Colour ink;
};

namespace headings {
constexpr Heading opening{"Petite introduction de circonstance", 0xFF8000};
constexpr Heading attack{"Une entrée en matière incisive...", 0xC04000};
constexpr Heading arguments{
    "On développe intéligemment ses arguments en s'appuyant sur des éxemples si possible...",
    0xC00000};
constexpr Heading conclusion{"Conclusion", 0xFF0000};
constexpr Heading signature{"De la part de:", 0x8080FF};
} // namespace headings

class GeneratorWindow : public Window {
protected:
    GeneratorWindow(WindowId id, const QString& caption, Place client, Picture icon,
                    PhraseCatalogue catalogue, Layout layout);

    void banner(Place place);
    static Label* heading(QWidget* container, const QString& name, Place place, Heading heading);
    void slot(QWidget* container, int number, Place place);
    void letterBox(QWidget* container, Place place);

    void fillSlotsAtRandom();
    // Replaces the text of the letter box with the one that the slots make.
    void assemble();

    PictureBox* Picture1 = nullptr;
    std::map<int, ComboBox*> Combo; // Combo[1] is Combo1, the box of slot 1
    TextBox* Text1 = nullptr;

private:
    void showEditText(int number);

    PhraseCatalogue catalogue_;
    Layout layout_;
};

} // namespace outragix
