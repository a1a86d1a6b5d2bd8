// Les écrans de choix : les mondes, les niveaux d'un monde, le carnet des règles et une fiche du carnet.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lecture/syllabes.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "presentation/pixel.h"
#include "presentation/ui.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/ecrans_choix.h"
#include "principal/ecrans/parole.h"
#include "son/son.h"

namespace {
const Couleur CARNET = Couleur::rgb(0x8e6bbf);
constexpr int COLONNES_CARNET = 4;
constexpr float LARGEUR_FICHE = 280, ECART_FICHES = 12;
// Entre l'en-tête et l'étagère, à 720 de haut, la grille du carnet a un peu plus de 450 pixels ;
// réduite jusqu'aux 2/3, un texte de 24 en garde 16. Une page prend des rangées de fiches tant
// qu'elles tiennent dans 3/2 de cette hauteur ; les suivantes vont à la page d'après.
constexpr float HAUTEUR_PAGE = 450 * 3 / 2.f;

// Sous l'en-tête, toute la hauteur qui reste : la grille y est centrée, et réduite si elle déborde.
Grille* grille_ajustee(Boite* sous_entete, int colonnes, float ecart_h, float ecart_v) {
    auto* ajusteur = sous_entete->creer<Ajusteur>({.nom = "ajusteur", .v = {.etendre = true}});
    return ajusteur->creer<Grille>({.colonnes = colonnes,
                                    .ecart_h = ecart_h,
                                    .ecart_v = ecart_v,
                                    .place = {.nom = "cartes",
                                              .h = {Remplissage::Centre},
                                              .v = {Remplissage::Centre}}});
}

// Une boîte (verticale ou horizontale) qui laisse passer le pointeur jusqu'à la carte.
template <class B>
B* boite_transparente(Controle* parent, float ecart) {
    return parent->creer<B>({.ecart = ecart, .place = {.filtre = FiltreSouris::Ignorer}});
}

ImageControle* etoile(Controle* parent, bool pleine) {
    return parent->ajouter(Pixel::icone(pleine ? "etoile" : "etoile_vide", 3));
}
}  // namespace

void EcransChoix::mondes() {
    // 1-2.
    _c.partie.mode = Mode::Titre;
    _c.aller.vider();
    Boite* v = _c.cadre.barre("Choi/sis un mon/de", "◀ Retour", [this] { _c.aller.titre(); });
    // 3.
    const int n = static_cast<int>(_c.catalogue.mondes.size());
    const bool deux = n <= 4;
    Grille* grille = grille_ajustee(v, deux ? 2 : 3, 26, 22);
    // 4-5.
    for (int i = 0; i < n; ++i) {
        const Monde& m = _c.catalogue.mondes[static_cast<std::size_t>(i)];
        auto carte = Cadre::carte(m.couleur, deux ? 540 : 360);
        carte->definir_nom("monde " + std::to_string(i + 1));
        auto* pile = boite_transparente<BoiteVerticale>(carte.get(), 6);

        // Le numéro aux couleurs du monde, puis son titre avec ses syllabes.
        TexteStyle titre{{.texte = std::to_string(i + 1) + ".", .couleur = m.couleur}, {.texte = " ", .couleur = UI::ENCRE}};
        for (Segment& s : Syl::bb(m.titre)) titre.push_back(std::move(s));
        Etiquette* t = pile->ajouter(UI::titre("", 34, false));
        t->definir_texte(std::move(titre));
        t->definir_nom("titre");
        if (!m.resume.empty()) placer(pile->ajouter(UI::texte(m.resume, 26, false, UI::DOUX)), {.nom = "résumé"});

        const int total = _c.progression._etoiles_monde(_c.catalogue, i);
        const int maximum = 3 * static_cast<int>(m.niveaux.size());
        auto* ligne = boite_transparente<BoiteHorizontale>(pile, 10);
        etoile(ligne, total > 0);
        Etiquette* compte = ligne->ajouter(UI::texte(std::to_string(total) + " / " + std::to_string(maximum) +
                                                         "   ·   " + std::to_string(m.niveaux.size()) + " niveaux" +
                                                         (total == maximum ? "  ·  maî/tri/sé !" : ""),
                                                     26, false));
        placer(compte, {.nom = "étoiles", .h = {Remplissage::Remplir, true}, .v = {Remplissage::Centre}});

        Cadre::cliquable(
            carte.get(), [this, i] { _c.aller.niveaux(i); }, "Mon/de " + std::to_string(i + 1) + ". " + m.titre);
        grille->ajouter(std::move(carte));
    }
}

