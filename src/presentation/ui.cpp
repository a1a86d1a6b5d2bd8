// UI : les fabriques des contrôles aux couleurs du jeu.
#include "presentation/ui.h"

#include <algorithm>

#include "moteur/arbre/boite.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/arbre/panneau.h"
#include "moteur/dessin/polices.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/separateur.h"
#include "moteur/systeme/application.h"
#include "presentation/pixel.h"
#include "son/son.h"
#include "lecture/syllabes.h"

// Builds the game's buttons, labels, titles, rule cards and speech bubbles, each handed to the
// caller as a new control it owns. Frames are copies of the pieces cached by Pixel, with margins
// set per use. Running text passes through texte, which applies the syllable markup; titre and
// fiche build on it. Ink, separator colour and font faces are engine-wide settings, so they are
// set before the labels and separators that rely on them.
void UI::regler_moteur() {
    Etiquette::definir_encre(ENCRE);
    Separateur::definir_couleur_par_defaut(DOUX);
    // texte comes through here for each label, so the four faces are set again only when the
    // regular one differs.
    if (Polices::faces().reguliere != POLICE_REGULIERE)
        Polices::definir_faces({POLICE_REGULIERE, POLICE_GRASSE, POLICE_SECOURS_REGULIERE, POLICE_SECOURS_GRASSE});
    Application::definir_titre(TITRE_FENETRE);
}

const std::string& UI::police_grasse() {
    // The lambda runs on the first call only; the string then lives until the program ends, so the
    // returned reference can be kept.
    static const std::string face = [] {
        Polices::fonte(POLICE_GRASSE, 34);  // chargée une fois, gardée pour la partie
        return std::string(POLICE_GRASSE);
    }();
    return face;
}

const std::string& UI::police_reguliere() {
    static const std::string face = POLICE_REGULIERE;
    return face;
}

StyleCadre UI::boite(const Couleur& fond, const Couleur& bord, float marge) {
    // A margin of 28 gives 28 at the sides, 21 above and 25 below, the last 4 being the shadow
    // band of relief 1.
    return Pixel::cadre_marges(fond, bord.foncee(0.35f), 1, marge, 0.75f * marge);
}

// Integer division: sizes up to 29 get the minimum of 4, 34 gives 5 and 40 gives 6.
int UI::contour_bouton(int taille) { return std::max(4, taille / 6); }

std::unique_ptr<Bouton> UI::bouton(const std::string& t, int taille, const Couleur& couleur) {
    const Couleur bord = couleur.foncee(0.55f);
    auto b = std::make_unique<Bouton>(t, OptionsBouton{.taille = taille,
                                                       .face = police_grasse(),
                                                       .contour = contour_bouton(taille),
                                                       .couleur_contour = bord,
                                                       .place = {.nom = "bouton " + t, .taille_min = {0, 72}}});
    b->definir_prend_focus(false);
    b->definir_curseur(Curseur::Main);
    const Couleur blanc(1, 1, 1, 1);
    b->definir_style(EtatBouton::Normal, Pixel::cadre_texte(couleur, bord, 2, 30, 8, taille));
    b->definir_style(EtatBouton::Survol, Pixel::cadre_texte(couleur.eclaircie(0.15f), bord, 2, 30, 8, taille));
    // Enfoncé : sans bande d'ombre, la légende descend de 8 et la hauteur reste la même.
    StyleCadre presse = Pixel::cadre_texte(couleur.foncee(0.08f), bord, 0, 30, 8, taille);
    // At size 34 the normal state has 5 above and 19 below. Relief 0 gives 5 and 11, and these 8
    // make it 13 and 11: still 24 in all. The 8 is 2 × PX, so it must follow the relief of the
    // other states.
    presse.contenu.haut += 8;
    b->definir_style(EtatBouton::Presse, presse);
    // Same relief and margins as the normal state, so disabling a button does not move its
    // caption.
    b->definir_style(EtatBouton::Desactive,
                     Pixel::cadre_texte(couleur.melange(Couleur::rgb(0xbdb6a6), 0.6f),
                                        bord.melange(Couleur::rgb(0x8f877a), 0.6f), 2, 30, 8, taille));
    for (EtatBouton e : {EtatBouton::Normal, EtatBouton::Survol, EtatBouton::Presse})
        b->definir_couleur_legende(e, blanc);
    b->definir_couleur_legende(EtatBouton::Desactive, blanc.avec_alpha(0.6f));
    // Le clic d'abord, puis ce que l'appelant a branché.
    b->appuye.connecter([] { Son::jouer("clic", 1.0, 0.0); });
    return b;
}

