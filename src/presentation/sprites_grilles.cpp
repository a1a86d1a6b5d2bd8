// Les dessins des sprites : une lettre de la palette par pixel d'art, « . » transparent.
#include "presentation/sprites.h"

#include <algorithm>
#include <cstddef>

namespace {
// Runs while the static PALETTE below is being built, before main, so it must not come to depend
// on an object initialised in another source file.
Couleur hex(std::uint32_t v) { return Couleur::rgb(v); }

using Lignes = std::vector<std::string>;

// Une variante : la grille de base dont les lignes à partir de « debut » sont remplacées.
Lignes avec_lignes(Lignes base, std::size_t debut, const Lignes& nouvelles) {
    // There is no bounds check: debut plus the number of new rows must not exceed the height of
    // the base, or the copy writes past its end. Rows count from 0: vuraz_contente puts 11 rows at
    // 6, so it replaces rows 6 to 16 and keeps 17 to 23. The base is taken by value, which leaves
    // the shared constant intact.
    std::copy(nouvelles.begin(), nouvelles.end(), base.begin() + static_cast<std::ptrdiff_t>(debut));
    return base;
}

// Both parts must have the same width, since the image takes its width from the first row of the
// result. Here 9 rows of headgear and 16 rows of body, all 20 columns wide, give a 20 × 25 sprite.
Lignes empiler(const Lignes& haut, const Lignes& bas) {
    Lignes tout = haut;
    tout.insert(tout.end(), bas.begin(), bas.end());
    return tout;
}

// A 24 × 24 grid that the other faces patch by row number, so adding or removing a row here shifts
// every patch. The eyes fill rows 6 to 11 and the beak rows 9 to 11; the blinking face replaces 6
// to 11, the talking one only 11 and 12. A patch must repeat the unchanged parts of its rows, such
// as the side outlines, because whole rows are swapped.
const Lignes VURAZ = {
    "........................",
    "..OO................OO..",
    "..OBOO............OOBO..",
    "..OBBBOOOOOOOOOOOOBBBO..",
    ".OBBBBBBBBBBBBBBBBBBBBO.",
    ".OBBBGGGGBBBBBBGGGGBBBO.",
    ".OBBGWWWWGBBBBGWWWWGBBO.",
    ".OBGWWWKKWGGGGWKKWWWGBO.",
    ".OBGWWKWKKGBBGKWKKWWGBO.",
    ".OBGWWKKKKGYYGKKKKWWGBO.",
    ".OBGWWWKKWGYYGWKKWWWGBO.",
    ".OBBGWWWWGByyBGWWWWGBBO.",
    ".OLBBGGGGBCCCCBGGGGBBLO.",
    ".OLLBBCCCCCCCCCCCCBBLLO.",
    ".OLlLBCCCCCCCCCCCCBLlLO.",
    ".OLLlBCCCCCCCCCCCCBlLLO.",
    ".OlLLBCcCCcCCcCCcCBLLlO.",
    ".OLlLBCCCCCCCCCCCCBLlLO.",
    ".OLLlBCCcCcCCcCcCCBlLLO.",
    ".OlLLBBCCCCCCCCCCBBLLlO.",
    "..OBBBBbbbbbbbbbbBBBBO..",
    "...OOOOOOOOOOOOOOOOOO...",
    "......FFF......FFF......",
    "........................",
};

// Vazuvodod : trois coiffes (9 lignes) sur le même corps (16 lignes).
const Lignes CASQUETTE = {
    "............OS......",
    "...........ORO......",
    "..........ORO.......",
    "........OORRO.......",
    ".......ORRRRO.......",
    "......ORRRRRRO......",
    ".....ORRRRRRRRO.....",
    "....ORRRRRRRRRRO....",
    "...OrrrrrSSrrrrrO...",
};
// Nine rows, like the other two headgears, so the body starts at row 9 in each costume and the
// face does not jump when the costume changes. The brim on the last row spans columns 2 to 17,
// exactly the width of the body outline under it.
const Lignes CHAPEAU_HALLOWEEN = {
    "............OOO.....",
    "..........OOPPO.....",
    ".........OpPPO......",
    "........OpPPPO......",
    ".......OpPPPPPO.....",
    ".....OOpPPPPPPPO....",
    "....OFFFFFSFFFFO....",
    "....OFFFFFFFFFFO....",
    "..OOOOOOOOOOOOOOOO..",
};
// The pompom and the band are drawn with W, which is an opaque colour. Leaving those cells as dots
// would cut holes through which the background shows. The band is two pixels high because its row
// is written twice.
const Lignes BONNET_NOEL = {
    "...............OO...",
    "............OOOWWO..",
    "..........OORRRWWO..",
    "........OORRRRROO...",
    ".......ORRRRRRRO....",
    "......OrRRRRRRRRO...",
    ".....OrRRRRRRRRRRO..",
    "...OWWWWWWWWWWWWWWO.",
    "...OWWWWWWWWWWWWWWO.",
};
// The eyes sit in rows 2 and 3 of this grid, which are the two rows the winking body replaces.
// That patch is applied before stacking, so its index counts from the top of the body and serves
// all three headgears; in the finished 25-row sprite the eyes are at rows 11 and 12. Changing the
// number of rows above the eyes means changing the index of the patch too.
const Lignes CORPS_VAZUVODOD = {
    "..OVVVVVVVVVVVVVVO..",
    "O.OVVVVVVVVVVVVVVO.O",
    "OVVVVWWVVVVVVWWVVVVO",
    ".OVVVWKVVVVVVKWVVVO.",
    "..OVVVVVVVVVVVVVVO..",
    "..OVVOVVVVVVVVOVVO..",
    "...OVVOOOOOOOOVVO...",
    "....OVVVVWWVVVVO....",
    ".....OOOOOOOOOO.....",
    "...OPPPPPPPPPPPPO...",
    "..OVOPpPPPPPPpPOVO..",
    "..OVOPPPpPPpPPPOVO..",
    "...OOPpPPPPPPpPOO...",
    "....OTTtOOOOtTTO....",
    "...OTTTtO..OtTTTO...",
    "...OOOOOO..OOOOOO...",
};
// Le clin d'œil : l'œil de droite fermé.
const Lignes CORPS_VAZUVODOD_CLIN = avec_lignes(CORPS_VAZUVODOD, 2, {
    "OVVVVWWVVVVVVWVVVVVO",
    ".OVVVWKVVVVVVOOVVVO.",
});
}  // namespace

