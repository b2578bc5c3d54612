/*
 * Fills the about window with credits, an advertisement and links. The long texts are put together
 * from the shared names and addresses, so a change there shows up here as well. Each link carries
 * its own function, which opens one address when it is clicked.
 */
#include "info/Form2.h"

#include "common/AddressesAndNames.h"
#include "common/Pictures.h"
#include "common/WindowIds.h"
#include "platform/Containers.h"
#include "platform/Label.h"
#include "startup/OpenWebPage.h"

namespace outragix {
namespace {

constexpr Font bold{.points = 9.75F, .bold = true};
constexpr Font large{.points = 12, .bold = true};

QString authorsNote() {
    // Neighbouring literals are merged before any plus is applied, and each plus has a QString on
    // one side, which adding two bare literals would lack.
    return "J'ai écris ce logiciel à partir d'insultes trouvées sur le net (Cf " +
           names::insultSource + "). Il a été amélioré ensuite grâce à la motivation de " +
           names::helpAuthor +
           " à qui l'on doit le menu d'aide. Désormais retrouvez les infos et les "
           "nouveautés de l'outragix sur " +
           addresses::productHost + QString(10, u' ') + names::author;
}

QString advertisement() {
    return "Coup de pouce : Vous aimez les mangas? les dessins  aimés japonnais? " +
           names::partnerSeries +
           "... Alors venez partager vos films d'animation, légalement et gratuitement, sur " +
           addresses::partner + " rubrique \"" + names::partnerSection +
           "\". A bientôt. Jettez y un oeil le site est joli et le hub sympa donc... allez les "
           "curieux!";
}

} // namespace

Form2::Form2()
    : Window({.id = windows::about,
              .caption = "@propos",
              .client = {4845, 1440, 5490, 8280},
              .icon = FolderIcon}) {
    // The address is captured by value, since the click comes long after this call has returned.
    // The window is captured as a pointer and must still exist then.
    const auto opening = [this](const QString& address) {
        return [this, address] { OpenWebPage(*this, address); };
    };

    new Label(this, "Label1", {600, 120, 4215, 2055}, authorsNote(),
              {.font = bold, .ink = 0x000000, .ground = colours::captionText, .bordered = true});
    new Label(this, "Label2", {720, 2400, 3855, 1215},
              "Le mode \"jargonaute\" à été rajouté dans la version 2.2 du logiciel. Les "
              "locutions qu'on y trouve sont duent à :",
              {.font = {.points = 9.75F}, .bordered = true});
    new Link(this, "Label3", {840, 3240, 2295, 375}, names::jargonAuthor + " ",
             {.font = bold, .ink = 0x0000FF}, opening(addresses::jargonAuthor));

    // What follows is placed from the frame's corner, not the window's: Label6 ends at 3960 + 255
    // = 4215, inside the frame's height of 4335.
    auto* frame = new Frame(this, "Frame1", {120, 3840, 5295, 4335}, names::partnerSite, large);
    new Label(frame, "Label5", {1560, 360, 1935, 495}, "Coup de pouce",
              {.font = {.points = 12, .bold = true, .underlined = true}, .ink = 0xFF0000});
    // The whole advertisement is clickable and leads to the same address as Label6 below it.
    new Link(frame, "Label4", {240, 1080, 4695, 2775}, advertisement(),
             {.font = bold, .bordered = true}, opening(addresses::partner));
    new Link(frame, "Label6", {240, 3960, 735, 255}, "Lien", {.font = large, .ink = 0xFF0000},
             opening(addresses::partner));
}

} // namespace outragix
