// Etiquette : disposition en cache par largeur, couleur de l'étiquette, dessin des morceaux tramés.
#include "moteur/controles/etiquette.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "moteur/dessin/rendu.h"
#include "moteur/systeme/utf8.h"

namespace {
// Lays out styled text, draws it with its highlight, underlines and arcs, and maps points to text
// positions and back. Setters go through _changer(), which drops the cached layouts; _disposer_a()
// rebuilds one when a width is asked for and raises _version_dispo. Piece starts and rasterised
// pieces compare their own version with that number and are rebuilt when it has moved. Positions
// count code points of the whole raw text, not bytes, and ranges exclude their end. Segments in
// the shared ink colour take the label's own colour when drawn.
constinit Couleur g_encre = Couleur::rgb(0x000000);

// À l'octet près : une couleur voisine de l'encre garde la sienne.
bool est_encre(const Couleur& c) {
    // Opacity counts too: a half-transparent version of the ink is not the ink.
    return c.r8() == g_encre.r8() && c.g8() == g_encre.g8() && c.b8() == g_encre.b8() && c.a8() == g_encre.a8();
}

// L'arc d'une liaison : un creux sous l'espace entre deux mots, qui mord un peu sur leurs lettres.
// Il est posé colonne par colonne en pixels de la sortie : net à toutes les échelles.
void dessiner_arc(Rendu& r, Rect zone, int taille, const Couleur& c) {
    const float s = r.transformation().echelle_moyenne();
    // The scale is a divisor further down.
    if (s <= 0) return;
    // At least 3 columns, enough for two ends and a middle.
    const int l = std::max(3, static_cast<int>(std::lround(zone.l * s)));
    const int creux = std::max(1, static_cast<int>(std::lround(zone.h * s)));
    const int trait = std::max(1, static_cast<int>(std::lround(epaisseur_soulignement(taille) * s)));
    // La hauteur de chaque colonne sur une parabole : les bouts en haut, le milieu au fond.
    const auto haut = [&](int k) {
        // The centre of column k, brought between -1 and 1. With 10 columns and a depth of 4, the
        // heights are 1, 2, 3, 4, 4, 4, 4, 3, 2, 1.
        const float u = (2.0f * static_cast<float>(k) + 1) / static_cast<float>(l) - 1;
        return static_cast<int>(std::lround(static_cast<float>(creux) * (1 - u * u)));
    };
    // Chaque colonne monte jusqu'à toucher ses voisines : le trait ne se rompt pas dans les pentes.
    const auto bornes = [&](int k) {
        int de = haut(k);
        for (int v : {k - 1, k + 1})
            if (v >= 0 && v < l) de = std::min(de, haut(v) + trait);
        return std::pair{de, haut(k) + trait};
    };
    // Neighbouring columns with equal bounds become one rectangle; in the example above, the four
    // in the middle do. Dividing by s brings output pixels back to local units.
    for (int k = 0; k < l;) {
        const auto b = bornes(k);
        int n = 1;
        while (k + n < l && bornes(k + n) == b) ++n;
        r.rectangle(Rect(zone.x + static_cast<float>(k) / s, zone.y + static_cast<float>(b.first) / s,
                         static_cast<float>(n) / s, static_cast<float>(b.second - b.first) / s),
                    c);
        k += n;
    }
}
}  // namespace

const Couleur& Etiquette::encre() { return g_encre; }

// Set this before building texts: couleur_montree() compares segments with the current ink, so one
// built with the former ink would no longer follow the label's colour.
void Etiquette::definir_encre(const Couleur& c) { g_encre = c; }

Etiquette::Etiquette() { definir_nom("etiquette"); }

Etiquette::Etiquette(TexteStyle texte, int taille) : Etiquette() {
    _p.taille = taille;
    definir_texte(std::move(texte));
}

Etiquette::Etiquette(OptionsEtiquette o) : Etiquette() {
    // A size of zero or less, like an empty face further down, keeps the default.
    if (o.taille > 0) _p.taille = o.taille;
    _p.centre = o.centre;
    _p.retour_auto = o.retour_auto;
    if (!o.face.empty()) _p.face = std::move(o.face);
    if (!o.face_grasse.empty()) _p.face_grasse = std::move(o.face_grasse);
    if (o.couleur) _couleur = *o.couleur;
    _fond = std::move(o.fond);
    placer(*this, o.place);
}

Etiquette::Etiquette(TexteStyle texte, OptionsEtiquette o) : Etiquette(std::move(o)) { definir_texte(std::move(texte)); }

