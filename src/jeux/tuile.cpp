// Tuile : contenu, allure par état, pointeur et double clic, retournement, secousse, rebond, apparition.
#include "jeux/tuile.h"

#include "contenu/forme.h"
#include "jeux/jeux.h"
#include "lecture/syllabes.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/application.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "son/son.h"

namespace {
constexpr float RELIEF = 2, MARGE_H = 22, MARGE_V = 10;
// A shake has six steps of PAS_SECOUSSE, 0.27 in all.
constexpr double DUREE_SURVOL = 0.08, DUREE_APPUI = 0.12, PAS_SECOUSSE = 0.045;
// Le badge : trois pixels d'écran par pixel du sprite.
constexpr int ECHELLE_BADGE = 3;
}  // namespace

// `_cote_forme` must be set before _construire, which sizes the figure with it: the default
// minimum height of 80 gives a side of 64. _maj comes last because the frame depends on whether a
// label was built.
Tuile::Tuile(const std::string& t, int taille, Vec2 taille_min) : _taille(taille) {
    definir_nom("tuile");
    texte = t;
    valeur = Jeux::simple(t);
    definir_taille_min(taille_min);
    _cote_forme = 0.8f * taille_min.y;
    definir_filtre_souris(FiltreSouris::Arreter);
    definir_curseur(Curseur::Main);
    definir_pivot_centre(true);
    _construire();
    _maj();
}

// `cliquable` is never given back here: a tile that goes from "ok" to "normal" stays mute until
// definir_cliquable(true). An unknown state is drawn like "normal".
void Tuile::set_etat(const std::string& e) {
    etat = e;
    if (e == "ok" || e == "inactif") cliquable = false;
    _maj();
}

void Tuile::definir_cliquable(bool oui) {
    cliquable = oui;
    _maj();
}

void Tuile::definir_face_cachee(bool cachee) {
    face_cachee = cachee;
    _construire();
    _maj();
}

// `valeur` must follow `texte`, since the games compare `valeur`. Going from text to a figure, or
// back, frees the old child, so don't keep `label` or `forme` across this call.
void Tuile::changer_texte(const std::string& t) {
    texte = t;
    valeur = Jeux::simple(t);
    _construire();
    _maj();
}

// Writes `texte` without looking at `face_cachee`; _construire calls it only for a visible face.
// With a figure there is no label and nothing to do.
void Tuile::rafraichir_texte() {
    if (!label) return;
    label->definir_texte(Syl::bb(texte));
    label->definir_centre(true);
}

// On exit exactly one of `label` and `forme` is non-null. A hidden tile goes through the label
// even when its text is a figure, because it is « ? » that gets tested.
void Tuile::_construire() {
    const std::string montre = face_cachee ? "?" : texte;
    if (Forme::est_forme(montre)) {
        if (label) {
            label->liberer();
            label = nullptr;
        }
        // Un autre jeton se montre comme une figure neuve : rien de l'ancien ne reste.
        if (forme && _forme_montree != montre) {
            forme->liberer();
            forme = nullptr;
        }
        if (!forme) {
            forme = creer<Forme>(montre);
            forme->definir_taille_min(Vec2(_cote_forme, _cote_forme));
            forme->definir_dim_h(Remplissage::Centre);
            forme->definir_dim_v(Remplissage::Centre);
        }
        forme->definir(montre);
        _forme_montree = montre;
        return;
    }
    if (forme) {
        forme->liberer();
        forme = nullptr;
        _forme_montree.clear();
    }
    // The label is made once and reused; font, size and colour are set only at creation, and later
    // calls change just the text.
    if (!label) {
        label = creer<Etiquette>();
        label->definir_nom("texte");
        label->definir_faces(UI::police_reguliere(), UI::police_grasse());
        label->definir_taille_police(_taille);
        label->definir_retour_auto(false);
        label->definir_couleur(ENCRE);
        label->definir_dim_h(Remplissage::Centre);
        label->definir_dim_v(Remplissage::Centre);
    }
    if (face_cachee) {
        label->definir_texte({Segment{"?", POINT_INTERROGATION}});
        label->definir_centre(true);
    } else {
        rafraichir_texte();
    }
}

// Recomputes the whole look from the fields, so any change to `etat`, `survol`, `cliquable` or
// `face_cachee` must be followed by this call. State colours win over the hidden one: a hidden
// tile in "choisi" is drawn with CHOISI.
void Tuile::_maj() {
    Couleur face = face_cachee ? CACHEE : FOND;
    Couleur bord = BORD;
    if (etat == "choisi") face = CHOISI, bord = CHOISI_BORD;
    else if (etat == "ok") face = OK, bord = OK_BORD;
    else if (etat == "faux") face = FAUX, bord = FAUX_BORD;
    else if (etat == "inactif") face = INACTIF, bord = INACTIF_BORD;
    if (survol && cliquable && etat == "normal" && !face_cachee) face = SURVOL;
    definir_style(label ? Pixel::cadre_texte(face, bord, RELIEF, MARGE_H, MARGE_V, _taille)
                        : Pixel::cadre_marges(face, bord, RELIEF, MARGE_H, MARGE_V));
    // Pendant l'apparition, c'est elle qui mène l'opacité (elle relit l'état en fin de fondu).
    if (!_apparition_en_cours) definir_opacite(etat == "inactif" ? 0.55f : 1.0f);
    definir_curseur(cliquable ? Curseur::Main : Curseur::Fleche);
}

