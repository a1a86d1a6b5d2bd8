// Syl : le texte balisé rendu en segments colorés, syllabe par syllabe.
#include "lecture/syllabes.h"

#include <algorithm>

#include "moteur/systeme/utf8.h"

bool Syl::actif = true;
const Couleur Syl::c1 = Couleur::rgb(0x1d5bd8);
const Couleur Syl::ROUGE = Couleur::rgb(0xd42a3c);
const Couleur Syl::ORANGE = Couleur::rgb(0xd9610c);
Couleur Syl::c2 = Couleur::rgb(0xd42a3c);
bool Syl::muettes_auto = true;

const Couleur Syl::MUET = Couleur::rgb(0xa8a294);
const Couleur Syl::TEXTE = Couleur::rgb(0x2b2a33);
const Couleur Syl::TROU = Couleur::rgb(0xe09a00);

const std::array<std::string_view, 49> Syl::EXCEPTIONS = {
    "bus",   "ours",  "os",    "as",     "fils",   "sens",  "mars",   "cactus",      "tennis", "hélas",
    "maïs",  "oasis", "iris",  "lys",    "vis",    "atlas", "virus",  "sept",        "huit",   "net",
    "ouest", "août",  "zut",   "chut",   "mat",    "brut",  "scout",  "sud",         "six",    "dix",
    "index", "lynx",  "cap",   "stop",   "hop",    "slip",  "plus",   "tous",        "but",    "test",
    "rhinocéros", "concept", "exact", "direct", "correct", "express", "ananas", "albatros", "chips",
};

// Les segments sont rendus tels quels : nos étiquettes ne lisent aucune balise dans le texte,
// un « [ » s'affiche donc sans échappement.
namespace {
using Vue = std::u32string_view;

constexpr char32_t ESPACE_INSECABLE = 0x00A0;

bool est_separateur(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == ESPACE_INSECABLE; }
bool est_ponct_fin(char32_t c) {
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == 0x00BB || c == '"' ||
           c == 0x2026 || c == ')';
}
bool est_ponct_debut(char32_t c) { return c == 0x00AB || c == '"' || c == '('; }
bool est_balise(char32_t c) { return c == '/' || c == '(' || c == ')'; }
bool est_finale_muette(char32_t c) {
    c = Utf8::minuscule(c);
    return c == 't' || c == 'd' || c == 's' || c == 'x' || c == 'p';
}

std::u32string sans_balises(Vue s) {
    std::u32string out;
    out.reserve(s.size());
    for (char32_t c : s)
        if (!est_balise(c)) out += c;
    return out;
}

std::u32string minuscules(Vue s) {
    std::u32string out(s);
    for (char32_t& c : out) c = Utf8::minuscule(c);
    return out;
}

// Un morceau dans une couleur : chaque « _ » devient un trou, les bouts non vides des segments.
void sortir(TexteStyle& out, Vue piece, const Couleur& couleur) {
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= piece.size(); ++i) {
        if (i < piece.size() && piece[i] != '_') continue;
        if (i > debut) out.push_back(Segment{Utf8::encoder(piece.substr(debut, i - debut)), couleur});
        if (i < piece.size()) out.push_back(Segment{"   ", Syl::TROU, true});
        debut = i + 1;
    }
}

// Grisage automatique des finales muettes ; rend le corps tel quel quand l'auteur a décidé.
std::u32string griser_finales(Vue corps) {
    const bool barre_finale = !corps.empty() && corps.back() == '/';
    const Vue reste = barre_finale ? corps.substr(0, corps.size() - 1) : corps;
    if (reste.empty() || reste.back() == ')' || reste.back() == '_') return std::u32string(corps);
    const std::size_t barre = reste.rfind('/');
    const Vue syllabe = barre == Vue::npos ? reste : reste.substr(barre + 1);
    if (syllabe.find_first_of(U"()_") != Vue::npos) return std::u32string(corps);

    std::u32string mot = minuscules(sans_balises(reste));
    if (const std::size_t apostrophe = mot.rfind('\''); apostrophe != std::u32string::npos)
        mot.erase(0, apostrophe + 1);
    const std::string mot8 = Utf8::encoder(mot);
    const bool exception = std::find(Syl::EXCEPTIONS.begin(), Syl::EXCEPTIONS.end(), mot8) != Syl::EXCEPTIONS.end();
    if (minuscules(syllabe).ends_with(U"ent") || exception || (mot8.ends_with("bus") && mot8 != "abus"))
        return std::u32string(corps);

    std::size_t n = 0;
    while (n < syllabe.size() && est_finale_muette(syllabe[syllabe.size() - 1 - n])) ++n;
    if (n == 0 || n == syllabe.size()) return std::u32string(corps);

    std::u32string out(reste.substr(0, reste.size() - n));
    out += '(';
    out += reste.substr(reste.size() - n);
    out += ')';
    if (barre_finale) out += '/';
    return out;
}

