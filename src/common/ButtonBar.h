// The row of eight picture buttons under the letter box of every generator window.
#pragma once

#include "common/Pictures.h"
#include "platform/Buttons.h"
#include "platform/TextBox.h"

namespace outragix {

// The bar of the automatic and jargon windows; the creative window changes what differs there.
struct ButtonBarDesign {
    struct Wording {
        QString name, caption, tooltip;
    };

    Twips top;
    Twips width = 1095; // of each button but the last

    Wording generate{"Command1", "Générez", "Créez la lettre"};
    Wording print{"Command6", "Imprimez", "Imprimez la lettre"};
    Wording copy{"Command2", "Copiez", "Copiez le texte dans le presse papier"};
    Wording home{"Command8", "Retourner au menu", "Retour à l'accueil"};
    Wording help{"Command7", "Aide", "Besion d'aide?"};
    Wording about{"Command3", "@ propos", "???"};
    Wording contact{"Command4", "Contact", "Il est sympa ce crayon"};
    Wording quit{"Command5", "Quittez", "C'est bon tu t'es défoulé?"};

    Picture helpPressed = GreenQuestionMarkIcon;
};

struct ButtonBar {
    ButtonBar(QWidget* window, const ButtonBarDesign& design, TextBox* letterBox,
              Action onGenerate);

    Button *generate, *print, *copy, *home, *help, *about, *contact, *quit;
};

} // namespace outragix