// The previous scale animation is stopped first, otherwise two of them would pull on the same
// scale; the new handle is kept for the next stop.
void Tuile::_vers_echelle(float cible, double duree) {
    _tw_survol.arreter();
    _tw_survol = animer().echelle(Vec2(cible, cible), duree).poignee();
}

void Tuile::_sur_evenement(Evenement& e) {
    switch (e.type) {
        case TypeEvenement::Arrivee:
        case TypeEvenement::Depart:
            survol = e.type == TypeEvenement::Arrivee;
            _maj();
            // Only a clickable tile grows, but leaving always aims at 1, even if the tile went
            // mute while it was enlarged.
            _vers_echelle(survol && cliquable ? 1.05f : 1.0f, DUREE_SURVOL);
            break;
        case TypeEvenement::Appui: {
            if (!cliquable || e.bouton != BoutonSouris::Gauche) return;
            // Marked before the double click filter, so a second press that is dropped still
            // counts as handled.
            e.marquer_gere();
            const long long maintenant = Application::temps_ms();
            // The delay runs from the last accepted press, as a dropped one doesn't update it.
            // After a press at 1000, a double click at 1200 is ignored and one at 1400 passes.
            if (e.double_clic && maintenant - _dernier_clic < DOUBLE_CLIC_MS) return;
            _dernier_clic = maintenant;
            _tw_survol.arreter();
            definir_echelle(Vec2(0.94f, 0.94f));
            _vers_echelle(1.0f, DUREE_APPUI);
            // Emitted last, so a handler that calls rebondir also stops the press animation
            // started just above.
            clic.emettre(this);
            break;
        }
        default: break;
    }
}

void Tuile::retourner(bool cachee) {
    face_cachee = cachee;
    Son::jouer("carte", cachee ? 1.0 : 1.15);
    // La face nouvelle se montre au milieu du tour, quand la tuile n'a plus d'épaisseur.
    animer()
        .echelle_x(0, 0.1)
        .appeler([this] {
            _construire();
            _maj();
        })
        .echelle_x(1, 0.1);
}

// Every step is measured from the starting offset: from 100 the tile goes to 108, 92, 108, 92,
// 108, then back to 100.
void Tuile::secouer() {
    const float x0 = decalage().x;
    Animation& a = animer();
    for (float dx : {8.f, -8.f, 8.f, -8.f, 8.f, 0.f}) a.decalage_x(x0 + dx, PAS_SECOUSSE);
    // Le conteneur replace la tuile, pour qu'elle finisse exactement à sa place.
    a.appeler([this] {
        if (Controle* p = parent()) p->demander_mise_en_page();
    });
}

// The hover animation is stopped so that it doesn't fight the bounce over the scale, which ends at
// 1 even under the pointer.
void Tuile::rebondir() {
    definir_pivot_centre(true);
    _tw_survol.arreter();
    animer()
        .echelle(Vec2(1.18f, 1.18f), 0.1, RETOUR_ENTREE_SORTIE)
        .echelle(Vec2(1, 1), 0.2, RETOUR_ENTREE_SORTIE);
}

// Scale and opacity are set before the delay, so the tile stays invisible while it waits. The flag
// keeps a _maj during that time from making it opaque.
void Tuile::apparaitre(double delai) {
    definir_echelle(Vec2(0.6f, 0.6f));
    definir_opacite(0);
    _apparition_en_cours = true;
    lancer(_apparition(delai));
}

Tache Tuile::_apparition(double delai) {
    co_await attendre(delai);
    definir_pivot_centre(true);
    // L'état compte quand le fondu commence : une tuile devenue inactive pendant l'attente pâlit.
    Animation& a = animer()
                       .opacite(etat == "inactif" ? 0.55f : 1.0f, 0.12)
                       .parallele()
                       .echelle(Vec2(1, 1), 0.22, RETOUR_SORTIE);
    // The flag drops only once the animation has ended; lowered sooner, a _maj would cut the fade
    // short.
    co_await fin(a);
    _apparition_en_cours = false;
    _maj();  // un état changé pendant le fondu retrouve son opacité
}

Vec2 Tuile::centre_ecran() const { return rect_global().centre(); }

void Tuile::_dessiner(Rendu& r) {
    Panneau::_dessiner(r);
    const Vec2 t = taille();
    if (face_cachee) {
        constexpr float PX = Pixel::PX;
        int rang = 0;
        // Rows are 8 apart and every other one starts 8 further right, which staggers the dots. A
        // height of 80 gives five rows, from y = 16 to 48.
        for (float y = 16; y < t.y - 24; y += 8, ++rang)
            for (float x = rang % 2 ? 24.f : 16.f; x < t.x - 16; x += 16) r.rectangle(Rect(x, y, PX, PX), POINTS);
    }
    const char* badge = etat == "ok" ? "coche" : etat == "faux" ? "croix" : nullptr;
    if (badge) {
        const float l = static_cast<float>(Sprites::largeur(badge) * ECHELLE_BADGE);
        const float h = static_cast<float>(Sprites::hauteur(badge) * ECHELLE_BADGE);
        // The badge sticks out of the top right corner, a quarter of its width and 35% of its
        // height: 40 wide, it runs from 30 inside the edge to 10 outside.
        r.texture(*Sprites::texture(badge), Rect(t.x - 0.75f * l, -0.35f * h, l, h));
    }
}
