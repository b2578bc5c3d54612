/*
 * Shows the mail and web addresses as plain text in a single text box, with no link to click.
 */
#include "info/Form3.h"

#include "common/AddressesAndNames.h"
#include "common/Pictures.h"
#include "common/WindowIds.h"
#include "platform/Containers.h"
#include "platform/TextBox.h"

namespace outragix {
namespace {

QString contactText() {
    QString text = "Pour me contacter:-E-mail: \r\n";
    text += "-" + addresses::contactMail + "\r\n";
    // The line before has already ended, so these blanks indent the second heading.
    text += QString(30, u' ') + "-Siteweb:\r\n";
    text += "-" + addresses::product + "\r\n";
    return text;
}

} // namespace

Form3::Form3()
    : Window({.id = windows::contact,
              .caption = "Cont@ct",
              .client = {5085, 3570, 4515, 2835},
              .icon = ContactIcon}) {
    auto* frame = new Frame(this, "Frame1", {0, 0, 4455, 2775});
    auto* Text1 = new TextBox(frame, "Text1", {120, 240, 4215, 2415}, ScrollBar::None);
    Text1->setText(contactText());
    // The box is the one control here that the tab key needs to reach.
    setTabStops({Text1});
}

} // namespace outragix