Etiquette::Etiquette(const std::string& texte, OptionsEtiquette o) : Etiquette(std::move(o)) {
    definir_texte_simple(texte);
}

void Etiquette::_changer() {
    // Rasterised pieces need no reset here: the next layout raises the version they are compared
    // with.
    _libre_valide = false;
    _dispo_valide = false;
    demander_mise_en_page();
}

void Etiquette::definir_texte(TexteStyle texte) {
    // Des octets invalides deviennent U+FFFD : la fonte ne reçoit que de l'UTF-8 propre.
    for (Segment& s : texte) s.texte = Utf8::valide(s.texte);
    // Compared after cleaning, so giving the same text again costs neither a layout nor a raster.
    if (texte == _texte) return;
    _texte = std::move(texte);
    _changer();
}

// The ink makes the whole text follow definir_couleur().
void Etiquette::definir_texte_simple(const std::string& texte) { definir_texte({Segment{texte, encre()}}); }

std::string Etiquette::texte_brut() const {
    std::string s;
    for (const Segment& g : _texte) s += g.texte;
    return s;
}

void Etiquette::definir_taille_police(int taille) {
    if (taille == _p.taille || taille <= 0) return;
    _p.taille = taille;
    _changer();
}

void Etiquette::definir_faces(std::string reguliere, std::string grasse) {
    if (reguliere == _p.face && grasse == _p.face_grasse) return;
    _p.face = std::move(reguliere);
    _p.face_grasse = std::move(grasse);
    _changer();
}

void Etiquette::definir_centre(bool oui) {
    if (oui == _p.centre) return;
    _p.centre = oui;
    _changer();
}

void Etiquette::definir_retour_auto(bool oui) {
    if (oui == _p.retour_auto) return;
    _p.retour_auto = oui;
    _changer();
}

void Etiquette::definir_couleur(const Couleur& c) {
    if (c == _couleur) return;
    _couleur = c;
    _trames_version = -1;  // mêmes places, autres textures
}

void Etiquette::definir_fond(StyleCadre s) {
    // Goes through _changer() because the frame's margins alter the width left for the text.
    if (s == _fond) return;
    _fond = std::move(s);
    _changer();
}

Couleur Etiquette::couleur_montree(const Segment& s) const {
    return est_encre(s.couleur) ? _couleur : s.couleur;
}

const TexteDispose& Etiquette::_disposer_a(float largeur_texte) const {
    // With one shared key, resizing such a label always finds its layout in the cache.
    if (!_p.retour_auto && !_p.centre) largeur_texte = 0;  // la largeur ne change rien
    // Only one width is cached. The returned reference always points to _dispo, so asking for
    // another width overwrites what a caller still holds.
    if (!_dispo_valide || _dispo_largeur != largeur_texte) {
        ParametresTexte p = _p;
        p.largeur = largeur_texte;
        _dispo = disposer_texte(_texte, p);
        _dispo_largeur = largeur_texte;
        _dispo_valide = true;
        // Tells _debuts_morceaux() and _dessiner() that what they derived from the former layout
        // is stale.
        ++_version_dispo;
    }
    return _dispo;
}

// A label narrower than its margins is laid out at width 0, never at a negative one.
const TexteDispose& Etiquette::disposition() const { return _disposer_a(std::max(0.0f, taille().x - _marges_h())); }

Vec2 Etiquette::_taille_min_contenu() const {
    // The unwrapped layout has its own cache, so measuring the minimum doesn't evict the layout
    // being drawn.
    if (!_libre_valide) {
        ParametresTexte p = _p;
        p.largeur = 0;
        p.retour_auto = false;
        _libre = disposer_texte(_texte, p);
        _libre_valide = true;
    }
    // Wrapping text claims no width beyond its margins, so a parent may narrow it;
    // _hauteur_pour_largeur() then gives the height it really needs.
    const float l = _p.retour_auto ? 0.0f : std::ceil(_libre.largeur);
    return Vec2(l + _marges_h(), std::ceil(_libre.hauteur) + _marges_v());
}

float Etiquette::_hauteur_pour_largeur(float largeur) const {
    if (!_p.retour_auto) return _taille_min_contenu().y;
    return std::ceil(_disposer_a(std::max(0.0f, largeur - _marges_h())).hauteur) + _marges_v();
}

