/*
 * Keeps the combo boxes of a generator window in step with the slots of its catalogue, and turns
 * the slots into a letter. Typing travels from box to slot through a change handler, while a
 * random fill travels from slots to boxes. Assembling reads the slots and not the boxes.
 */
#include "common/GeneratorWindow.h"

#include "common/RandomFill.h"

namespace outragix {
namespace {

QString toQString(Phrase text) {
    return QStringView(text).toString();
}

} // namespace

GeneratorWindow::GeneratorWindow(WindowId id, const QString& caption, Place client, Picture icon,
                                 PhraseCatalogue catalogue, Layout layout)
    : Window({.id = id,
              .caption = caption,
              .client = client,
              .border = Border::CaptionOnly,
              .icon = icon}),
      catalogue_(std::move(catalogue)), layout_(layout) {}

void GeneratorWindow::banner(Place place) {
    Picture1 = new PictureBox(this, "Picture1", place, {.picture = BannerPicture});
}

Label* GeneratorWindow::heading(QWidget* container, const QString& name, Place place,
                                Heading heading) {
    return new Label(container, name, place, heading.text,
                     {.font = {.points = 9.75F, .bold = true}, .ink = heading.ink});
}

void GeneratorWindow::slot(QWidget* container, int number, Place place) {
    const SlotDefinition& definition = catalogue_.slot(number).definition();
    QStringList items;
    for (const Phrase phrase : definition.phrases)
        items << toQString(phrase);

    Combo[number] = new ComboBox(container, toQString(definition.controlName), place,
                                 toQString(definition.role), items);
    // Shown before the handler is attached, so the first text is not written back to the slot it
    // came from.
    showEditText(number);
    Combo[number]->onChange([this, number](const QString& text) {
        catalogue_.slot(number).setEditText(text.toStdU16String());
    });
}

void GeneratorWindow::letterBox(QWidget* container, Place place) {
    Text1 = new TextBox(container, "Text1", place, ScrollBar::Vertical);
}

// Each slot of the catalogue needs its box by now: the lookup uses at(), which throws for a number
// that has none.
void GeneratorWindow::fillSlotsAtRandom() {
    RandomFill(catalogue_);
    for (int number = 1; number <= catalogue_.slotCount(); ++number)
        showEditText(number);
}

// Needs letterBox() to have run, since Text1 is null until then.
void GeneratorWindow::assemble() {
    Text1->setText(toQString(layout_(catalogue_.editTexts())));
}

void GeneratorWindow::showEditText(int number) {
    Combo.at(number)->setText(toQString(catalogue_.slot(number).editText()));
}

} // namespace outragix