void EcransChoix::niveaux(int monde) {
    if (monde < 0 || monde >= static_cast<int>(_c.catalogue.mondes.size())) return;
    const Monde& m = _c.catalogue.mondes[static_cast<std::size_t>(monde)];
    // 1. Le monde choisi est retenu, même si rien n'est joué.
    _c.progression.monde_i = monde;
    _c.sauver();
    // 2-4. Le temps de l'en-tête, le mode « niveau » donne au bouton de retour la couleur du monde.
    _c.partie.mode = Mode::Niveau;
    _c.aller.vider(m.decor);
    Boite* v = _c.cadre.barre(std::to_string(monde + 1) + ". " + m.titre, "◀ Mondes", [this] { _c.aller.mondes(); });
    _c.partie.mode = Mode::Titre;
    // 5.
    const int n = static_cast<int>(m.niveaux.size());
    Grille* grille = grille_ajustee(v, n > 4 ? 3 : n, 22, 22);
    // 6.
    for (int i = 0; i < n; ++i) {
        auto carte = Cadre::carte(m.couleur, 340);
        carte->definir_nom("niveau " + std::to_string(i + 1));
        auto* pile = boite_transparente<BoiteVerticale>(carte.get(), 4);
        Etiquette* numero = pile->ajouter(UI::titre(std::to_string(i + 1), 44, true));
        numero->definir_couleur(m.couleur);
        numero->definir_nom("numéro");
        const std::string titre = Banque::val(*m.niveaux[static_cast<std::size_t>(i)], "titre");
        placer(pile->ajouter(UI::texte(titre.empty() ? "Niveau " + std::to_string(i + 1) : titre, 28, true)),
               {.nom = "titre"});
        Boite* etoiles = Cadre::ligne(pile, 6);
        etoiles->definir_nom("étoiles");
        const int note = _c.progression.etoiles_de(_c.catalogue, monde, i);
        for (int k = 0; k < 3; ++k) etoile(etoiles, k < note);

        Cadre::cliquable(carte.get(), [this, monde, i] { _c.aller.jouer_niveau(monde, i); },
                         "Ni/veau " + std::to_string(i + 1) + ". " + titre);
        grille->ajouter(std::move(carte));
    }
    // 7. Les mondes voisins.
    Boite* voisins = Cadre::ligne(v, 20);
    voisins->definir_nom("mondes voisins");
    for (const int autre : {monde - 1, monde + 1}) {
        if (autre < 0 || autre >= static_cast<int>(_c.catalogue.mondes.size())) continue;
        const std::string numero = std::to_string(autre + 1);
        Bouton* b = voisins->ajouter(UI::bouton(autre < monde ? "◀ Monde " + numero : "Monde " + numero + " ▶", 24,
                                                _c.catalogue.mondes[static_cast<std::size_t>(autre)].couleur));
        b->appuye.connecter(b, [this, autre] { _c.aller.niveaux(autre); });
    }
}

void EcransChoix::carnet() { carnet_a(0); }