const std::vector<int>& Etiquette::_debuts_morceaux() const {
    const TexteDispose& d = disposition();
    if (_debuts_version == _version_dispo) return _debuts;
    // Les morceaux suivent le texte dans l'ordre ; entre deux, la disposition n'a ôté que des
    // blancs (espaces de bout de ligne, sauts de ligne, retours chariot).
    _debuts.clear();
    // Decoded so that an accented letter counts as one position, whatever its number of bytes.
    const std::u32string brut = Utf8::decoder(texte_brut());
    std::size_t i = 0;
    for (const LigneTexte& l : d.lignes)
        for (const MorceauTexte& m : l.morceaux) {
            const std::u32string t = Utf8::decoder(m.texte);
            // Skips blanks until the piece's first character. For "un mot" and "ici" separated by
            // a line break, the starts are 0 and 7. A piece that itself begins with a space stops
            // at once, and an empty one takes the current position.
            while (i < brut.size() && !t.empty() && brut[i] != t[0] &&
                   (brut[i] == U' ' || brut[i] == U'\n' || brut[i] == U'\r'))
                ++i;
            _debuts.push_back(static_cast<int>(i));
            // Advances one raw position per character shown, passing over carriage returns the
            // layout removed inside the piece.
            for (char32_t c : t) {
                while (i < brut.size() && brut[i] == U'\r' && c != U'\r') ++i;
                if (i < brut.size()) ++i;
            }
        }
    _debuts_version = _version_dispo;
    return _debuts;
}

float Etiquette::_x_dans(const MorceauTexte& m, int k) {
    if (k <= 0) return 0;
    const std::u32string t = Utf8::decoder(m.texte);
    // Past the end, the piece's known width is returned without measuring again.
    if (static_cast<std::size_t>(k) >= t.size()) return m.largeur;
    // Measures the whole prefix rather than adding up letters, so spacing between letters is taken
    // as the font measures it.
    return static_cast<float>(Polices::largeur(m.face, m.taille, Utf8::encoder(std::u32string_view(t).substr(0, k))));
}

int Etiquette::point_sous(Vec2 p) const {
    const TexteDispose& d = disposition();
    const std::vector<int>& debuts = _debuts_morceaux();
    // Pieces are placed relative to the content area, so the frame's margins come off first.
    const Vec2 q = p - Vec2(_fond.contenu.gauche, _fond.contenu.haut);
    std::size_t n = 0;
    for (const LigneTexte& l : d.lignes) {
        const std::size_t premier = n;
        // Advanced before any skip: the starts form one flat list over all lines, and a skipped
        // line must still count.
        n += l.morceaux.size();
        // The lower edge is excluded, so a point between two touching lines belongs to the second.
        if (q.y < l.y || q.y >= l.y + l.hauteur || l.morceaux.empty()) continue;
        for (std::size_t j = 0; j < l.morceaux.size(); ++j) {
            const MorceauTexte& m = l.morceaux[j];
            if (q.x < m.x || q.x >= m.x + m.largeur) continue;
            // Le point de code dont le bord gauche est le dernier avant q.
            const int taille_m = static_cast<int>(Utf8::longueur(m.texte));
            int k = 0;
            while (k + 1 < taille_m && m.x + _x_dans(m, k + 1) <= q.x) ++k;
            // With left edges at 0, 10 and 22, a point at 15 gives k = 1.
            return debuts[premier + j] + k;
        }
    }
    return -1;
}

