// JeuPrincipal : le contrôleur du jeu, racine de l'application, qui possède tout pour toute la partie.
//
// Il garde le démarrage, la racine de l'arbre, le filtre des entrées (garde des appuis, demande de
// retour, touches), le changement d'écran et la séquence de jeu. Son état vit dans quelques valeurs
// qui ont leurs propres tests (le catalogue, la progression, le tirage, la séquence) ; les écrans
// sont des classes à part, dans ecrans/, qui ne reçoivent qu'un `Contexte` :
//   ecrans/contexte          ce qu'un écran reçoit ; ecrans/aller : ce qu'il demande au contrôleur
//   ecrans/cadre             marges, en-tête, colonnes, cartes, message bref
//   ecrans/titre_et_options  l'écran titre et ses options, les thèmes
//   ecrans/ecrans_choix      la liste des mondes, celle des niveaux, le carnet et sa fiche
//   ecrans/ecrans_niveau     jouer un niveau : ses étapes, les pages d'histoire, le résultat
//   ecrans/revelation        les étoiles d'un résultat qui s'allument une à une
//   ecrans/ecran_enigme      l'écran d'énigme : consigne, indice, victoire, bandeau, étoile volante
//   ecrans/regles            la règle d'une énigme, sa fiche par-dessus ou en écran, ce qui a été vu
//   ecrans/entrainement      l'entraînement et la révision
//   ecrans/seance            la séance du jour
//   ecrans/mode_test         les raccourcis de la ligne de commande et le mode test
// Ce que chaque mode change est écrit dans une seule table (mode.cpp).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "moteur/arbre/controle.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/ecran_enigme.h"
#include "principal/ecrans/titre_et_options.h"
#include "principal/ecrans/ecrans_choix.h"
#include "principal/ecrans/ecrans_niveau.h"
#include "principal/ecrans/entrainement.h"
#include "principal/ecrans/mode_test.h"
#include "principal/ecrans/seance.h"

class JeuPrincipal : public Controle, public Aller {
public:
    static constexpr auto BRAVOS = EcranEnigme::BRAVOS;
    static constexpr std::string_view SAUVEGARDE = Progression::SAUVEGARDE;
    static constexpr auto THEMES = Progression::THEMES;
    static constexpr int SEANCE_TAILLE = Seance::TAILLE;
    // Après un changement d'écran, les appuis sont avalés pendant ce temps.
    static constexpr long long GARDE_APPUIS_MS = 350;
    // Un second retour dans ce délai quitte le niveau.
    static constexpr long long RETOUR_ARME_MS = 2500;

    // `arguments` : ceux de l'utilisateur (après « -- »). `racine_ressources` vide : celle du jeu.
    explicit JeuPrincipal(std::vector<std::string> arguments = {}, std::string racine_ressources = "");
    ~JeuPrincipal() override;

    // --- L'état, en valeurs
    Catalogue catalogue;
    Progression progression;
    Tirage tirage;
    Sequence sequence;
    Deroulement partie;
    EcranCourant courant;
    Services services;

    // --- Aller à un écran (les écrans, les outils et les tests passent par là)
    Controle* vider(const std::string& nouveau_decor = "", bool allege = false) override;
    void titre() override;
    void mondes() override;
    void niveaux(int monde) override;
    void jouer_niveau(int monde, int niveau) override;
    void carnet() override;
    void fiche_carnet(const Bloc& fiche) override;
    void seance() override;
    void entrainement(const std::string& famille) override;
    void revision() override;
    // Un des thèmes visuels, appliqué et sauvé aussitôt (comme ses boutons de l'écran titre).
    void changer_theme(const std::string& theme);

    // --- La séquence de jeu
    // Montre l'étape en cours ; au-delà de la fin, le titre (le mode test recommence).
    void etape() override;
    // Passe à l'étape suivante, au plus une fois par image.
    void suivant() override;
    // Ce qui suit une énigme gagnée, selon le mode.
    void apres_enigme() override;
    bool une_fois_par_image() override;

    // La mise en page commune, pour les écrans d'essai des outils et des tests.
    const Cadre& cadre() const { return _cadre; }

protected:
    void _rattache() override;

private:
    // Le démarrage, dans l'ordre ; une fois, quand le contrôleur entre dans l'arbre.
    void _demarrer();
    // Le filtre des appuis, la demande de retour et les touches que personne n'a prises.
    void _filtre_entrees(Evenement& e);
    void _demande_retour();
    void _touche_libre(const Evenement& e);

    std::vector<std::string> _arguments;
    std::string _racine_ressources;
    bool _demarre = false;
    PoigneeFaible<Controle> _fx_vivant;
    // Gardes
    long long _clics_bloques_jusqu_a = 0;
    long long _image_derniere_avancee = -1;
    long long _retour_arme_jusqu_a = 0;

    // Les écrans et ce qu'ils reçoivent (le cadre lit le contexte, le contexte désigne le cadre).
    Contexte _contexte;
    Cadre _cadre;
    TitreEtOptions _ecran_titre;
    EcransChoix _ecrans_choix;
    EcransNiveau _ecrans_niveau;
    EcranEnigme _ecran_enigme;
    Entrainement _entrainement;
    Seance _seance;
    ModeTest _mode_test;
};
