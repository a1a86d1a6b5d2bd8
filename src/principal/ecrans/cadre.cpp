// Le cadre des écrans : un seul écran à la fois, ses marges, son en-tête, ses colonnes et ses cartes.
#include <algorithm>
#include <cmath>
#include <memory>

#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/plateforme.h"
#include "presentation/carte.h"
#include "presentation/pixel.h"
#include "presentation/ui.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/parole.h"
#include "son/son.h"
#include "voix/voix.h"

namespace {
// Caps the inset on each side, in canvas units, so that a large safe area cannot squeeze the
// content without limit.
constexpr float RETRAIT_MAX = 160;

// Le message bref : placé une image plus tard (sa taille est alors connue), puis il s'efface.
Tache vie_du_message(Controle* panneau, Controle* ecran) {
    co_await image_suivante();
    const Vec2 t = panneau->taille();
    const Vec2 e = ecran->taille();
    // Centred, with its lower edge 90 above the bottom: a 400 by 60 panel on a 1280 by 720 screen
    // goes to (440, 570).
    panneau->definir_position(Vec2(std::floor((e.x - t.x) / 2), e.y - 90 - t.y));
    co_await attendre(2.0);
    // The panel is released only once the fade has ended, and nothing may touch it afterwards.
    co_await fin(panneau->animer().opacite(0, 0.4));
    panneau->liberer();
}
}  // namespace

std::pair<float, float> Cadre::retrait_securite() const {
    // Sur ordinateur la zone sûre est nulle ; dans un navigateur, la page donne la sienne partout.
    const Application* app = Application::courante();
    if (!app) return {0, 0};
    int l = 0, h = 0;
    app->taille_sortie(l, h);
    if (l <= 0) return {0, 0};
    const MargesSures sure = Plateforme::zone_sure();
    // Converts output pixels to canvas units: with a canvas 1280 wide shown on 2560 pixels, k is
    // 0.5 and an inset of 88 becomes 44. The test above prevents a division by zero.
    const float k = app->taille_canevas().x / static_cast<float>(l);
    const float gauche = std::clamp(static_cast<float>(sure.gauche) * k, 0.f, RETRAIT_MAX);
    const float droite = std::clamp(static_cast<float>(sure.droite) * k, 0.f, RETRAIT_MAX);
    return {gauche, droite};
}

Marges* Cadre::marges(Controle* c, float g, float h, float d, float b) const {
    const auto [gauche, droite] = retrait_securite();
    auto* m = c->creer<Marges>(g + std::trunc(gauche), h, d + std::trunc(droite), b);
    m->definir_plein_parent(true);
    return m;
}

Couleur Cadre::couleur() const {
    const Monde* w = _c.monde();
    return _c.mode().couleur_du_monde && w ? w->couleur : UI::DOUX;
}

Boite* Cadre::barre(const std::string& titre, const std::string& bouton, std::function<void()> action,
                     int nb_points, int faits) const {
    // Returns the vertical box that already holds the header row, ready for the caller to stack
    // content below it, or null when there is no screen.
    Controle* ecran = _c.courant.ecran.get();
    if (!ecran) return nullptr;
    Marges* m = marges(ecran, 48, 24, 48, 24);
    auto* v = m->creer<BoiteVerticale>(10);
    auto* rangee = v->creer<BoiteHorizontale>(16);
    rangee->definir_nom("en-tête");
    rangee->definir_dim_h(Remplissage::Remplir);

    Bouton* b = rangee->ajouter(UI::bouton(bouton, 28, _c.mode().couleur_du_monde ? couleur() : UI::DOUX));
    // The handler keeps its own copy of the action. The original is moved into courant.retour only
    // at the end; moving it sooner would leave this button with nothing to run.
    b->appuye.connecter(b, [action] {
        if (action) action();
    });
    Etiquette* t = UI::remonter(rangee->ajouter(UI::titre(titre, 28, false)), 28);
    t->definir_nom("titre");
    Parole::rendre_parlant(t, titre);
    t->definir_dim_h(Remplissage::Remplir, true);
    auto* etoiles = rangee->creer<BoiteHorizontale>(4);
    etoiles->definir_nom("étoiles");
    etoiles->definir_dim_v(Remplissage::Centre);
    // With nb_points 5 and faits 2, two full stars come first, then three empty ones.
    for (int i = 0; i < nb_points; ++i) {
        ImageControle* icone = etoiles->ajouter(Pixel::icone(i < faits ? "etoile" : "etoile_vide", 3));
        _c.courant.points_etoiles.emplace_back(icone);
    }
    _c.courant.retour = std::move(action);
    return v;
}