std::pair<int, int> Etiquette::mot_sous(Vec2 p) const {
    const int i = point_sous(p);
    const std::u32string brut = Utf8::decoder(texte_brut());
    const auto blanc = [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\r' || c == 0xA0; };
    // Outside the text or on a blank there is no word. 0xA0 is the no-break space; punctuation
    // isn't a blank and stays attached to its word.
    if (i < 0 || static_cast<std::size_t>(i) >= brut.size() || blanc(brut[static_cast<std::size_t>(i)])) return {-1, -1};
    // Widens from the point to the nearest blanks: in "le mot ici", position 4 gives {3, 6}.
    int a = i, b = i + 1;
    while (a > 0 && !blanc(brut[static_cast<std::size_t>(a - 1)])) --a;
    while (static_cast<std::size_t>(b) < brut.size() && !blanc(brut[static_cast<std::size_t>(b)])) ++b;
    return {a, b};
}

std::vector<Rect> Etiquette::rectangles(int debut, int fin) const {
    std::vector<Rect> out;
    if (debut >= fin) return out;
    const TexteDispose& d = disposition();
    const std::vector<int>& debuts = _debuts_morceaux();
    const Vec2 o(_fond.contenu.gauche, _fond.contenu.haut);
    std::size_t n = 0;
    for (const LigneTexte& l : d.lignes) {
        float gauche = 0, droite = 0;
        bool touche = false;
        for (const MorceauTexte& m : l.morceaux) {
            // The index advances for each piece, even one outside the range, to stay in step with
            // the flat list.
            const int a = debuts[n++];
            const int b = a + static_cast<int>(Utf8::longueur(m.texte));
            // The part of the piece inside the range: for 2 to 9, a piece covering 0 to 6 keeps 2
            // to 6, and one covering 7 to 10 keeps 7 to 9.
            const int da = std::max(debut, a), db = std::min(fin, b);
            if (da >= db) continue;
            const float x0 = m.x + _x_dans(m, da - a), x1 = m.x + _x_dans(m, db - a);
            // Joins the touched pieces of a line into a single rectangle, which also covers the
            // gaps between them.
            gauche = touche ? std::min(gauche, x0) : x0;
            droite = touche ? std::max(droite, x1) : x1;
            touche = true;
        }
        if (touche) out.emplace_back(o.x + gauche, o.y + l.y, droite - gauche, l.hauteur);
    }
    return out;
}

void Etiquette::definir_surlignage(int debut, int fin, const Couleur& c) {
    // An empty or reversed range becomes 0 to 0, for which rectangles() returns nothing: this is
    // how a highlight is removed.
    if (fin <= debut) debut = fin = 0;
    _surligne_debut = debut;
    _surligne_fin = fin;
    _couleur_surlignage = c;
}

void Etiquette::_dessiner(Rendu& r) {
    _fond.dessiner(r, Rect(Vec2(), taille()));
    // Le surlignage, sous le texte : un fond doux qui déborde un peu, jamais un trait (un trait
    // souligné est un trou).
    for (const Rect& z : rectangles(_surligne_debut, _surligne_fin)) {
        // Grows with the type size, from a floor of 2: size 20 gives 2, size 34 gives 3.
        const float marge = std::max(2.0f, std::round(_p.taille * 0.08f));
        r.rectangle(Rect(std::floor(z.x - marge), std::floor(z.y), std::ceil(z.l + 2 * marge), std::ceil(z.h)),
                    _couleur_surlignage);
    }
    const TexteDispose& d = disposition();
    // Le texte est tramé à l'échelle des pixels de la sortie, pas à celle des animations.
    const float echelle = r.echelle_pixels();
    // A change of colour sets the version to -1, which redoes the textures without a new layout.
    if (_trames_version != _version_dispo || _trames_echelle != echelle) {
        _trames.clear();
        for (const LigneTexte& l : d.lignes)
            for (const MorceauTexte& m : l.morceaux)
                _trames.push_back(Polices::trame(m.face, m.taille, m.texte, couleur_montree(_texte[m.segment]), 0,
                                                 Couleur(), echelle));
        _trames_version = _version_dispo;
        _trames_echelle = echelle;
    }
    const Vec2 o(_fond.contenu.gauche, _fond.contenu.haut);
    std::size_t i = 0;
    for (const LigneTexte& l : d.lignes)
        for (const MorceauTexte& m : l.morceaux) {
            // Textures were stored in the same order of lines and pieces, so both loops must walk
            // the layout alike.
            const TexteTrame& t = _trames[i++];
            if (t.texture) r.texture(*t.texture, Rect(o.x + m.x, o.y + m.y, t.largeur, t.hauteur));
            if (m.souligne)
                r.rectangle(Rect(o.x + m.x, o.y + m.ligne_base + decalage_soulignement(m.taille), m.largeur,
                                 epaisseur_soulignement(m.taille)),
                            couleur_montree(_texte[m.segment]));
            if (m.arc) {
                // D'environ le milieu de la lettre de liaison à celui de la première lettre du mot suivant.
                const float debord = std::round(m.taille * 0.2f);
                // At size 40 the arc overruns by 8 on each side and is 6 deep; the depth never
                // falls below 2, so it stays visible in small text.
                dessiner_arc(r,
                             Rect(o.x + m.x - debord, o.y + m.ligne_base + decalage_soulignement(m.taille),
                                  m.largeur + 2 * debord, std::max(2.0f, std::round(m.taille * 0.16f))),
                             m.taille, couleur_montree(_texte[m.segment]));
            }
        }
}
