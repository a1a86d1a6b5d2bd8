// Bouton : états, groupes exclusifs, taille minimale stable d'un état à l'autre, dessin de la légende.
#include "moteur/controles/bouton.h"

#include <algorithm>
#include <cmath>

#include "moteur/systeme/application.h"
#include "moteur/dessin/rendu.h"
#include "moteur/systeme/utf8.h"

namespace {
// Turns mouse and keyboard events into button activations, and draws the frame, icon and legend of
// the current state. A left press sets _tenu and may start the long-press timer; the release then
// activates the button if it is still under the pointer and the long press wasn't taken. etat()
// derives the look from the flags on each call, so nothing has to be kept in step. Exclusive
// groups hold raw pointers that buttons add and remove themselves. The long-press handler is
// shared by all buttons.
std::function<bool(Bouton&)> g_appui_long;
}  // namespace

void Bouton::definir_appui_long(std::function<bool(Bouton&)> f) { g_appui_long = std::move(f); }

Bouton* GroupeBoutons::enfonce() const {
    for (Bouton* b : _boutons)
        if (b->enfonce()) return b;
    return nullptr;
}

// The legend is made valid UTF-8 and the size at least 1 before anything is measured.
Bouton::Bouton(std::string legende, int taille) : _legende(Utf8::valide(legende)), _taille(std::max(1, taille)) {
    definir_nom("bouton");
    definir_filtre_souris(FiltreSouris::Arreter);
    definir_curseur(Curseur::Main);
    _couleurs.fill(Couleur::rgb(0xffffff));
}

Bouton::Bouton(std::string legende, OptionsBouton o) : Bouton(std::move(legende), o.taille) {
    if (!o.face.empty()) _face = std::move(o.face);
    definir_contour(o.contour, o.couleur_contour);
    _bascule = o.bascule;
    // The group comes before the pressed state, so that definir_enfonce() can release the other
    // members.
    if (o.groupe) definir_groupe(std::move(o.groupe));
    if (o.enfonce) definir_enfonce(true);
    definir_desactive(o.desactive);
    placer(*this, o.place);
}

// The group keeps raw pointers; without this it would hold a dangling one.
Bouton::~Bouton() { _quitter_groupe(); }

void Bouton::definir_contour(int epaisseur, const Couleur& couleur) {
    // A negative thickness counts as none. The outline is part of the rasterised legend, which
    // must be redone, but not of the minimum size, so no new layout is asked for.
    _contour = std::max(0, epaisseur);
    _couleur_contour = couleur;
    _oublier_trame();
}

void Bouton::definir_icone(std::shared_ptr<Texture> icone, float ecart, Vec2 taille) {
    _icone = std::move(icone);
    _ecart_icone = ecart;
    _taille_icone_voulue = taille;
    demander_mise_en_page();
}

void Bouton::definir_style(EtatBouton e, StyleCadre s) {
    _styles[_i(e)] = std::move(s);
    demander_mise_en_page();
}

void Bouton::definir_desactive(bool oui) {
    _desactive = oui;
    // Drops a press in progress: neither its release nor its long-press timer will then do
    // anything.
    if (oui) _tenu = false;
}

void Bouton::definir_enfonce(bool oui) {
    _enfonce = oui;
    if (oui && _groupe)
        for (Bouton* b : _groupe->_boutons)
            if (b != this) b->_enfonce = false;
}

void Bouton::_quitter_groupe() {
    if (_groupe) std::erase(_groupe->_boutons, this);
    _groupe.reset();
}

void Bouton::definir_groupe(std::shared_ptr<GroupeBoutons> g) {
    // Leaving first also prevents a double entry when the same group is given again.
    _quitter_groupe();
    _groupe = std::move(g);
    if (!_groupe) return;
    _groupe->_boutons.push_back(this);
    _bascule = true;  // un groupe exclusif n'a de sens qu'entre bascules
    // A button that arrives pressed wins over the one already pressed in the group.
    if (_enfonce) definir_enfonce(true);
}

void Bouton::definir_focalisable(bool oui, StyleCadre cadre_focus) {
    definir_prend_focus(oui);
    _cadre_focus = std::move(cadre_focus);
}

bool Bouton::a_le_focus() const {
    Application* app = Application::courante();
    return app && app->entrees().focus() == this;
}

EtatBouton Bouton::etat() const {
    if (_desactive) return EtatBouton::Desactive;
    // A held button looks pressed only while the pointer is over it, which shows that letting go
    // outside will do nothing.
    if (_enfonce || (_tenu && survole())) return EtatBouton::Presse;
    if (survole()) return EtatBouton::Survol;
    return EtatBouton::Normal;
}

void Bouton::activer() {
    if (_desactive) return;
    if (_bascule) {
        // Dans un groupe, le bouton enfoncé le reste : il faut en choisir un autre.
        if (!(_groupe && _enfonce)) definir_enfonce(!_enfonce);
    }
    appuye.emettre();
}