// Statics of one source file are initialised in the order they are written, so the grids above are
// ready when GRILLES copies them; that order must be kept. Static initialisers elsewhere cannot
// count on these maps being filled yet. Keys are case-sensitive, and a letter used in a grid but
// absent here raises no error, it just leaves a hole. X and x repeat the colours of R and r, so
// the cross can be recoloured without touching the cap. A letter listed twice would keep only one
// of its colours.
const std::map<char, Couleur> Sprites::PALETTE = {
    {'O', hex(0x3b2416)}, {'B', hex(0x8a5a33)}, {'b', hex(0x6e4628)}, {'L', hex(0xc08a4e)},
    {'l', hex(0xa8743c)}, {'C', hex(0xf4e3bf)}, {'c', hex(0xdcc39a)}, {'W', hex(0xfffdf5)},
    {'K', hex(0x1b1a22)}, {'Y', hex(0xf6b60f)}, {'y', hex(0xc98a00)}, {'G', hex(0xe0a100)},
    {'F', hex(0xe76f51)}, {'D', hex(0x7ec8ff)}, {'R', hex(0xe63946)}, {'r', hex(0xa4202c)},
    {'V', hex(0x7cc242)}, {'v', hex(0x4f8f2a)}, {'P', hex(0x8e5bd6)}, {'p', hex(0x6a3fb0)},
    {'N', hex(0x2b2a33)}, {'S', hex(0xffd54a)}, {'s', hex(0xe09a00)}, {'H', hex(0xfff3b0)},
    {'X', hex(0xe63946)}, {'x', hex(0xa4202c)}, {'Q', hex(0x3da35d)}, {'q', hex(0x23763e)},
    {'E', hex(0xc9c0aa)}, {'e', hex(0xa89f88)}, {'U', hex(0x4a90d9)}, {'u', hex(0x2f6db0)},
    {'M', hex(0xf2f2f2)}, {'T', hex(0xb5651d)}, {'t', hex(0x8a4a12)}, {'Z', hex(0xff9db0)},
};