// Le parcours : syllabes en couleurs alternées, groupes entre parenthèses en gris.
void parcourir(TexteStyle& out, Vue corps) {
    int syllabe = 0;
    bool muet = false;
    std::size_t debut = 0;
    const auto couleur = [&] { return syllabe % 2 == 0 ? Syl::c1 : Syl::c2; };
    for (std::size_t i = 0; i < corps.size(); ++i) {
        const char32_t c = corps[i];
        if (!est_balise(c)) continue;
        const Vue tampon = corps.substr(debut, i - debut);
        if (c == '/') {
            sortir(out, tampon, couleur());
            ++syllabe;
        } else if (c == '(') {
            sortir(out, tampon, couleur());
            muet = true;
        } else {
            sortir(out, tampon, Syl::MUET);
            muet = false;
        }
        debut = i + 1;
    }
    sortir(out, corps.substr(debut), muet ? Syl::MUET : couleur());
}

}  // namespace

std::pair<std::size_t, std::size_t> Syl::corps(std::u32string_view jeton) {
    std::size_t a = 0;
    std::size_t b = jeton.size();
    std::size_t ouvrantes = 0;
    std::size_t fermantes = 0;
    std::size_t premiere_fermante = Vue::npos;
    for (std::size_t i = 0; i < jeton.size(); ++i) {
        if (jeton[i] == '(') ++ouvrantes;
        if (jeton[i] == ')') {
            if (fermantes++ == 0) premiere_fermante = i;
        }
    }

    // Pour les parenthèses déséquilibrées, on apparie par nombre : « cha(t)) » rend la « ) »
    // d'une remarque, « (mè/r(e) » garde la « ) » de son groupe muet. Le reste suit les cinq règles.
    while (b - a > 1) {
        const char32_t premier = jeton[a];
        const char32_t dernier = jeton[b - 1];
        if (est_ponct_fin(dernier) && dernier != ')') {
            --b;
        } else if (est_ponct_debut(premier) && premier != '(') {
            ++a;
        } else if (premier == '(' && premiere_fermante == b - 1) {
            ++a;
            --ouvrantes;
            if (ouvrantes >= fermantes) continue;  // la « ) » fermait un groupe intérieur : elle reste
            --b;
            --fermantes;
            premiere_fermante = Vue::npos;
        } else if (premier == '(' && fermantes == 0) {
            ++a;
            --ouvrantes;
        } else if (dernier == ')' && (ouvrantes == 0 || fermantes > ouvrantes)) {
            --b;
            if (--fermantes == 0) premiere_fermante = Vue::npos;
        } else {
            break;
        }
    }
    return {a, b - a};
}

