// Polices : chargement paresseux des fontes, face de secours, mesure, tramage des textes et leur cache.
#include "moteur/dessin/polices.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "moteur/dessin/recherche_polices.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"

namespace {

// Au-delà, on jette la moitié la moins récemment servie : des textes changeants (indices, minuteries)
// ne doivent pas remplir la mémoire.

struct CleTrame {
    std::string face, texte;
    int taille_px, contour_px;
    std::uint32_t couleur, couleur_contour;

    bool operator==(const CleTrame&) const = default;
};

struct HacheTrame {
    std::size_t operator()(const CleTrame& c) const {
        std::size_t h = std::hash<std::string>()(c.texte);
        auto melanger = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        melanger(std::hash<std::string>()(c.face));
        melanger(static_cast<std::size_t>(c.taille_px) * 131 + c.contour_px);
        // Les deux couleurs dans 64 bits, hachés ensuite : un size_t n'a que 32 bits sur un téléphone
        // 32 bits et dans le navigateur, où un décalage de 32 serait indéfini.
        melanger(std::hash<std::uint64_t>()((std::uint64_t(c.couleur) << 32) | c.couleur_contour));
        return h;
    }
};

// L'image seule : sa place logique dépend de la taille demandée par chaque appel.
struct EntreeTrame {
    std::shared_ptr<Texture> texture;
    std::uint64_t usage = 0;
    std::uint64_t tour = 0;  // le dernier tour d'oubli où il a servi
    long long pixels = 0;  // de son image (la texture en garde une copie au rendu)
};

struct Etat {
    bool ttf_pret = false;
    // Comparaison transparente : une fonte déjà ouverte se trouve par std::tie, sans copier le nom de
    // sa face (un tuple de string_view ne se compare pas à un tuple de string avec clang).
    std::map<std::tuple<std::string, int, int>, TTF_Font*, std::less<>> fontes;
    std::set<std::string> absentes;  // déjà signalées
    // Le fichier trouvé pour chaque face, et ce qu'on a essayé pour les faces introuvables.
    std::map<std::string, RecherchePolices::Fichier, std::less<>> trouvees;
    std::map<std::string, std::string, std::less<>> introuvables;
    std::unordered_map<CleTrame, EntreeTrame, HacheTrame> trames;
    std::uint64_t horloge = 0;
    std::uint64_t nb_tramages = 0;
    long long pixels = 0;  // de toutes les images gardées
    std::uint64_t tour = 0;
};

// Jamais détruit : les textures ne doivent pas survivre à SDL dans les destructeurs statiques.
Etat& etat() {
    static Etat* e = new Etat();
    return *e;
}

std::uint32_t en_entier(const Couleur& c) {
    return (std::uint32_t(c.r8()) << 24) | (std::uint32_t(c.g8()) << 16) | (std::uint32_t(c.b8()) << 8) | c.a8();
}

SDL_Color en_sdl(const Couleur& c) { return SDL_Color{c.r8(), c.g8(), c.b8(), c.a8()}; }

// Par un fichier ordinaire seulement : une FIFO à la place d'une police bloquerait le jeu.
TTF_Font* ouvrir(const RecherchePolices::Fichier& fichier, int taille) {
    SDL_RWops* rw = Fichiers::ouvrir_flux_sdl(fichier.chemin);
    return rw ? TTF_OpenFontIndexRW(rw, 1, taille, fichier.index) : nullptr;
}

// Un fichier abîmé peut s'ouvrir sans savoir dessiner une lettre : il ne compte pas.
TTF_Font* ouvrir_utilisable(const RecherchePolices::Fichier& fichier, int taille) {
    TTF_Font* f = ouvrir(fichier, taille);
    if (f && !TTF_GlyphIsProvided32(f, U'a')) {
        TTF_CloseFont(f);
        return nullptr;
    }
    return f;
}

// Le premier fichier qui s'ouvre pour cette face, retenu pour les autres tailles ; nullptr, et ce qui
// a été essayé, s'il n'y en a aucun.
TTF_Font* chercher(Etat& e, const std::string& face, int taille, std::string& essais) {
    for (const bool systeme : {false, true}) {
        const auto fichiers =
            systeme ? RecherchePolices::dans_le_systeme(face) : RecherchePolices::dans_les_ressources(face);
        for (const RecherchePolices::Fichier& fichier : fichiers) {
            if (TTF_Font* f = ouvrir_utilisable(fichier, taille)) {
                e.trouvees.emplace(face, fichier);
                return f;
            }
            essais += (essais.empty() ? "" : ", ") + fichier.chemin;
        }
    }
#ifdef TIRLIVANE_FONTCONFIG
    std::string familles;
    for (const std::string& f : RecherchePolices::familles_pour(face)) familles += (familles.empty() ? "" : ", ") + f;
    essais += (essais.empty() ? "" : ", ") + std::string("fontconfig (") + familles + ")";
#endif
    return nullptr;
}

// Retire du cache les textes que `partir` désigne, en tenant le compte des pixels.
template <class F>
void retirer_si(Etat& e, F&& partir) {
    for (auto it = e.trames.begin(); it != e.trames.end();) {
        if (partir(it->second)) {
            e.pixels -= it->second.pixels;
            it = e.trames.erase(it);
        } else {
            ++it;
        }
    }
}

// Trop de textes, ou trop de pixels : la moitié la moins servie part. Une longue partie montre des
// milliers de textes différents ; sans borne en pixels, le cache seul ferait grossir le jeu.
void elaguer(Etat& e) {
    if (e.trames.size() <= Polices::TRAMES_MAX && e.pixels <= Polices::PIXELS_TRAMES_MAX) return;
    std::vector<std::uint64_t> usages;
    usages.reserve(e.trames.size());
    for (const auto& [cle, v] : e.trames) usages.push_back(v.usage);
    auto milieu = usages.begin() + static_cast<std::ptrdiff_t>(usages.size() / 2);
    std::nth_element(usages.begin(), milieu, usages.end());
    const std::uint64_t seuil = *milieu;
    retirer_si(e, [seuil](const EntreeTrame& t) { return t.usage < seuil; });
}

// La face de secours d'une face, de même graisse ; nullptr pour une face de secours elle-même ou
// si elle manque (chaque caractère reste alors à la face principale).
TTF_Font* secours_de(const std::string& face, TTF_Font* principale, int taille_px, int contour_px = 0) {
    const FacesTexte& f = Polices::faces();
    if (face == f.secours_reguliere || face == f.secours_grasse) return nullptr;
    const char* style = TTF_FontFaceStyleName(principale);
    const bool grasse = style && std::strstr(style, "Bold");
    const std::string& secours = grasse ? f.secours_grasse : f.secours_reguliere;
    return secours.empty() ? nullptr : Polices::fonte(secours, taille_px, contour_px);
}

// Un bout de texte dessiné d'une seule face.
struct Troncon {
    std::string texte;
    bool secours = false;
};

// Le texte en tronçons : les caractères que la face principale n'a pas, et que la face de secours a,
// vont à celle-ci. Un seul tronçon principal quand la face principale a tout (le cas courant).
std::vector<Troncon> troncons(const std::string& face, TTF_Font* principale, int taille_px, std::string_view texte) {
    std::vector<Troncon> v;
    TTF_Font* secours = nullptr;
    bool secours_cherchee = false;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t debut = i;
        const char32_t c = Utf8::suivant(texte, i);
        // Une tabulation (ou un autre blanc) venue du contenu n'a pas de glyphe : elle se dessine en espace.
        if (c != U' ' && Utf8::est_espace(c)) {
            if (v.empty() || v.back().secours) v.push_back({std::string(), false});
            v.back().texte.push_back(' ');
            continue;
        }
        bool par_secours = false;
        if (!TTF_GlyphIsProvided32(principale, c)) {
            if (!secours_cherchee) {
                secours = secours_de(face, principale, taille_px);
                secours_cherchee = true;
            }
            par_secours = secours && TTF_GlyphIsProvided32(secours, c);
        }
        if (v.empty() || v.back().secours != par_secours) v.push_back({std::string(), par_secours});
        v.back().texte.append(texte.substr(debut, i - debut));
    }
    return v;
}

