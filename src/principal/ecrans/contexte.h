// Contexte : ce qu'un écran reçoit du contrôleur (l'état, les services, le cadre, « aller à l'écran X »),
// et rien de plus.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "moteur/arbre/poignee.h"
#include "principal/ecrans/aller.h"
#include "principal/catalogue.h"
#include "principal/mode.h"
#include "principal/progression.h"
#include "principal/sequence.h"
#include "principal/tirage.h"

class Bouton;
class Cadre;
class Controle;
class Decor;
class Etiquette;
class Fx;
class ImageControle;
class JeuBase;
class Son;
class Voix;
class Vuraz;

// Le déroulement de la partie en cours.
struct Deroulement {
    Mode mode = Mode::Titre;
    int niveau_i = 0;
    std::string famille_entrainement;
    int reussies = 0;
    int erreurs_enigme = 0;
    int erreurs_niveau = 0;
    std::set<std::string> tags_vus;
};

// L'écran en cours (remis à zéro par chaque changement d'écran). Des poignées : ce qu'elles
// désignent meurt avec l'écran.
struct EcranCourant {
    PoigneeFaible<Controle> ecran;
    std::string decor = "bibliotheque";
    std::function<void()> retour;
    PoigneeFaible<JeuBase> jeu;
    PoigneeFaible<Etiquette> indice_lbl;
    PoigneeFaible<Vuraz> vuraz;
    PoigneeFaible<Bouton> bouton_regle;
    PoigneeFaible<Controle> overlay;
    std::vector<PoigneeFaible<ImageControle>> points_etoiles;
    std::vector<PoigneeFaible<Bouton>> boutons_themes;
};

// Les services, enfants du contrôleur ou du calque des effets : ils vivent toute la partie.
struct Services {
    Decor* fond = nullptr;
    Fx* fx = nullptr;
    Son* son = nullptr;
    Voix* voix = nullptr;  // aucune sous --check
};

struct Contexte {
    Catalogue& catalogue;
    Progression& progression;
    Tirage& tirage;
    Sequence& sequence;
    Deroulement& partie;
    EcranCourant& courant;
    Services& services;
    Cadre& cadre;
    Aller& aller;

    const ProprietesMode& mode() const { return proprietes(partie.mode); }
    // Rien ne s'écrit dans un mode qui ne sauve pas.
    void sauver() const;
    const Bloc* tirer(const std::string& fam, const std::vector<std::string>& tags = {},
                      const std::vector<std::string>& types = {}, const std::set<std::string>& exclure = {}) const;
    // Le monde en cours, ou nullptr.
    const Monde* monde() const;
    // « M.N  titre » du niveau en cours.
    std::string titre_niveau() const;
};