// Les visages de Vuraz ne changent que quelques lignes de la chouette de base.
const std::map<std::string, std::vector<std::string>> Sprites::GRILLES = {
    {"vuraz", VURAZ},
    {"vuraz_cligne", avec_lignes(VURAZ, 6, {
        ".OBBGBBBBGBBBBGBBBBGBBO.",
        ".OBGBBBBBBGGGGBBBBBBGBO.",
        ".OBGBBBBBBGBBGBBBBBBGBO.",
        ".OBGOOOOOOGYYGOOOOOOGBO.",
        ".OBGBBBBBBGYYGBBBBBBGBO.",
        ".OBBGBBBBGByyBGBBBBGBBO.",
    })},
    {"vuraz_parle", avec_lignes(VURAZ, 11, {
        ".OBBGWWWWGBOOBGWWWWGBBO.",
        ".OLBBGGGGBCyyCBGGGGBBLO.",
    })},
    {"vuraz_contente", avec_lignes(VURAZ, 6, {
        ".OBBGBBBBGBBBBGBBBBGBBO.",
        ".OBGBBBBBBGGGGBBBBBBGBO.",
        ".OBGBBOOBBGBBGBBOOBBGBO.",
        ".OBGBOBBOBGYYGBOBBOBGBO.",
        ".OBGOBBBBOGYYGOBBBBOGBO.",
        ".OBBGBBBBGBOOBGBBBBGBBO.",
        "OLLBBGGGGBCyyCBGGGGBBLLO",
        "OLlBBBCCCCCCCCCCCCBBBlLO",
        "OlLBBBCCCCCCCCCCCCBBBLlO",
        ".OLBBBCCCCCCCCCCCCBBBLO.",
        "..OBBBCcCCcCCcCCcCBBBO..",
    })},
    {"vuraz_oups", avec_lignes(VURAZ, 2, {
        "..OBOO............OOBOD.",
        "..OBBBOOOOOOOOOOOOBBBOD.",
        ".OBBBBBBBBBBBBBBBBBBBBDD",
        ".OBBBGGGGBBBBBBGGGGBBBDD",
        ".OBBGWWWWGBBBBGWWWWGBBO.",
        ".OBGWWWWWWGGGGWWWWWWGBO.",
        ".OBGWKKWWWGBBGWKKWWWGBO.",
        ".OBGKWKKWWGYYGKWKKWWGBO.",
        ".OBGKKKKWWGYYGKKKKWWGBO.",
        ".OBBGKKWWGByyBGKKWWGBBO.",
    })},
    {"vazuvodod", empiler(CASQUETTE, CORPS_VAZUVODOD)},
    {"vazuvodod_clin", empiler(CASQUETTE, CORPS_VAZUVODOD_CLIN)},
    {"vazuvodod_halloween", empiler(CHAPEAU_HALLOWEEN, CORPS_VAZUVODOD)},
    {"vazuvodod_halloween_clin", empiler(CHAPEAU_HALLOWEEN, CORPS_VAZUVODOD_CLIN)},
    {"vazuvodod_noel", empiler(BONNET_NOEL, CORPS_VAZUVODOD)},
    {"vazuvodod_noel_clin", empiler(BONNET_NOEL, CORPS_VAZUVODOD_CLIN)},
    {"etoile", {
        ".....O.....",
        "....OSO....",
        "...OSSSO...",
        "OOOOSHSOOOO",
        "OSSSSHSSSSO",
        ".OSSSSSSSO.",
        "..OSSSSSO..",
        "..OSSSSSO..",
        ".OSSsOsSSO.",
        ".OSsO.OsSO.",
        ".OOO...OOO.",
    }},
    {"etoile_vide", {
        ".....O.....",
        "....OEO....",
        "...OEEEO...",
        "OOOOEEEOOOO",
        "OEEEEEEEEEO",
        ".OEEEEEEEO.",
        "..OEEEEEO..",
        "..OEEEEEO..",
        ".OEEeOeEEO.",
        ".OEeO.OeEO.",
        ".OOO...OOO.",
    }},
    {"coche", {
        ".........OOO",
        "........OQQO",
        ".......OQQqO",
        "......OQQqO.",
        ".OO..OQQqO..",
        "OQQOOQQqO...",
        "OqQQQQqO....",
        ".OqQQqO.....",
        "..OqqO......",
        "...OO.......",
    }},
    {"croix", {
        "OOO....OOO",
        "OXXO..OXXO",
        "OXXXOOXXXO",
        ".OXXXXXXO.",
        "..OXXXXO..",
        "..OxxxxO..",
        ".OxxxxxxO.",
        "OxxxOOxxxO",
        "OxxO..OxxO",
        "OOO....OOO",
    }},
    {"livre", {
        ".OOOO..OOOO.",
        "OMMMMOOMMMMO",
        "OMNNNMMNNNMO",
        "OMMMMMMMMMMO",
        "OMNNMMMMNNMO",
        "OMMMMMMMMMMO",
        "OMNNNMMNNMMO",
        "OMMMMMMMMMMO",
        "OUUUUuuUUUUO",
        ".OOOOOOOOOO.",
    }},
    {"coeur", {
        ".OO...OO.",
        "OZZO.OZZO",
        "OZMZOZZZO",
        "OZZZZZZZO",
        ".OZZZZZO.",
        "..OZZZO..",
        "...OZO...",
        "....O....",
    }},
    {"etincelle", {
        "...S...",
        "...S...",
        "...S...",
        "SSSHSSS",
        "...S...",
        "...S...",
        "...S...",
    }},
    {"etincelle2", {
        ".......",
        "...H...",
        "..HSH..",
        ".HSSSH.",
        "..HSH..",
        "...H...",
        ".......",
    }},
};