// La fonte d'un tronçon.
TTF_Font* fonte_de(const Troncon& t, const std::string& face, TTF_Font* principale, int taille_px, int contour_px) {
    if (!t.secours) return contour_px > 0 ? Polices::fonte(face, taille_px, contour_px) : principale;
    return secours_de(face, principale, taille_px, contour_px);
}

int largeur_sdl(TTF_Font* f, const std::string& texte) {
    int l = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, texte.c_str(), &l, &h) != 0) return 0;
    return l;
}

// La place d'un tronçon sur la ligne : sa mesure par SDL_ttf pour la face principale (le texte sans
// secours se mesure comme avant) ; la somme des avances pour la face de secours, dont l'encre peut
// déborder un peu à droite comme celle de tout glyphe.
int avance(const Troncon& t, TTF_Font* f) {
    if (!t.secours) return largeur_sdl(f, t.texte);
    int total = 0;
    for (std::size_t i = 0; i < t.texte.size();) {
        int minx, maxx, miny, maxy, a = 0;
        if (TTF_GlyphMetrics32(f, Utf8::suivant(t.texte, i), &minx, &maxx, &miny, &maxy, &a) == 0) total += a;
    }
    return total;
}

// Le texte et son contour réunis dans une seule surface : le contour dessous, le texte décalé dessus.
SDL_Surface* tramer_une_face(const std::string& face, int taille_px, int contour_px, const std::string& texte,
                             const Couleur& couleur, const Couleur& couleur_contour) {
    TTF_Font* f = Polices::fonte(face, taille_px);
    if (!f) return nullptr;
    SDL_Surface* texte_s = TTF_RenderUTF8_Blended(f, texte.c_str(), en_sdl(couleur));
    if (!texte_s || contour_px <= 0) return texte_s;
    TTF_Font* fc = Polices::fonte(face, taille_px, contour_px);
    SDL_Surface* fond = fc ? TTF_RenderUTF8_Blended(fc, texte.c_str(), en_sdl(couleur_contour)) : nullptr;
    if (!fond) return texte_s;
    SDL_SetSurfaceBlendMode(texte_s, SDL_BLENDMODE_BLEND);
    SDL_Rect dest{contour_px, contour_px, texte_s->w, texte_s->h};
    SDL_BlitSurface(texte_s, nullptr, fond, &dest);
    SDL_FreeSurface(texte_s);
    return fond;
}

