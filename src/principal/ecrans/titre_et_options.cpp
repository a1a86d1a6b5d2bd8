// L'écran titre : le point de départ de tout, avec les options et les thèmes.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "lecture/syllabes.h"
#include "moteur/arbre/boite.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/arbre/espaceur.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/dessin/image_rgba.h"
#include "presentation/decor.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/parole.h"
#include "principal/ecrans/titre_et_options.h"
#include "son/son.h"
#include "voix/voix.h"

namespace {
const Couleur SEANCE = Couleur::rgb(0x2a9d8f);
const Couleur CARNET = Couleur::rgb(0x8e6bbf);
const Couleur REVISION = Couleur::rgb(0xe07a5f);
const Couleur THEME = Couleur::rgb(0x806599);
const Couleur FOCUS = Couleur::rgb(0xf4a261);
const Couleur ALERTE = Couleur::rgb(0xc0392b);
constexpr float HAUTEUR_PROBLEMES = 40;

// Les boutons de l'entraînement et leur famille ("" : les deux tour à tour).
constexpr std::array<std::pair<const char*, const char*>, 3> FAMILLES = {
    {{"Tout", ""}, {"Logique", "logique"}, {"Orthographe", "ortho"}}};

// La légende de chaque thème, dans l'ordre des thèmes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> LEGENDES_THEMES = {
    {{"", "Aucun"}, {"halloween", "Halloween"}, {"noel", "Noël"}}};

std::string_view legende_theme(std::string_view theme) {
    for (const auto& [t, legende] : LEGENDES_THEMES)
        if (t == theme) return legende;
    return {};
}

// Le cadre de focus des boutons de thème : un bord de 3 pixels, rien dedans.
StyleCadre cadre_focus() {
    static const std::shared_ptr<Texture> texture = [] {
        constexpr int BORD = 3, COTE = 2 * BORD + 1;
        ImageRGBA img(COTE, COTE);
        for (int y = 0; y < COTE; ++y)
            for (int x = 0; x < COTE; ++x)
                if (x < BORD || y < BORD || x >= COTE - BORD || y >= COTE - BORD) img.definir_pixel(x, y, FOCUS);
        return Texture::depuis_image(std::move(img));
    }();
    StyleCadre s;
    s.texture = texture;
    s.tranches = {3, 3, 3, 3};
    s.centre = false;
    return s;
}

// Un bouton de la trousse dans une rangée, qui lance `action` ; l'écouteur meurt avec lui.
Bouton* bouton_action(Controle* rangee, const std::string& legende, int taille, const Couleur& couleur,
                      std::function<void()> action) {
    Bouton* b = rangee->ajouter(UI::bouton(legende, taille, couleur));
    b->appuye.connecter(b, std::move(action));
    return b;
}

const char* oui_non(bool oui) { return oui ? "oui" : "non"; }

constexpr const char* TITRE = "Tir/li/va/ne";
constexpr const char* SOUS_TITRE = "Une his/toi/re, des é/nig/mes et des mots à re/trou/ver";
constexpr const char* S_ENTRAINER = "S'en/traî/ner :";

Etiquette* parlant(Etiquette* l, const std::string& balise) {
    Parole::rendre_parlant(l, balise);
    return l;
}

// « Voix : absente » : montrée comme les autres options, un appui n'y change rien.
void option_sans_effet(Controle* options, const std::string& legende) {
    Bouton* b = options->ajouter(UI::bouton(legende, 24, UI::DOUX));
    b->definir_taille_min(Vec2(0, 52));
}
}  // namespace

