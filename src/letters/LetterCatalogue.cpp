/*
 * Supplies the phrases of a letter and the placeholders of its slots. One list of twelve slots
 * serves two catalogues, each of which adds its own twelve placeholders. Position ties everything
 * together: LetterLayout takes its texts by number, and the windows place their slots by number
 * too. A slot that is added, removed or moved here therefore needs the same change in both
 * placeholder lists, in LetterLayout and in the windows. The identifiers Combo1 to Combo12 follow
 * that numbering, while the descriptions need not be unique: slots 2 and 5 are both "Adjectif".
 */
#include "letters/LetterCatalogue.h"

namespace outragix {
namespace {

// The misspellings, the repeats and the trailing spaces are part of the texts.
std::vector<SlotDefinition> letterSlots() {
    // clang-format off
    return {
        {u"Combo1", u"Première insulte", {
            u"quadrisomique borgne", u"gros con", u"grosse pouffiasse", u"petit salaud",
            u"petite pute", u"vieux batard", u"vieille pourriture", u"vieille radasse",
            u"sale connard", u"sale grognasse", u"pov' mec", u"vieil enculé", u"suceuse de morue",
            u"garage à bite", u"cochonne des marais", u"petite tafiole", u"gros fils de pute",
            u"grosse fiote", u"face de gratoir à cul de tortue", u"petite saloperie", u"pov' mec",
            u"sale chienne en rute", u"sous merde ", u"tête de caca", u"gueule de piniouf ",
            u"bouche à pipe", u"babouin en rute", u"immonde raclure de bidet", u"trou du cul ",
            u"salopard", u"diarrhée verte", u"grosse truie", u"giclette de sperme",
            u"tête de noeuds", u"grosse salope",
        }},
        {u"Combo2", u"Adjectif", {
            u"de ta race", u"de ta mère", u"des forêts", u"mal baisé", u"mal baisée", u"qui pue",
            u"débile", u"infâme", u"assexué", u"alcoolique", u"lobotomisé", u"dégueulasse",
            u"de mon cul", u"des landes", u"des marais",
        }},
        {u"Combo3", u"Comparatif", {
            u"tu es", u"tu pourrais être", u"tu me répugne comme", u"tu es pire qu'",
            u"tu ressembles à", u"tu pues comme", u"ta femme couche avec", u"tu me fais penser à",
            u"ton mari est", u"ton fiancé est pire qu'", u"ta face est celle d'",
            u"ta tronche ressemble à", u"tu schlingues autant qu'", u"tu vaux pas mieux qu'",
        }},
        {u"Combo4", u"Insulte", {
            u"un gros tas de merde", u"un parasite", u"un excrément de salamandre", u"un pov' naze",
            u"un petit bouffon", u"un minable", u"un résidu de peau cramoisie", u"un gland",
            u"un vieux fénec", u"un enculé", u"une fumée de vagin",
            u"un bol de sperme de porc chaud", u"un pédé", u"un issu de branlette",
            u"un morceau de verge pourrie", u"une chiure de porc", u"un sous-dérivé de fiente",
            u"un attardé mental", u"un fion", u"un cadavre de chamelle", u"un tas de détritus",
            u"une fiente de chameau", u"un ramassi de gerbe",
        }},
        {u"Combo5", u"Adjectif", {
            u"qui pue", u"pitoyable", u"de basse-cour", u"attardé", u"cramoisi", u"de service",
            u"qui daube le vomi", u"qui fait pitié", u"totalement minable", u"sodomite de poulet",
            u"qui pète au lit", u"immonde", u"défoncé du cul", u"boutonneux",
            u"absolument ridicule", u"mal cuit", u"de merde", u"fini à la pisse",
        }},
        {u"Combo6", u"Déclaration d'un acte", {
            u"je voudrais", u"je veux", u"j'aurais aimé", u"j'aimerais tant", u"j'ai juré de",
            u"j'éssaierai de", u"j'ai une folle envie de", u"je sais pas se qui me retient de",
            u"je rêve de", u"je crève d'envie de", u"j'ai fais le pari de", u"je vomi à l'idée de",
            u"je vais", u"j'ai décidé de",
        }},
        {u"Combo7", u"Acte", {
            u"t'éclater ta tronche de ravagé", u"te brûler la cervelle", u"te broyer les couilles",
            u"t'exploser la tête", u"te gerber dessus", u"sodomiser ton chien", u"baiser ta femme",
            u"te crever les pneus", u"te fendre la pépite",
            u"t'éclater la gueule sur la cuvette des chiottes", u"te perforer l'anus",
            u"te mettre ma main sur la gueule", u"t'arracher les yeux",
            u"t'éclater les veines du cul", u"te mutiler la queue", u"te pisser à la raie",
            u"te chier au nez", u"te mettre à sec", u"te péter la rondelle", u"te pourrir la vie",
        }},
        {u"Combo8", u"Adverbe", {
            u"jusqu'à l'orgasme", u"juste un peu", u"une bonne fois pour toute",
            u"de temps en temps", u"jusquà l'aube", u"vite fait", u"jusqu'à ta mort",
            u"sur une imppulsion", u"vivement", u"joyeusement", u"pour rigoler", u"quand tu veux",
            u"en prenant du plaisir", u"devant témoins", u"pendant des heures", u"tous les jours",
            u"dès que je te chope", u"une de ces nuits", u"juste pour rire", u"demain soir",
            u"pour me défouler", u"pour te calmer", u"sans attendre",
        }},
        {u"Combo9", u"Complément", {
            u"où tu veux", u"entre les doigts de pied", u"avec mes mains pleines de doigts",
            u"au boulot", u"avec une batte de baseball", u"avec mon artillerie lourde",
            u"avec ma bite de mammouth", u"sous la lune", u"avec mon pote de la mafia",
            u"si tu a 5 minutes", u"avant d'oublier", u"avec mon frère schyzophrène",
            u"sans complexe", u"dans un champ", u"avec un fouet et des chaîne",
            u"avec ma bande d'amis punks", u"après le match de foot", u"chez toi",
            u"dans les chiottes", u"sans répit", u"avec mes potes", u"si je te croise",
        }},
        {u"Combo10", u"Vanne", {
            u"te faire foutre", u"crever au fond des bois", u"te faire mettre", u"lécher ta mère",
            u"bouffer la merde au cul de ta mère", u"te faire enculer profond",
            u"te casser la pastille", u"sucer des ours", u"niquer ton père", u"mourir",
            u"bouffer tes morts", u"baiser ta soeur", u"chier",
        }},
        {u"Combo11", u"Personne signataire", {
            u"Dévoué", u"Cauchemar", u"Gorille", u"Partenaire", u"Ennemi", u"Ami", u"Camarade",
            u"Prédateur", u"Associé", u"Serviteur", u"Voisin", u"Copain", u"Frère", u"Collègue",
            u"Pote",
        }},
        {u"Combo12", u"Etat du signataire", {
            u"psycopathe", u"névrosé", u"tueur à gage", u"éternel", u"qui à les nerfs",
            u"qui bave d'impatience", u"en manque d'action", u"des forces spéciales commando",
            u"infernal", u"enculeur de porcs", u"fou", u"déjanté", u"ceinture noire de karaté",
            u"enragé", u"qui pratique le vaudou", u"neveu d'un parain", u"impatient", u"irréfléchi",
            u"culturiste", u"qui pense à toi", u"qui t'attend", u"haltérophile",
        }},
    };
    // clang-format on
}

} // namespace

// The placeholders are matched to the slots by position, twelve to twelve. Those of slots 3 to 9
// are pieces of one running sentence, "On en- chaîne... Et On s'ex- prime", cut where one box ends
// and the next begins, so they make sense only in this order and side by side. The hyphens mark
// words that carry on in the next slot. Slot 11 has "signé : " because it stands where the
// signature starts, and slot 12 completes it.
PhraseCatalogue automaticLetterCatalogue() {
    // Each phrase has to fit the fixed words that LetterLayout puts around it. Those of slot 1
    // follow "Espèce de" and have no article, those of slot 4 bring their own "un" or "une", those
    // of slot 10 are infinitives after "Va", and those of slot 11 follow "Ton". For example,
    // "babouin en rute", "des landes", "tu ressembles à" and "un minable" give "Espèce de babouin
    // en rute des landes, tu ressembles à un minable". The layout adds the spaces between slots,
    // so a phrase needs none at its ends.
    return {letterSlots(),
            {u"Introdcution", u"intro-suite", u"On", u"en-", u"chaîne...", u"Et", u"On", u"s'ex-",
             u"prime", u"Pour finir", u"signé : ", u"???"}};
}

// Calls letterSlots again, so a phrase added there reaches both windows, while each catalogue gets
// a list of its own. The placeholders are written out in full and not derived from the automatic
// ones: slots 1, 2, 7, 9 and 11 differ, as in "prime..." against "prime", and the other seven are
// the same. A new wording for one of those seven has to be entered in both functions to stay the
// same.
PhraseCatalogue creativeLetterCatalogue() {
    // A repeated phrase counts once for each time it is listed. "pov' mec" stands twice among the
    // 35 phrases of slot 1, so an even draw over the list gives it 2 chances in 35.
    return {letterSlots(),
            {u"Intro", u"Intro suite", u"On", u"en-", u"chaîne...", u"Et", u"on", u"s'ex-",
             u"prime...", u"Pour finir", u"Signé :", u"???"}};
}

} // namespace outragix
