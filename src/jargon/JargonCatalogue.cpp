/*
 * Supplies the slots of the jargon generator, each with a control name, a role and its phrases.
 * The order of the slots carries meaning: it gives each its number, counted from 1, decides which
 * placeholder it starts with, and is the order in which a layout receives the texts. Repeats
 * weight the draw: "toutes les" fills three of the ten places in slot 6.
 */
#include "jargon/JargonCatalogue.h"

namespace outragix {
namespace {

// The misspellings and the repeats are part of the texts.
std::vector<SlotDefinition> jargonSlots() {
    // clang-format off
    return {
        {u"Combo1", u"Ouverture", {
            u"Avec", u"Considérant", u"Où que nous mène", u"Eu égard à", u"Vu",
            u"En ce qui concerne", u"Dans le cas particulier de", u"Quelle que soit",
            u"Tant que durera",
        }},
        {u"Combo2", u"Sujet", {
            u"la situation", u"la conjoncture", u"la crise", u"l'inertie", u"l'impasse",
            u"l'extrémité", u"la dégradation des moeurs", u"la sinistrose",
            u"la dualité de la situation", u"la baisse de confiance",
        }},
        {u"Combo3", u"Qualificatif du sujet", {
            u"précédente", u"actuelle", u"qui nous occupe", u"qui est la nôtre", u"induite",
            u"conjoncturelle", u"contemporaine", u"de cette fin de siècle", u"de la société",
            u"de ces derniers temps",
        }},
        {u"Combo4", u"Obligation", {
            u"il convient de", u"il faut", u"on se doit de", u"il est préférable de",
            u"il serait intéressant de", u"il ne faut pas négliger de", u"on ne peut se passer de",
            u"il est nécessaire de", u"il serait bon de", u"il faut de toute urgence",
        }},
        {u"Combo5", u"Verbe", {
            u"étudier", u"examiner", u"ne pas négliger", u"anticiper", u"imaginer",
            u"se préoccuper de", u"s'intéresser à", u"avoir à l'esprit", u"se remémorer",
        }},
        {u"Combo6", u"Quantificateur", {
            u"toutes les", u"chacunes des", u"la majorité des", u"toutes les", u"l'ensemble des",
            u"la somme des", u"la totalité des", u"la globalité des", u"toutes les", u"certaines",
        }},
        {u"Combo7", u"Nom", {
            u"solutions", u"issues", u"problématiques", u"voies", u"alternatives", u"solutions",
            u"issues",
        }},
        {u"Combo8", u"Qualificatif du nom", {
            u"envisageables", u"possible", u"déjà entre notre possession", u"s'offrant à nous",
            u"de bon sens",
        }},
    };
    // clang-format on
}

} // namespace

// Each call builds a new catalogue, so texts set in one do not show in another. The phrases are
// views of string literals, which last for the whole run, so the slots can keep them without
// owning the characters.
PhraseCatalogue jargonCatalogue() {
    // One starting text for each slot, in slot order; leaving one out would make the constructor
    // throw. None of them is among its slot's phrases, so a random fill replaces them all and
    // cannot bring them back.
    return {jargonSlots(),
            {u"Introdcution", u"intro-suite", u"On", u"en-", u"chaîne...", u"Et", u"On", u"s'ex-"}};
}

} // namespace outragix