void EcransChoix::carnet_a(int page) {
    // 1-3.
    _c.partie.mode = Mode::Titre;
    _c.aller.vider("bibliotheque");
    const std::vector<const Bloc*> fiches = _c.catalogue.fiches();
    Boite* v = _c.cadre.barre("Le car/net de Vuraz", "◀ Retour", [this] { _c.aller.titre(); });
    Cadre::relever_bas(v, Cadre::AU_DESSUS_DE_L_ETAGERE);
    // 4.
    placer(v->ajouter(UI::texte(std::to_string(_c.progression.fiches_vues(fiches)) + " fi/ches re/trou/vées sur " +
                                    std::to_string(fiches.size()),
                                24, false, UI::DOUX)),
           {.nom = "compte"});
    // 5-6. Une page de fiches à la fois ; les flèches du bout de l'en-tête la tournent sur place.
    Grille* grille = grille_ajustee(v, COLONNES_CARNET, 14, ECART_FICHES);
    const std::vector<std::size_t> debuts = debuts_des_pages(fiches);
    const int pages = static_cast<int>(debuts.size());
    Bouton* avant = nullptr;
    Bouton* apres = nullptr;
    Etiquette* numero = nullptr;
    if (pages > 1) {
        Controle* entete = v->enfant(0);
        avant = entete->ajouter(UI::bouton("◀", 28, CARNET));
        numero = UI::remonter(entete->ajouter(UI::texte("", 28, false, UI::DOUX)), 28);
        placer(numero, {.nom = "page", .h = {Remplissage::Debut}});
        numero->definir_retour_auto(false);
        apres = entete->ajouter(UI::bouton("▶", 28, CARNET));
    }
    const auto montrer = std::make_shared<std::function<void(int)>>();
    *montrer = [this, fiches, debuts, pages, grille, avant, apres, numero](int p) {
        _page = std::clamp(p, 0, pages - 1);
        for (const auto& carte : grille->enfants()) carte->liberer();
        const auto u = static_cast<std::size_t>(_page);
        const std::size_t fin = u + 1 < debuts.size() ? debuts[u + 1] : fiches.size();
        for (std::size_t i = debuts[u]; i < fin; ++i) grille->ajouter(carte_fiche(*fiches[i]));
        if (!numero) return;
        numero->definir_texte(Syl::bb("Pa/ge " + std::to_string(_page + 1) + " sur " + std::to_string(pages)));
        avant->definir_desactive(_page == 0);
        apres->definir_desactive(_page == pages - 1);
    };
    (*montrer)(page);
    if (avant) {
        avant->appuye.connecter(avant, [this, montrer] { (*montrer)(_page - 1); });
        apres->appuye.connecter(apres, [this, montrer] { (*montrer)(_page + 1); });
    }
}

std::vector<std::size_t> EcransChoix::debuts_des_pages(const std::vector<const Bloc*>& fiches) {
    std::vector<std::size_t> debuts = {0};
    float hauteur = -ECART_FICHES;
    for (std::size_t i = 0; i < fiches.size(); i += COLONNES_CARNET) {
        // Une rangée est aussi haute que sa plus haute fiche (un titre sur deux lignes).
        float rangee = 0;
        for (std::size_t j = i; j < std::min(fiches.size(), i + COLONNES_CARNET); ++j)
            rangee = std::max(rangee, carte_fiche(*fiches[j])->hauteur_pour_largeur(LARGEUR_FICHE));
        hauteur += ECART_FICHES + rangee;
        if (i > debuts.back() && hauteur > HAUTEUR_PAGE) {
            debuts.push_back(i);
            hauteur = rangee;
        }
    }
    return debuts;
}

std::unique_ptr<Panneau> EcransChoix::carte_fiche(const Bloc& f) {
    // Seules les fiches déjà rencontrées se lisent.
    const bool vue = _c.progression.regles_vues.count(f.id) > 0;
    auto carte = Cadre::carte(vue ? CARNET : UI::DOUX, LARGEUR_FICHE);
    carte->definir_nom("fiche " + f.id);
    Etiquette* t = carte->ajouter(vue ? UI::texte(Banque::val(f, "titre"), 24, true, UI::ENCRE)
                                      : UI::texte("? ? ?", 24, true, UI::DOUX));
    // Au milieu de la carte, quand un titre sur deux lignes rend sa rangée plus haute.
    t->definir_dim_v(Remplissage::Centre);
    if (vue) {
        Cadre::cliquable(carte.get(), [this, fiche = &f] { _c.aller.fiche_carnet(*fiche); }, Banque::val(f, "titre"));
    } else {
        carte->definir_curseur(Curseur::Fleche);
        carte->definir_opacite(0.6f);
    }
    return carte;
}

void EcransChoix::fiche_carnet(const Bloc& fiche) {
    // 1. Le mode reste celui d'où l'on vient.
    Son::jouer("livre");
    _c.aller.vider("bibliotheque");
    // 2.
    Boite* col = _c.cadre.colonne_ajustee(30, Cadre::AU_DESSUS_DE_L_ETAGERE);
    const std::string titre = Banque::val(fiche, "titre"), texte = Banque::texte(fiche, "texte");
    const std::vector<std::string> exemples = Banque::liste(fiche, "exemple");
    Parole::rendre_parlante_fiche(col->ajouter(UI::fiche(titre, texte, exemples)), titre, texte, exemples);
    Bouton* b = col->ajouter(UI::bouton("◀ Carnet", 32));
    Cadre::centrer(b);
    // Le carnet revient à la page qu'on a quittée.
    b->appuye.connecter(b, [this] { carnet_a(_page); });
    _c.courant.retour = [this] { carnet_a(_page); };
}