namespace {
// Un mot : ponctuation détachée, puis corps colorié (ou simple) et ponctuation finale.
void rendre_mot(TexteStyle& out, Vue jeton) {
    const auto [a, n] = Syl::corps(jeton);
    const std::size_t b = a + n;
    const Vue avant = jeton.substr(0, a);
    const Vue corps = jeton.substr(a, b - a);
    const Vue apres = jeton.substr(b);

    sortir(out, avant, Syl::TEXTE);
    if (std::all_of(corps.begin(), corps.end(), est_balise)) {
        sortir(out, corps, Syl::TEXTE);
    } else if (!Syl::actif || std::find_if(corps.begin(), corps.end(), [](char32_t c) {
                                  return c == '/' || c == '(';
                              }) == corps.end()) {
        sortir(out, sans_balises(corps), Syl::TEXTE);
    } else if (Syl::muettes_auto) {
        parcourir(out, griser_finales(corps));
    } else {
        parcourir(out, corps);
    }
    sortir(out, apres, Syl::TEXTE);
}

// La couleur que prend la lettre de liaison : celle de la première syllabe du mot suivant, le
// premier de ses segments qu'on lit (ni un h muet grisé, ni un trou).
Couleur couleur_d_entree(Vue mot) {
    TexteStyle t;
    rendre_mot(t, mot);
    for (const Segment& s : t)
        if (!s.souligne && !(s.couleur == Syl::MUET)) return s.couleur;
    return Syl::TEXTE;
}

// La dernière lettre du mot rendu depuis `debut` se dit : elle prend la couleur `c`, grise ou non.
void lier_derniere_lettre(TexteStyle& out, std::size_t debut, const Couleur& c) {
    if (out.size() <= debut || out.back().souligne || out.back().couleur == c) return;
    std::u32string lettres = Utf8::decoder(out.back().texte);
    if (lettres.size() <= 1) {
        out.back().couleur = c;
        return;
    }
    const char32_t derniere = lettres.back();
    lettres.pop_back();
    out.back().texte = Utf8::encoder(lettres);
    out.push_back(Segment{Utf8::encoder(derniere), c});
}

// Un jeton : ses mots, liés deux à deux par chaque « ~ ». La liaison est une espace insécable, sous
// un arc de la couleur du mot suivant quand les couleurs sont en marche.
void rendre_jeton(TexteStyle& out, Vue jeton) {
    std::size_t a = 0;
    for (std::size_t b = jeton.find(Syl::LIAISON); b != Vue::npos; b = jeton.find(Syl::LIAISON, a)) {
        const std::size_t debut = out.size();
        rendre_mot(out, jeton.substr(a, b - a));
        a = b + 1;
        const std::size_t fin = jeton.find(Syl::LIAISON, a);
        const Couleur c = couleur_d_entree(jeton.substr(a, fin == Vue::npos ? Vue::npos : fin - a));
        lier_derniere_lettre(out, debut, c);
        out.push_back(Segment{.texte = " ", .couleur = c, .insecable = true, .arc = Syl::actif});
    }
    rendre_mot(out, jeton.substr(a));
}

// Un « ~ » touche la dernière lettre d'un mot et la première du suivant : la « / » d'un mot d'une
// syllabe et la « ) » d'une muette peuvent rester avant lui (un/~a/mi), la « ( » d'une muette ouvrir
// le mot d'après (les~(h)om/mes) ; rien d'autre, ni blanc, ni ponctuation, ni un autre « ~ ».
bool liaison_bien_placee(Vue jeton, std::size_t i) {
    if (i == 0 || i + 1 >= jeton.size()) return false;
    const auto colle = [](char32_t c) { return c == '\'' || c == U'’' || c == '-' || c == U'–' || c == U'—'; };
    const char32_t avant = jeton[i - 1];
    const char32_t apres = jeton[i + 1];
    if (avant == Syl::LIAISON || apres == Syl::LIAISON || colle(avant) || colle(apres) || apres == '/') return false;
    return !est_ponct_debut(avant) && !(est_ponct_fin(avant) && avant != ')') && !est_ponct_fin(apres) &&
           !(est_ponct_debut(apres) && apres != '(');
}
}  // namespace

std::string Syl::liaison_mal_placee(std::string_view texte) {
    if (texte.find(LIAISON) == std::string_view::npos) return "";
    const std::u32string t = Utf8::decoder(texte);
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && !est_separateur(t[i])) continue;
        const Vue jeton = Vue(t).substr(debut, i - debut);
        for (std::size_t k = 0; k < jeton.size(); ++k)
            if (jeton[k] == LIAISON && !liaison_bien_placee(jeton, k)) return Utf8::encoder(jeton);
        debut = i + 1;
    }
    return "";
}

std::string Syl::verifier_liaisons(std::string_view texte) {
    const std::string jeton = liaison_mal_placee(texte);
    if (jeton.empty()) return "";
    return "liaison mal placée « " + jeton + " » (un ~ joint deux mots, sans espace autour)";
}

TexteStyle Syl::bb(std::string_view s) {
    const std::u32string texte = Utf8::decoder(s);
    const Vue v(texte);
    TexteStyle out;
    // Estimation pour un texte courant (moins d'un segment pour deux caractères), bornée :
    // un texte énorme ne doit pas réserver des centaines de mégaoctets d'avance.
    out.reserve(std::min<std::size_t>(v.size() / 2 + 1, 1024));
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= v.size(); ++i) {
        if (i < v.size() && !est_separateur(v[i])) continue;
        if (i > debut) rendre_jeton(out, v.substr(debut, i - debut));
        if (i < v.size()) out.push_back(Segment{Utf8::encoder(v[i]), TEXTE});
        debut = i + 1;
    }
    return out;
}

void Syl::choisir_palette(int p) { c2 = p <= 0 ? ROUGE : ORANGE; }

int Syl::palette() { return c2 == ORANGE ? 1 : 0; }