void TitreEtOptions::montrer() {
    // 1.
    _c.partie.mode = Mode::Titre;
    _c.tirage.filtre_revision = false;
    _c.aller.vider("bibliotheque");
    // Toute la colonne au-dessus de l'étagère du fond (réduite s'il le faut), le bandeau des
    // problèmes (3.) compris : il est posé sur l'étagère, sur son papier.
    const bool problemes = !_c.catalogue.problemes.empty();
    Boite* col = _c.cadre.colonne_ajustee(10, Cadre::AU_DESSUS_DE_L_ETAGERE);

    // 2.1 Les deux personnages, posés sur le bas de leur rangée.
    Boite* persos = Cadre::ligne(col, 30);
    persos->definir_nom("personnages");
    auto* vuraz = persos->creer<Vuraz>(104);
    vuraz->parler(1.5);
    auto* lutin = persos->creer<Vuraz>(80, "vazuvodod");
    for (Controle* p : {static_cast<Controle*>(vuraz), static_cast<Controle*>(lutin)}) p->definir_dim_v(Remplissage::Fin);

    // 2.2-2.4
    parlant(placer(col->ajouter(UI::titre(TITRE, 64, true)), {.nom = "titre"}), TITRE);
    parlant(placer(col->ajouter(UI::texte(SOUS_TITRE, 30, true, UI::DOUX)), {.nom = "sous-titre"}), SOUS_TITRE);
    col->creer<Espaceur>(Vec2(0, 6));

    // 2.5 L'histoire et la séance, seulement quand il y a un monde à jouer.
    Boite* jouer = Cadre::ligne(col, 24);
    jouer->definir_nom("jouer");
    if (!_c.catalogue.mondes.empty()) {
        bouton_action(jouer, "Jouer  ▶", 40, UI::ACCENT, [this] { _c.aller.mondes(); });
        bouton_action(jouer, "Séance du jour", 28, SEANCE, [this] { _c.aller.seance(); });
    }

    // 2.6 L'entraînement, par famille.
    Boite* entrainement = Cadre::ligne(col, 18);
    entrainement->definir_nom("entraînement");
    Etiquette* sen = parlant(entrainement->ajouter(UI::texte(S_ENTRAINER, 28, false, UI::DOUX)), S_ENTRAINER);
    sen->definir_retour_auto(false);
    sen->definir_taille_min(Vec2(170, 0));
    sen->definir_dim_h(Remplissage::Debut);
    UI::remonter(sen, 28);
    for (const auto& [legende, famille] : FAMILLES)
        bouton_action(entrainement, legende, 28, UI::OR, [this, f = std::string(famille)] { _c.aller.entrainement(f); });

    // 2.7 Le carnet quand il y a des fiches, la révision quand il y a des énigmes à revoir.
    Boite* carnet = Cadre::ligne(col, 18);
    carnet->definir_nom("carnet et révision");
    if (const auto fiches = _c.catalogue.fiches(); !fiches.empty()) {
        const std::string legende = "Le carnet de Vuraz  (" + std::to_string(_c.progression.fiches_vues(fiches)) + "/" +
                                    std::to_string(fiches.size()) + ")";
        bouton_action(carnet, legende, 28, CARNET, [this] { _c.aller.carnet(); });
    }
    if (!_c.progression.a_revoir.empty())
        bouton_action(carnet, "Révision  (" + std::to_string(_c.progression.a_revoir.size()) + ")", 28, REVISION,
                      [this] { _c.aller.revision(); });

    // 2.8 Les options : chacune se sauve aussitôt et l'écran se refait pour la montrer.
    Boite* options = Cadre::ligne(col, 14);
    options->definir_nom("options");
    const auto option = [&](const std::string& legende, std::function<void()> changer) {
        Bouton* b = bouton_action(options, legende, 24, UI::DOUX, [this, changer = std::move(changer)] {
            changer();
            _c.sauver();
            _c.aller.titre();
        });
        b->definir_taille_min(Vec2(0, 52));
    };
    const char* couleurs = !Syl::actif ? "non" : Syl::palette() == 0 ? "bleu/rouge" : "bleu/orange";
    option(std::string("Couleurs : ") + couleurs, [] {
        // non → bleu/rouge → bleu/orange → non (la palette reste 1 quand l'aide s'éteint).
        if (!Syl::actif) {
            Syl::actif = true;
            Syl::choisir_palette(0);
        } else if (Syl::palette() == 0) {
            Syl::choisir_palette(1);
        } else {
            Syl::actif = false;
        }
    });
    const bool effets = _c.services.son ? _c.services.son->effets_actifs : true;
    const bool musique = _c.services.son ? _c.services.son->musique_active : true;
    option(std::string("Sons : ") + oui_non(effets), [this] {
        if (!_c.services.son) return;
        _c.services.son->effets_actifs = !_c.services.son->effets_actifs;
        _c.services.son->appliquer_reglages();
    });
    option(std::string("Musique : ") + oui_non(musique), [this] {
        if (!_c.services.son) return;
        _c.services.son->musique_active = !_c.services.son->musique_active;
        _c.services.son->appliquer_reglages();
    });
    // La voix : gardée dans la progression même sans moteur, qu'une autre machine aura peut-être.
    if (!Voix::disponible()) {
        option_sans_effet(options, "Voix : absente");
    } else {
        option(std::string("Voix : ") + oui_non(_c.progression.voix_active), [this] {
            _c.progression.voix_active = !_c.progression.voix_active;
            if (_c.services.voix) _c.services.voix->definir_active(_c.progression.voix_active);
        });
    }

    // 2.9
    options_themes(col);

    // 3. Les problèmes du contenu, en bas de l'écran, hors de la colonne.
    if (problemes) {
        auto* bas = _c.courant.ecran->creer<BoiteVerticale>({.place = {.nom = "bas", .plein_parent = true}});
        bas->creer<Espaceur>({.v = {.etendre = true}});
        auto* bande = bas->creer<Controle>();
        placer(*bande, {.nom = "problèmes", .taille_min = {0, HAUTEUR_PROBLEMES}});
        // Sur du papier : le bas de la bibliothèque est une étagère sombre, où le rouge ne se lirait pas.
        bande->creer<RectangleCouleur>(UI::PAPIER)->definir_plein_parent(true);
        auto* bandeau = bande->creer<BoiteVerticale>({.alignement = Alignement::Centre, .place = {.plein_parent = true}});
        bandeau->ajouter(UI::texte(std::to_string(_c.catalogue.problemes.size()) +
                                       " problème(s) dans les fichiers d'énigmes — lancer avec « -- --check » pour "
                                       "les voir.",
                                   20, true, ALERTE));
    }
}