std::unique_ptr<Etiquette> UI::texte(const std::string& t, int taille, bool centre, const Couleur& couleur) {
    // Sans l'encre du jeu, les mots sans couleurs de syllabes ne prendraient pas la couleur demandée.
    regler_moteur();
    return std::make_unique<Etiquette>(Syl::bb(t), OptionsEtiquette{.taille = taille,
                                                                      .centre = centre,
                                                                      .retour_auto = true,
                                                                      .couleur = couleur,
                                                                      .face = police_reguliere(),
                                                                      .face_grasse = police_grasse(),
                                                                      .place = {.filtre = FiltreSouris::Ignorer}});
}

Etiquette* UI::remonter(Etiquette* r, int taille) {
    StyleCadre fond;  // sans image : seulement une marge basse
    // In a centred label, a bottom margin of twice the lift raises the text by one lift: at size
    // 34, 6 pixels below move it up by 3, as in cadre_texte.
    fond.contenu.bas = 2 * Pixel::remontee(taille);
    r->definir_fond(fond);
    r->definir_dim_v(Remplissage::Centre);
    return r;
}

std::unique_ptr<Etiquette> UI::titre(const std::string& t, int taille, bool centre) {
    auto e = texte(t, taille, centre, ENCRE);
    // Both faces become the bold one, so words are bold whether or not the markup asks for it.
    e->definir_faces(police_grasse(), police_grasse());
    return e;
}

std::unique_ptr<Panneau> UI::fiche(const std::string& t, const std::string& explication,
                                   const std::vector<std::string>& exemples) {
    regler_moteur();  // le trait prend la couleur du jeu
    auto p = std::make_unique<Panneau>(OptionsPanneau{
        .style = boite(CARTE, OR, 28),
        .place = {.nom = "fiche", .h = {Remplissage::Centre}, .v = {Remplissage::Centre}, .taille_min = {960, 0}}});
    auto* v = p->creer<BoiteVerticale>(12);
    // L'en-tête ne passe pas par les syllabes.
    v->creer<Etiquette>("LA RÈGLE", {.taille = 22,
                                     .centre = true,
                                     .couleur = TITRE_FICHE,
                                     .face = police_grasse(),
                                     .face_grasse = police_grasse(),
                                     .place = {.nom = "en-tête"}});
    // Empty parts add no child, so they leave no gap in the column; the separator too appears only
    // when there are examples.
    if (!t.empty()) placer(v->ajouter(titre(t, 40, true)), {.nom = "titre"});
    if (!explication.empty()) placer(v->ajouter(texte(explication, 30, true, ENCRE)), {.nom = "explication"});
    if (!exemples.empty()) {
        v->creer<Separateur>(false, 2.0f, 8.0f);
        auto* rangee = v->creer<RangeeFlux>({.ecart_h = 40, .place = {.nom = "exemples"}});
        for (const std::string& ex : exemples) {
            auto e = texte(ex, 34, false, ENCRE);
            // texte wraps by default; turned off here so that an example stays on one line.
            e->definir_retour_auto(false);
            e->definir_dim_h(Remplissage::Debut);
            rangee->ajouter(std::move(e));
        }
    }
    return p;
}

std::unique_ptr<Panneau> UI::bulle() {
    // The margin of 36 gives 36 at the sides, 27 above and 31 below. The panel is returned empty,
    // for the caller to fill.
    return std::make_unique<Panneau>(OptionsPanneau{.style = boite(CARTE, BORD, 36), .place = {.nom = "bulle"}});
}
