// Application : la boucle principale, l'horloge, le canevas logique, l'arbre et ses calques.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "moteur/arbre/calque.h"
#include "moteur/arbre/controle.h"
#include "moteur/dessin/couleur.h"
#include "moteur/systeme/entrees.h"
#include "moteur/systeme/fenetre.h"
#include "moteur/dessin/rendu.h"

union SDL_Event;

// Une image : événements, mise à jour (minuteries, animations, _chaque_image), destruction des libérés,
// mise en page si quelque chose a changé, survol, dessin. Le canevas logique fait 1280 × 720,
// étendu au format de la sortie : le petit côté vaut 720 (ou 1280) et l'autre grandit ; la racine
// couvre toute la fenêtre, sans bandes noires.
class Application {
public:
    static constexpr int LARGEUR_LOGIQUE = 1280;
    static constexpr int HAUTEUR_LOGIQUE = 720;
    // Une image plus longue (fenêtre déplacée, machine endormie) compte pour celle-ci.
    static constexpr double DT_MAX = 0.25;
    // Fenêtre cachée ou réduite : la boucle se réveille au plus tard après ce temps, sans dessiner.
    static constexpr int ATTENTE_CACHEE_MS = 200;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // L'application en cours (la dernière créée encore en vie), ou nullptr.
    static Application* courante();
    // Millisecondes écoulées depuis le début (horloge monotone ; virtuelle sous harnais) ; 0 sans application.
    static long long temps_ms();
    // Le titre de la fenêtre, donné par le jeu au démarrage (il suit aussi dans une fenêtre ouverte).
    static void definir_titre(std::string titre);
    static const std::string& titre();
    // Le temps de l'application quand il y en a une, sinon l'horloge monotone du système (ms).
    static long long horloge_ms();
    // Numéro de l'image en cours ; 0 sans application.
    static long long image();

    // --- Arbre
    Controle& racine() { return *_racine; }
    // Remplace la racine (l'ancienne est détruite).
    void definir_racine(std::unique_ptr<Controle> r);
    // Le calque de ce numéro, créé au besoin : négatif sous la racine, sinon au-dessus.
    Calque& calque(int numero);
    // Tous les arbres dans l'ordre du dessin : calques négatifs, racine, autres calques.
    std::vector<Controle*> arbres();

    // --- Canevas et sortie
    Vec2 taille_canevas() const { return _canevas; }
    // Pixels réels par pixel du canevas.
    float echelle_pixels() const { return _echelle; }
    // La taille de la sortie en pixels réels ; recalcule le canevas.
    void definir_taille_sortie(int l, int h);
    void taille_sortie(int& l, int& h) const {
        l = _sortie_l;
        h = _sortie_h;
    }
    Vec2 fenetre_vers_canevas(Vec2 points_fenetre) const;
    Couleur couleur_fond = Couleur::rgb(0x000000);

    // --- Crochets du jeu
    // Voit chaque événement avant tout contrôle ; peut le marquer géré.
    std::function<void(Evenement&)> filtre_entrees;
    // Les touches qu'aucun contrôle n'a prises.
    std::function<void(const Evenement&)> touche_libre;
    // La demande de retour du système ; sans crochet, l'application se termine.
    std::function<void()> demande_retour;

    Entrees& entrees() { return _entrees; }
    const Entrees& entrees() const { return _entrees; }

    // --- Fin
    void quitter(int statut = 0);
    bool quitte() const { return _quitte; }
    int statut() const { return _statut; }

    // --- Fenêtre
    void basculer_plein_ecran();
    bool plein_ecran() const { return _plein_ecran; }

    // --- Conduite (la fenêtre ou le harnais)
    // Ouvre la fenêtre et tourne jusqu'à quitter() ; rend le statut de sortie.
    int executer(std::unique_ptr<Controle> racine, const OptionsFenetre& options = {});
    void definir_rendu(Rendu* r) { _rendu = r; }
    Rendu* rendu() const { return _rendu; }
    // Début d'une image : compteur et horloge avancent de dt.
    void commencer_image(double dt);
    // Un événement SDL brut, pendant l'image.
    void traiter(const SDL_Event& e);
    // Fin d'une image : mise à jour, balayage, mise en page, survol, dessin.
    void terminer_image();
    // Mise en page seule (si quelque chose a changé).
    void mettre_en_page();

private:
    void _dessiner();
    // La sortie relue : le canevas suit la taille réelle, jamais celle qu'on a demandée.
    void _relire_sortie();
    void _pour_chaque_arbre(const std::function<void(Controle&)>& f);

    std::unique_ptr<Controle> _racine;
    std::map<int, std::unique_ptr<Calque>> _calques;
    Entrees _entrees;
    Rendu* _rendu = nullptr;
    Fenetre* _fenetre = nullptr;
    Application* _precedente = nullptr;

    Vec2 _canevas{LARGEUR_LOGIQUE, HAUTEUR_LOGIQUE};
    float _echelle = 1;
    int _sortie_l = LARGEUR_LOGIQUE, _sortie_h = HAUTEUR_LOGIQUE;
    bool _canevas_change = true;
    bool _dessin_suspendu = false;  // fenêtre cachée : mise à jour sans dessin
    bool _ecran_change = false;     // la fenêtre a changé d'écran : revoir sa fréquence
    // Une fenêtre ne présente pas deux fois la même image (le harnais, lui, dessine tout) : l'empreinte
    // de la dernière présentée, et ce qui oblige à redessiner quand même (fenêtre découverte…).
    bool _sauter_identiques = false;
    std::uint64_t _empreinte = 0;
    bool _redessiner = true;
    bool _presentee = false;  // la dernière image a été présentée

    long long _image = 0;
    double _temps_ms = 0;
    double _dt = 0;
    bool _quitte = false;
    int _statut = 0;
    bool _plein_ecran = false;
    // Après une bascule, la taille que la fenêtre a vraiment prise est relue à ces instants (ms) :
    // le système peut refuser le plein écran, ou l'accorder quelques images plus tard.
    std::vector<double> _relectures_taille;

    friend class Entrees;
};