Boite* Cadre::colonne_centree(float sep) const {
    Controle* ecran = _c.courant.ecran.get();
    if (!ecran) return nullptr;
    auto* v = marges(ecran)->creer<BoiteVerticale>(sep);
    v->definir_alignement(Alignement::Centre);
    return v;
}

Controle* Cadre::centrer(Controle* c) {
    c->definir_dim_h(Remplissage::Centre);
    return c;
}

Boite* Cadre::ligne(Controle* parent, float sep) {
    auto* h = parent->creer<BoiteHorizontale>(sep);
    h->definir_alignement(Alignement::Centre);
    return h;
}

std::unique_ptr<Panneau> Cadre::carte(const Couleur& couleur, float largeur) {
    return std::make_unique<Carte>(couleur, largeur);
}

void Cadre::cliquable(Controle* c, std::function<void()> action, std::string dit) {
    if (c->filtre_souris() == FiltreSouris::Ignorer) c->definir_filtre_souris(FiltreSouris::Arreter);
    struct Appui {
        bool tenu = false;
        bool dit = false;  // l'appui long a parlé : le relâché ne lance rien
        int minuterie = 0;
    };
    // Shared by the mouse handler and the long-press timer, both of which outlive this call.
    auto appui = std::make_shared<Appui>();
    c->evenements.connecter(c, [c, appui, action = std::move(action), dit = std::move(dit)](Evenement& e) {
        if (e.bouton != BoutonSouris::Gauche) return;
        if (e.type == TypeEvenement::Appui) {
            e.marquer_gere();
            *appui = Appui{.tenu = true};
            if (!dit.empty())
                appui->minuterie = c->apres(Bouton::DUREE_APPUI_LONG, [appui, dit] {
                    // The timer has fired, so the release has nothing left to cancel.
                    appui->minuterie = 0;
                    // The click is given up only if the voice really started; when dire returns 0,
                    // the release still runs the action.
                    if (appui->tenu && Voix::dire(dit) != 0) appui->dit = true;
                });
        } else if (e.type == TypeEvenement::Relache && appui->tenu) {
            e.marquer_gere();
            appui->tenu = false;
            if (appui->minuterie) c->annuler(appui->minuterie);
            // Sliding off the control before letting go cancels the click.
            if (appui->dit || !c->touche(e.position_locale)) return;
            Son::jouer("clic");
            // Comes last, once the press state is settled, because the action may change the
            // screen.
            action();
        }
    });
}

void Cadre::message_bref(const std::string& texte) const {
    Controle* ecran = _c.courant.ecran.get();
    if (!ecran) return;
    auto* p = ecran->creer<Panneau>(Pixel::cadre_marges(UI::CARTE, UI::OR.foncee(0.35f), 3, 28, 12));
    p->definir_nom("message bref");
    // Sur une ligne : le panneau prend la largeur de son texte.
    p->ajouter(UI::texte(texte, 28, true))->definir_retour_auto(false);
    // Hors de l'écran tant qu'il n'est pas placé.
    p->definir_position(Vec2(-10000, -10000));
    p->lancer(vie_du_message(p, ecran));
}

Boite* Cadre::colonne_ajustee(float sep, float bas) const {
    Boite* col = colonne_centree(sep);
    if (!col) return nullptr;
    // Must precede the move below: relever_bas finds the margins through the column's parent,
    // which will then be the Ajusteur.
    relever_bas(col, bas);
    // La colonne passe dans un ajusteur, entre ses marges : trop haute, elle est réduite pour tenir.
    Controle* parent = col->parent();
    // retirer hands the column over to the Ajusteur; the parent was saved first because the
    // column's own link changes.
    parent->creer<Ajusteur>()->ajouter(parent->retirer(col));
    return col;
}

void Cadre::relever_bas(Boite* contenu, float bas) {
    // Does nothing if the box is null or not placed directly in a Marges; otherwise the other
    // three margins are kept.
    auto* m = contenu ? dynamic_cast<Marges*>(contenu->parent()) : nullptr;
    if (!m) return;
    ValeursMarges v = m->marges();
    v.bas = bas;
    m->definir_marges(v);
}