ImageRGBA image_de(SDL_Surface* s) {
    ImageRGBA img = ImageRGBA::depuis_surface(s);
    SDL_FreeSurface(s);
    return img;
}

// Le texte tramé, les tronçons de la face de secours posés sur la ligne de base de la principale.
// Tous les contours d'abord, puis tous les textes : un contour ne mord pas le texte voisin.
ImageRGBA tramer(const std::string& face, int taille_px, int contour_px, const std::string& texte,
                 const Couleur& couleur, const Couleur& couleur_contour) {
    TTF_Font* f = Polices::fonte(face, taille_px);
    if (!f) return {};
    const std::vector<Troncon> tr = troncons(face, f, taille_px, texte);
    if (tr.size() == 1 && !tr[0].secours) {
        SDL_Surface* s = tramer_une_face(face, taille_px, contour_px, tr[0].texte, couleur, couleur_contour);
        return s ? image_de(s) : ImageRGBA();
    }
    // Où commence chaque tronçon, et jusqu'où va l'encre.
    std::vector<int> xs;
    int fin = 0, encre = 0;
    for (const Troncon& t : tr) {
        TTF_Font* ft = fonte_de(t, face, f, taille_px, 0);
        xs.push_back(fin);
        encre = std::max(encre, fin + largeur_sdl(ft, t.texte));
        fin += avance(t, ft);
    }
    ImageRGBA img(std::max(fin, encre) + 2 * contour_px, TTF_FontHeight(f) + 2 * contour_px);
    for (const bool contour : {true, false}) {
        if (contour && contour_px <= 0) continue;
        for (std::size_t i = 0; i < tr.size(); ++i) {
            TTF_Font* ft = fonte_de(tr[i], face, f, taille_px, 0);
            const int y = TTF_FontAscent(f) - TTF_FontAscent(ft);
            TTF_Font* fd = contour ? fonte_de(tr[i], face, f, taille_px, contour_px) : ft;
            const SDL_Color c = en_sdl(contour ? couleur_contour : couleur);
            if (SDL_Surface* s = fd ? TTF_RenderUTF8_Blended(fd, tr[i].texte.c_str(), c) : nullptr) {
                const int d = contour ? 0 : contour_px;  // le texte sur son contour, comme pour une face
                img.composer(image_de(s), xs[i] + d, y + d);
            }
        }
    }
    return img;
}

}  // namespace

namespace {
FacesTexte& faces_donnees() {
    static FacesTexte f;
    return f;
}
}  // namespace

void Polices::definir_faces(FacesTexte f) { faces_donnees() = std::move(f); }

const FacesTexte& Polices::faces() { return faces_donnees(); }

TTF_Font* Polices::fonte(const std::string& face, int taille, int contour) {
    Etat& e = etat();
    taille = std::max(1, taille);
    contour = std::max(0, contour);
    if (auto it = e.fontes.find(std::tie(face, taille, contour)); it != e.fontes.end())
        return it->second;
    if (!e.ttf_pret) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            if (e.absentes.insert("").second) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_ttf indisponible : %s", TTF_GetError());
            return nullptr;
        }
        e.ttf_pret = true;
    }
    // Une face déjà introuvable n'est pas recherchée à chaque mesure.
    if (e.introuvables.count(face)) return nullptr;
    TTF_Font* f = nullptr;
    if (const auto t = e.trouvees.find(face); t != e.trouvees.end()) {
        f = ouvrir(t->second, taille);
    } else {
        std::string essais;
        f = chercher(e, face, taille, essais);
        if (!f) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Police introuvable : %s (essayé : %s)", face.c_str(), essais.c_str());
            e.introuvables.emplace(face, std::move(essais));
        }
    }
    if (!f) return nullptr;
    // Indices légers : les avances restent proportionnelles à la taille, la mise en page mesurée
    // en pixels logiques colle au texte tramé à une autre échelle.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (contour > 0) TTF_SetFontOutline(f, contour);
    e.fontes.emplace(std::make_tuple(face, taille, contour), f);
    return f;
}

