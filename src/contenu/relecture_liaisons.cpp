// Relecture des liaisons : celles que le français impose et qui n'ont pas leur « ~ », celles qu'il
// interdit et qui en ont un. Les liaisons facultatives (c'est‿à, ils sont‿allés) ne sont pas demandées.
#include <algorithm>

#include "contenu/relecture_regles.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"

namespace relecture {
namespace {

using Mots = std::vector<std::u32string_view>;

bool parmi(const Mots& liste, std::u32string_view m) { return std::find(liste.begin(), liste.end(), m) != liste.end(); }
bool commence_par_un_de(const Mots& debuts, std::u32string_view m) {
    return std::any_of(debuts.begin(), debuts.end(), [&](std::u32string_view d) { return m.starts_with(d); });
}

// Les déterminants qui se lient à tout nom ou adjectif qui commence par une voyelle.
const Mots DETERMINANTS = {U"les", U"des",  U"ces",    U"mes",   U"tes",      U"ses",       U"nos",
                           U"vos", U"leurs", U"aux",   U"un",    U"mon",      U"ton",       U"son",
                           U"aucun", U"quelques", U"plusieurs"};
const Mots NOMBRES = {U"deux", U"trois", U"six", U"dix"};
const Mots PRONOMS = {U"nous", U"vous", U"ils", U"elles", U"on", U"en"};
// Les adjectifs qui se lient au nom qui les suit (un pe/tit~a/ni/mal, un grand~ar/bre).
const Mots ADJECTIFS = {U"petit", U"petits", U"petites", U"grand", U"grands", U"grandes", U"gros",
                        U"grosses", U"bon",  U"bons",    U"bonnes", U"beaux", U"vieux",  U"mauvais"};
// Ce qui, juste avant un adjectif, montre qu'il est devant son nom (le grand ar/bre, de pe/tits ours) ;
// après plus, si ou très, il est souvent attribut (du plus pe/tit au plus grand).
const Mots AVANT_ADJECTIF = {U"le",    U"la",    U"les",   U"un",      U"une",       U"des",  U"de",   U"du",
                             U"au",    U"aux",   U"ce",    U"cet",     U"cette",     U"ces",  U"mon",  U"ton",
                             U"son",   U"ma",    U"ta",    U"sa",      U"mes",       U"tes",  U"ses",  U"notre",
                             U"votre", U"nos",   U"vos",   U"leur",    U"leurs",     U"quel", U"quelle", U"quels",
                             U"quelles", U"deux", U"trois", U"quatre", U"cinq",      U"six",  U"sept", U"huit",
                             U"neuf",  U"dix",   U"quelques", U"plusieurs"};
// Après un adjectif, ces mots ne sont pas son nom (le petit est là, un grand ou un petit).
const Mots PAS_UN_NOM = {U"est", U"a",  U"ont", U"était", U"avait", U"étaient", U"avaient", U"ou",
                         U"à",   U"au", U"aux", U"en",    U"y",      U"il",      U"elle",    U"on", U"aussi"};
// Après une préposition, nous, vous et elles sont des compléments : la liaison y est facultative
// (a/vec vous/ au/ssi).
const Mots APRES_PREPOSITION = {U"avec", U"chez", U"entre", U"comme", U"sur",   U"sous",
                                U"par",  U"derrière", U"devant", U"contre", U"vers", U"après"};
// Après nous, vous, ils ou elles, ces mots ne sont pas le verbe : la liaison y est facultative (nous/ aus/si).
const Mots PAS_UN_VERBE = {U"aussi", U"avec", U"à", U"au", U"aux", U"ici", U"alors", U"ensemble", U"après",
                           U"avant", U"autour", U"ainsi", U"et", U"ou"};
const Mots DETERMINANTS_VOYELLE = {U"un", U"une", U"aucun", U"aucune"};
const Mots SUJETS_QUAND = {U"il", U"elle", U"on", U"ils", U"elles"};
// Le son d'un mot ne s'y dit qu'après son déterminant : « le son a » n'est pas « son ami ».
const Mots AVANT_NOM_SON = {U"le", U"un", U"du", U"au", U"ce", U"chaque", U"quel", U"mon", U"ton", U"son"};

// Le h aspiré et le y qui se dit comme une consonne empêchent la liaison (les | (h)i/boux, les | yaourts).
// Chaque entrée vaut pour les mots qui commencent ainsi (haut : hauteur, hautes).
const Mots H_ASPIRES = {U"hach",    U"haie",     U"haine",   U"haïr",   U"hall",    U"halt",    U"hamac",  U"hameau",
                        U"hamster", U"hanche",   U"handica", U"hangar", U"hanneton", U"harpe",  U"haricot", U"hasard",
                        U"hâte",    U"haut",     U"hérisson", U"héron", U"héros",   U"hêtre",   U"hibou",   U"hiss",
                        U"hochet",  U"hockey",   U"homard",  U"honte",  U"hoquet",  U"hors",    U"hotte",   U"houle",
                        U"housse",  U"houx",     U"huche",   U"huit",   U"hurl",    U"hutte",   U"hyène",   U"hublot"};
const Mots Y_CONSONNES = {U"yaourt", U"yog", U"yoyo", U"yo-yo", U"yack", U"yak", U"yéti", U"yeti", U"yacht", U"yucca"};
// Des mots qui commencent par une voyelle mais refusent aussi la liaison (les | onze, un | oui).
const Mots SANS_LIAISON = {U"onze", U"onzième", U"oui", U"ouistiti", U"ouah", U"ouf"};

bool est_apostrophe(char32_t c) { return c == '\'' || c == U'’'; }

// Le mot sans ce qui est élidé devant (j'en → en, qu'ils → ils, d'un → un).
std::u32string_view sans_elision(std::u32string_view m) {
    for (std::size_t i = m.size(); i-- > 0;)
        if (est_apostrophe(m[i])) return m.substr(i + 1);
    return m;
}

// Pourquoi la liaison est interdite devant ce mot, ou vide si elle ne l'est pas.
std::string interdite_devant(std::u32string_view b) {
    if (b == U"et") return "pas de liaison devant « et »";
    if (commence_par_un_de(H_ASPIRES, b)) return "le h de « " + Utf8::encoder(b) + " » est aspiré : pas de liaison";
    if (commence_par_un_de(Y_CONSONNES, b))
        return "le y de « " + Utf8::encoder(b) + " » se dit comme une consonne : pas de liaison";
    if (parmi(SANS_LIAISON, b)) return "pas de liaison devant « " + Utf8::encoder(b) + " »";
    return "";
}

// Le mot commence par une voyelle qu'on entend, ou par un h muet.
bool commence_par_voyelle(std::u32string_view b) {
    if (b.empty()) return false;
    if (b.front() == 'h') return b.size() > 1 && est_voyelle(b[1]);
    return est_voyelle(b.front());
}

// La liaison est obligatoire entre a et b, a étant précédé de avant (vide après une pause) : les
// trois en minuscules, sans balises ni ponctuation, l'élision gardée (c'est, j'en, d'un).
bool obligatoire(std::u32string_view avant_entier, std::u32string_view a_entier, std::u32string_view b) {
    if (!commence_par_voyelle(b) || !interdite_devant(b).empty() || b == U"ou") return false;
    if (a_entier == U"c'est" || a_entier == U"c’est") return parmi(DETERMINANTS_VOYELLE, b);
    const std::u32string_view a = sans_elision(a_entier);
    const std::u32string_view avant = sans_elision(avant_entier);
    if (a == U"son" && parmi(AVANT_NOM_SON, avant)) return false;
    if (parmi(DETERMINANTS, a) || parmi(NOMBRES, a) || a == U"très") return true;
    if (parmi(PRONOMS, a))
        return a == U"on" || a == U"en" || (!parmi(PAS_UN_VERBE, b) && (a == U"ils" || !parmi(APRES_PREPOSITION, avant)));
    if (a == U"dans" || a == U"chez" || a == U"sans") return parmi(DETERMINANTS_VOYELLE, b);
    if (a == U"quand") return parmi(SUJETS_QUAND, b);
    if (parmi(ADJECTIFS, a)) return parmi(AVANT_ADJECTIF, avant) && !parmi(PAS_UN_NOM, b);
    return false;
}

// Le son qu'on entend à la liaison : les~a/mis (z), grand~ar/bre (t), un/~a/mi (n).
std::string son_de_liaison(std::u32string_view a) {
    switch (a.empty() ? U' ' : a.back()) {
        case 's': case 'x': case 'z': return "z";
        case 't': case 'd': return "t";
        case 'n': return "n";
        case 'f': return "v";
        default: return Utf8::encoder(a.substr(a.size() - 1));
    }
}

bool pause_entre(const Jeton& a, const Jeton& b) {
    if (b.apres_barre) return true;
    const std::u32string fin = Utf8::decoder(Syl::plain(a.texte));
    const std::u32string debut = Utf8::decoder(Syl::plain(b.texte));
    static const std::u32string_view APRES = U".,;:!?»\"…)—–";
    static const std::u32string_view AVANT = U"«\"(—–";
    return (!fin.empty() && APRES.find(fin.back()) != std::u32string_view::npos) ||
           (!debut.empty() && AVANT.find(debut.front()) != std::u32string_view::npos);
}

void relire_valeur(const std::string& fichier, const Relecture::Ligne& l, std::vector<Constat>& out) {
    const std::vector<Jeton> js = jetons(l.valeur);
    for (std::size_t i = 0; i + 1 < js.size(); ++i) {
        const Jeton& a = js[i];
        const Jeton& b = js[i + 1];
        if (!a.lie && pause_entre(a, b)) continue;
        const std::u32string ma = mot_simple(a.texte, true);
        const std::u32string mb = mot_simple(b.texte, true);
        if (ma.empty() || mb.empty()) continue;
        const std::string cite = "« " + a.texte + (a.lie ? "~" : " ") + b.texte + " »";
        if (a.lie) {
            if (const std::string pourquoi = interdite_devant(mb); !pourquoi.empty())
                out.push_back(Constat{"liaison", fichier, l.numero,
                                      cite + " : " + pourquoi + " ; écris " + a.texte + " " + b.texte});
            continue;
        }
        const bool lie_avant = i > 0 && js[i - 1].lie;
        const std::u32string avant =
            i > 0 && (lie_avant || !pause_entre(js[i - 1], a)) ? mot_simple(js[i - 1].texte, true) : U"";
        if (!obligatoire(avant, ma, mb)) continue;
        out.push_back(Constat{"liaison", fichier, l.numero,
                              cite + " : la liaison est obligatoire, on entend « " + son_de_liaison(ma) +
                                  " » ; écris " + a.texte + "~" + b.texte});
    }
}

}  // namespace

void liaisons(const Relecture::FichierLu& f, std::vector<Constat>& out) {
    const auto relire_bloc = [&](const Relecture::BlocLu& b) {
        for (const Relecture::Ligne& l : b.lignes)
            if (est_texte_affiche(l.cle)) relire_valeur(f.chemin, l, out);
    };
    relire_bloc(f.entete);
    for (const Relecture::BlocLu& b : f.blocs) relire_bloc(b);
}

}  // namespace relecture
