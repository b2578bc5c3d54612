/*
 * Builds the help window from a decorated header, three tab pages of fixed text and two buttons.
 * Each page function fills the widget it is given, so the tab control has to create that page
 * first. The buttons reach windows by id, one to hide this window and the other to show the about
 * window, and so hold no pointer to either.
 */
#include "info/aide.h"

#include "common/Pictures.h"
#include "common/WindowIds.h"
#include "platform/Buttons.h"
#include "platform/Containers.h"
#include "platform/Instances.h"
#include "platform/Label.h"
#include "platform/Shapes.h"

namespace outragix {
namespace {

// Serves both as the window's caption and as the heading inside it.
constexpr auto title = "Aide pour l'outragix";

// The count comes first, then the character to repeat; a count of 0 gives an empty text.
QString blanks(int count) {
    return {count, u' '};
}

void header(QWidget* window) {
    new Label(
        window, "Label1", {600, 570, 7095, 615},
        "L'outragix est un logiciel sympa, mais le prendre en main sera une chose "
        "facilitée grâce à cette aide. Choisissez un onglet pour obtenir de plus amples "
        "informations...",
        {.font = {.face = faces::sylfaen, .points = 9.75F, .underlined = true}, .centred = true});
    // The two outlines share their top left corner and height, but are 7530 and 7515 wide, so
    // their right edges lie 15 twips apart.
    new Shape(window, "Shape1", {345, 525, 7530, 645}, Figure::RoundedRectangle, {2, 0xFF0000});
    new Shape(window, "Shape2", {345, 525, 7515, 645}, Figure::RoundedRectangle, {1, 0x800080});
    new Label(window, "Label2", {75, 30, 8940, 405}, title,
              {.font = {.face = faces::arial, .points = 14.25F}});
    new Line(window, "Line1", {75, 405}, {8025, 405}, {3, 0x004000});
    // The circles flank the outline: the left one ends at 30 + 285 = 315, just before it starts at
    // 345, and the right one begins at 345 + 7530 = 7875, where it ends.
    new Shape(window, "Shape3", {30, 750, 285, 195}, Figure::HatchedCircle);
    new Shape(window, "Shape4", {7875, 750, 285, 195}, Figure::HatchedCircle);
}

void presentationPage(QWidget* page) {
    // The blanks do the work of layout: three indent the opening, and twelve set the last sentence
    // apart without a line break.
    const QString text =
        blanks(3) +
        "L'outragix est un logiciel qui vous permet quasiment une infinité de "
        "possibilités de lettres d'insultes. Vous pouvez en composer pour vous amuser, "
        "ou pour les envoyer... mais plutôt pour vous amuser que pour les envoyer... "
        "Son usage est simple grâce à l'interface intuitive dont il dispose. Toute "
        "l'utilisation est décrite dans cette aide. Sélectionnez donc la rubrique qui "
        "vous intéresse en cliquant sur les onglets." +
        blanks(12) + "Sur ce, bonnes écritures de lettres d'insultes !";
    new Label(page, "Label4", {180, 420, 7770, 3000}, text, {.font = {.points = 13.5F}});
}

// The counts are fixed text: they are not those of the catalogue, and are not meant to follow it.
void insultsPage(QWidget* page) {
    new Label(page, "Label5", {135, 405, 7890, 420},
              "Les insultes étant assez... insultantes et parfois même un peu gores, il est "
              "préférable de ne pas présenter ce logiciel à des enfants.");
    new Label(page, "Label6", {135, 840, 7830, 240},
              "Voici les statistiques du nombre de locutions pour chaque catégorie :");

    // The twelve counts occur three times on this page: in these lines, in the total (45 + 19 + 21
    // + 36 + 21 + 18 + 30 + 33 + 27 + 18 + 16 + 32 = 316) and as factors in the text about
    // possibilities. Whoever edits one has to edit the others by hand.
    const auto category = [page](const QString& name, Twips top, const QString& text) {
        new Label(page, name, {165, top, 3945, 195}, text);
    };
    // Each top is written out because the spacing is uneven: 240 twips to the second line, then
    // 195 to the third.
    category("caté1", 1155, "1 : 45 : (Première insulte)");
    category("caté2", 1395, "2 : 19 : (Adjectif)");
    category("caté3", 1590, "3 : 21 : (Comparatif)");
    category("caté4", 1800, "4 : 36 : (Insulte)");
    category("caté5", 2010, "5 : 21 : (Adjectif)");
    category("caté6", 2205, "6 : 18 : (Déclaration d'un acte)");
    category("caté7", 2415, "7 : 30 : (Acte)");
    category("caté8", 2625, "8 : 33 : (Adverbe)");
    category("caté9", 2835, "9 : 27 : (Complément)");
    category("caté10", 3045, "10 : 18 : (Vanne)");
    category("caté11", 3240, "11 : 16 : (Personne signataire)");
    category("caté12", 3435, "12 : 32 : (Etat du signataire)");
    new Line(page, "Line2", {180, 3675}, {1035, 3675});
    new Label(page, "caté13", {180, 3750, 1635, 225}, "Total : 316 locutions");

    // Starts at 2760, while the category labels reach 165 + 3945 = 4110. It is created after them
    // and so lies on top where they overlap.
    new Label(page, "lbl_possibilités", {2760, 1680, 4815, 1875},
              "Le nombre de possibilités est de 45X19XX21X36X21X18X30X33X27X18X16X32, cela "
              "part dans les nombres à plus de 17 chiffres, donc vous aurez peu de chance de "
              "faire, avec la génération aléatoire, deux fois la même lettre dans la même "
              "soirée... :)",
              {.font = {.points = 9.75F}});
}

void usagePage(QWidget* page) {
    new Label(page, "Label7", {90, 435, 7815, 810},
              "Il y a plusieurs manière d'utiliser l'outragix : vous pouvez :",
              {.font = {.face = faces::arial, .points = 12, .bold = true}});

    // Each run of blanks is long enough to push what follows it onto a new line.
    QString text = "**FONCTION \"CREATIVE\"" + blanks(112);
    text += "-Faire des lettres en choisissant chaque locution l'une après l'autre, puis en "
            "cliquant sur le bouton \"Générez\". L'ordinateur se charge de relier "
            "correctement chaque locutions." +
            blanks(169);
    text += "**FONCTION \"AUTOMATIQUE\"" + blanks(99);
    text += "-Générer aléatoirement des lettres en cliquant sur \"Générez\"." + blanks(231);
    text += "Ensuite, vous pouvez modifier à votre goût la lettre dans la zone où elle est "
            "affichée. En cliquant sur \"Copier dans le presse papier\", il ne vous restera "
            "plus qu'à faire \"Coller\" dans une autre application, pour l'insérer dans une "
            "composition ou tout simplement de l'imprimer à l'aide du bouton... bah... "
            "imprimer !";
    // The runs of blanks fit this width and font size. Changing either one, or the wording before
    // a run, can shift where the lines break.
    new Label(page, "Label8", {120, 960, 7860, 3090}, text, {.font = {.points = 9.75F}});
}

} // namespace

aide::aide()
    : Window({.id = windows::help,
              .caption = title,
              .client = {0, 0, 8175, 6375},
              .centred = true,
              .border = Border::Fixed,
              .background = QuestionMarkIcon}) {
    header(this);

    auto* Onglets = new TabControl(this, "Onglets", {0, 1200, 8070, 4740});
    // The ampersand marks the letter that selects the tab together with Alt, and the blanks around
    // the title widen the tab.
    presentationPage(Onglets->addPage("      &Présentation      "));
    insultsPage(Onglets->addPage("      &Les insultes      "));
    usagePage(Onglets->addPage("      &Utilisation      "));
    // Pages count from 0 in the order they were added, so the window opens on the usage page, the
    // last of the three.
    Onglets->setCurrentIndex(2);

    // Both buttons share their top, 1200, with the tab control and so lie over its row of tabs.
    // They have to be created after it to stay in front.
    auto* bt_ok = new Button(this, "bt_ok", {5040, 1200, 1095, 375}, "&OK",
                             {.tooltip = "Fermer cette fenêtre"}, [] { Hide(windows::help); });
    auto* bt_crédits = new Button(this, "bt_crédits", {6480, 1200, 1095, 375}, "&Crédits",
                                  {.tooltip = "Ouvrir la fenêtre \"@ propos de...\""},
                                  [] { Show(windows::about); });

    setTabStops({Onglets, bt_ok, bt_crédits});
}

} // namespace outragix