bool Polices::disponible(const std::string& face, std::string* essais) {
    if (fonte(face, 16)) return true;
    if (essais) {
        const auto it = etat().introuvables.find(face);
        *essais = it != etat().introuvables.end() ? it->second : std::string("SDL_ttf indisponible");
    }
    return false;
}

int Polices::largeur(const std::string& face, int taille, std::string_view texte) {
    if (texte.empty()) return 0;
    TTF_Font* f = fonte(face, taille);
    if (!f) return 0;
    // Tronçon par tronçon, comme au tramage : la mesure et l'image s'accordent.
    int l = 0;
    for (const Troncon& t : troncons(face, f, taille, texte)) l += avance(t, fonte_de(t, face, f, taille, 0));
    return l;
}

MetriquesPolice Polices::metriques(const std::string& face, int taille) {
    MetriquesPolice m;
    TTF_Font* f = fonte(face, taille);
    if (!f) {
        // Sans fonte, des lignes de la taille demandée : la mise en page reste lisible.
        m.ascendante = taille * 4 / 5;
        m.descendante = taille - m.ascendante;
        m.hauteur = taille;
        m.interligne = taille;
        return m;
    }
    m.ascendante = TTF_FontAscent(f);
    m.descendante = -TTF_FontDescent(f);
    m.hauteur = m.ascendante + m.descendante;
    m.interligne = std::max(TTF_FontLineSkip(f), m.hauteur);
    return m;
}

TexteTrame Polices::trame(const std::string& face, int taille, std::string_view texte, const Couleur& couleur,
                          int contour, const Couleur& couleur_contour, float echelle) {
    if (texte.empty() || taille <= 0) return {};
    Etat& e = etat();
    if (!(echelle > 0.01f)) echelle = 1.0f;
    const int taille_px = std::max(1, static_cast<int>(std::lround(taille * echelle)));
    const int contour_px = contour > 0 ? std::max(1, static_cast<int>(std::lround(contour * echelle))) : 0;
    CleTrame cle{face, std::string(texte), taille_px, contour_px, en_entier(couleur),
                 contour_px > 0 ? en_entier(couleur_contour) : 0u};
    auto it = e.trames.find(cle);
    if (it == e.trames.end()) {
        elaguer(e);
        EntreeTrame entree;
        ++e.nb_tramages;
        ImageRGBA img = tramer(face, taille_px, contour_px, cle.texte, couleur, couleur_contour);
        if (!img.vide()) {
            entree.pixels = static_cast<long long>(img.largeur()) * img.hauteur();
            e.pixels += entree.pixels;
            entree.texture = Texture::depuis_image(std::move(img), Filtrage::Lineaire);
        }
        it = e.trames.emplace(std::move(cle), std::move(entree)).first;
    }
    it->second.usage = ++e.horloge;
    it->second.tour = e.tour;
    // Les pixels réels ramenés en pixels logiques, d'après la taille demandée par CET appel : deux
    // tailles logiques à deux échelles peuvent tomber sur la même taille en pixels, donc la même image.
    TexteTrame t;
    t.texture = it->second.texture;
    if (t.texture) {
        const float k = static_cast<float>(taille) / static_cast<float>(taille_px);
        t.largeur = static_cast<float>(t.texture->largeur()) * k;
        t.hauteur = static_cast<float>(t.texture->hauteur()) * k;
        t.contour = static_cast<float>(contour_px) * k;
    }
    return t;
}

std::uint64_t Polices::nb_tramages() { return etat().nb_tramages; }

std::size_t Polices::nb_trames() { return etat().trames.size(); }

std::size_t Polices::nb_fontes() { return etat().fontes.size(); }

long long Polices::pixels_trames() { return etat().pixels; }

void Polices::oublier_les_anciennes() {
    Etat& e = etat();
    if (++e.tour < TOURS_SANS_USAGE) return;
    const std::uint64_t seuil = e.tour - TOURS_SANS_USAGE;
    retirer_si(e, [seuil](const EntreeTrame& t) { return t.tour < seuil; });
}

void Polices::vider_trames() {
    etat().trames.clear();
    etat().pixels = 0;
}

void Polices::fermer() {
    Etat& e = etat();
    e.trames.clear();
    e.pixels = 0;
    for (auto& [cle, f] : e.fontes) TTF_CloseFont(f);
    e.fontes.clear();
    e.absentes.clear();
    e.trouvees.clear();
    e.introuvables.clear();
    if (e.ttf_pret && TTF_WasInit() > 0) TTF_Quit();
    e.ttf_pret = false;
}