void TitreEtOptions::options_themes(Controle* parent) {
    Boite* rangee = Cadre::ligne(parent, 12);
    rangee->definir_nom("ChoixTheme");
    Etiquette* lbl = parlant(rangee->ajouter(UI::texte("Thème :", 22)), "Thème :");
    lbl->definir_retour_auto(false);
    lbl->definir_dim_h(Remplissage::Debut);
    UI::remonter(lbl, 22);
    auto groupe = std::make_shared<GroupeBoutons>();
    for (const auto& [theme, legende] : LEGENDES_THEMES) {
        Bouton* b = bouton_action(rangee, std::string(legende), 22, THEME,
                                  [this, t = std::string(theme)] { changer_theme(t); });
        b->definir_taille_min(Vec2(0, 52));
        b->definir_focalisable(true, cadre_focus());
        b->definir_groupe(groupe);
        // Enfoncé sans lancer son action : il montre le thème en cours.
        b->definir_enfonce(theme == _c.progression.theme_visuel);
        _c.courant.boutons_themes.emplace_back(b);
    }
}

void TitreEtOptions::changer_theme(const std::string& theme) {
    if (std::find(Progression::THEMES.begin(), Progression::THEMES.end(), theme) == Progression::THEMES.end()) return;
    _c.progression.theme_visuel = theme;
    appliquer_theme();
    _c.sauver();
}

void TitreEtOptions::appliquer_theme() {
    if (_c.services.fond) {
        _c.services.fond->theme_visuel = _c.progression.theme_visuel;
        _c.services.fond->_construire();
    }
    Vuraz::theme_visuel = _c.progression.theme_visuel;
    const std::string_view legende = legende_theme(_c.progression.theme_visuel);
    for (const auto& b : _c.courant.boutons_themes)
        if (Bouton* bouton = b.get()) bouton->definir_enfonce(bouton->legende() == legende);
}