void Bouton::_sur_evenement(Evenement& e) {
    switch (e.type) {
        case TypeEvenement::Appui:
            if (e.bouton != BoutonSouris::Gauche) return;
            if (!_desactive) _tenu = true;
            // Marked as handled even when the button is disabled.
            e.marquer_gere();
            _pris_par_appui_long = false;
            // Cancels a timer left by an earlier press, which could otherwise fire during this
            // one. Zero means no timer.
            if (_minuterie_longue) annuler(_minuterie_longue);
            _minuterie_longue = 0;
            if (_tenu && g_appui_long)
                _minuterie_longue = apres(DUREE_APPUI_LONG, [this] {
                    // The timer has fired, so its id must not be cancelled at the release.
                    _minuterie_longue = 0;
                    // Everything is checked again because 0.6 s have passed: the button may have
                    // been released, left or disabled, and the handler replaced.
                    if (_tenu && survole() && g_appui_long && g_appui_long(*this)) _pris_par_appui_long = true;
                });
            break;
        case TypeEvenement::Relache: {
            // Ignores a release whose press began elsewhere or was dropped by definir_desactive().
            if (e.bouton != BoutonSouris::Gauche || !_tenu) return;
            _tenu = false;
            e.marquer_gere();
            if (_minuterie_longue) annuler(_minuterie_longue);
            _minuterie_longue = 0;
            if (_pris_par_appui_long) {
                _pris_par_appui_long = false;
                break;
            }
            if (touche(e.position_locale)) activer();
            break;
        }
        case TypeEvenement::Touche:
            // Key repeats are refused, otherwise holding Enter would activate the button again and
            // again.
            if (e.repetition || !a_le_focus()) return;
            if (e.touche == Touche::Entree || e.touche == Touche::Espace) {
                e.marquer_gere();
                activer();
            }
            break;
        default: break;
    }
}

Vec2 Bouton::_taille_icone() const {
    if (!_icone) return {};
    // Both dimensions must be positive; if either is missing, the texture's own size is used.
    if (_taille_icone_voulue.x > 0 && _taille_icone_voulue.y > 0) return _taille_icone_voulue;
    return Vec2(static_cast<float>(_icone->largeur()), static_cast<float>(_icone->hauteur()));
}

float Bouton::_largeur_legende() const {
    // Measured once, with -1 as "not yet": legend, face and size don't change after construction.
    if (_largeur_mesuree < 0) _largeur_mesuree = static_cast<float>(Polices::largeur(_face, _taille, _legende));
    return _largeur_mesuree;
}

Vec2 Bouton::_taille_min_contenu() const {
    const Vec2 icone = _taille_icone();
    const float l_legende = _largeur_legende();
    const float h_legende = _legende.empty() ? 0.0f : static_cast<float>(Polices::metriques(_face, _taille).hauteur);
    // The gap counts only between an icon and a legend. Icon 32, gap 10, legend 100 and widest
    // margins 24 give 166.
    float l = icone.x + l_legende + (_icone && !_legende.empty() ? _ecart_icone : 0.0f);
    float h = std::max(icone.y, h_legende);
    // Les marges de l'état le plus exigeant : le bouton garde sa taille en changeant d'état.
    float mh = 0, mv = 0;
    for (const StyleCadre& s : _styles) {
        // Width and height margins are taken separately, so they may come from two different
        // states.
        mh = std::max(mh, s.contenu.gauche + s.contenu.droite);
        mv = std::max(mv, s.contenu.haut + s.contenu.bas);
    }
    return Vec2(std::ceil(l + mh), std::ceil(h + mv));
}

void Bouton::_dessiner(Rendu& r) {
    const EtatBouton e = etat();
    const StyleCadre& style = _styles[_i(e)];
    style.dessiner(r, Rect(Vec2(), taille()));

    const Rect contenu(style.contenu.gauche, style.contenu.haut, taille().x - style.contenu.gauche - style.contenu.droite,
                       taille().y - style.contenu.haut - style.contenu.bas);
    const Vec2 icone = _taille_icone();
    const float l_legende = _largeur_legende();
    const float h_legende = static_cast<float>(Polices::metriques(_face, _taille).hauteur);
    const float ecart = _icone && !_legende.empty() ? _ecart_icone : 0.0f;
    // Centred inside the current state's margins, then rounded down to a whole unit. With 4 more
    // units of top margin and the same bottom, the middle moves down by 2.
    float x = std::floor(contenu.x + (contenu.l - (icone.x + ecart + l_legende)) / 2);
    const float milieu = contenu.y + contenu.h / 2;
    if (_icone) {
        r.texture(*_icone, Rect(x, std::floor(milieu - icone.y / 2), icone.x, icone.y));
        x += icone.x + ecart;
    }
    if (_legende.empty()) return;
    const float echelle = r.echelle_pixels();
    // One raster is kept, for a single state and scale; _oublier_trame() sets the state to -1 to
    // force a new one.
    if (_trame_etat != static_cast<int>(e) || _trame_echelle != echelle) {
        _trame = Polices::trame(_face, _taille, _legende, _couleurs[_i(e)], _contour, _couleur_contour, echelle);
        _trame_etat = static_cast<int>(e);
        _trame_echelle = echelle;
    }
    const TexteTrame& t = _trame;
    if (t.texture)
        r.texture(*t.texture, Rect(x - t.contour, std::floor(milieu - h_legende / 2) - t.contour, t.largeur, t.hauteur));
}

void Bouton::_dessiner_dessus(Rendu& r) {
    if (prend_focus() && a_le_focus()) _cadre_focus.dessiner(r, Rect(Vec2(), taille()));
}
