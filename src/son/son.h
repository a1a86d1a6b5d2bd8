// Son : le gestionnaire de tous les sons du jeu (effets et musique en fondu enchaîné).
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "moteur/arbre/animation.h"
#include "moteur/arbre/controle.h"

class Mixeur;
class Lecteur;
class FluxAudio;

// Un contrôle sans dessin, enfant du jeu : il démarre en entrant dans l'arbre et avance à chaque image ;
// le fondu enchaîné est une de ses animations, menée par la boucle comme toutes les autres.
class Son : public Controle {
public:
    static constexpr double VOLUME_EFFETS_DB = -4.0;
    static constexpr double VOLUME_MUSIQUE_DB = -11.0;
    // La voix de Vuraz a son bus à elle, au-dessus des effets : c'est elle que l'enfant écoute.
    static constexpr double VOLUME_VOIX_DB = 0.0;
    // Pendant que la voix parle, la musique descend d'autant sous son propre volume.
    static constexpr double VOIX_BAISSE_MUSIQUE_DB = -8.0;
    static constexpr double DUREE_BAISSE = 0.15;
    static constexpr double DUREE_REMONTEE = 0.4;
    static constexpr std::array<std::string_view, 5> MUSIQUES = {"menu", "bibliotheque", "jardin", "foret",
                                                                 "tour"};
    static constexpr int NB_VOIX = 8;
    // Intervalle minimal entre deux passages d'un même effet.
    static constexpr long long GARDE_MS = 40;

    bool effets_actifs = true;
    bool musique_active = true;
    // Horloge monotone en millisecondes : celle de l'application quand il y en a une (virtuelle
    // sous le harnais), sinon celle du système ; les tests peuvent la remplacer.
    std::function<long long()> horloge;

    // Le mixeur principal du jeu, ou un mixeur sans périphérique (tests, outils).
    Son();
    explicit Son(Mixeur& mixeur);
    ~Son() override;
    Son(const Son&) = delete;
    Son& operator=(const Son&) = delete;

    // Entrée dans le jeu : devient le courant, crée bus et lecteurs, applique les réglages.
    void demarrer();
    // Coupe les bus dont l'option est éteinte.
    void appliquer_reglages();
    // La musique baissée pendant que la voix parle (rampe de DUREE_BAISSE), puis remontée
    // (DUREE_REMONTEE) ; sans gestionnaire démarré, rien.
    static void baisser_musique(bool oui);
    bool musique_baissee() const { return _baissee; }
    // Le bus Voix (pour la voix qui démarre sans gestionnaire de sons : tests, --dire) ; un bus
    // déjà là garde son volume.
    static void creer_bus_voix(Mixeur& mixeur) { _creer_bus(mixeur, "Voix", VOLUME_VOIX_DB); }

    static Son* courant();
    // Facteur de vitesse du degré n de la gamme majeure (intonation juste), n borné à 0..7.
    static double degre(int n);
    static void jouer(const std::string& nom, double hauteur = 1.0, double vol_db = 0.0);
    static void musique(const std::string& nom);

    // Lecture de l'état (tests, outils), une fois démarré.
    Mixeur& mixeur() { return _mixeur; }
    const Lecteur& voix(int i) const { return *_joueurs[i]; }
    const Lecteur& lecteur_musique(int i) const { return *_m[i]; }
    int m_actif() const { return _m_actif; }
    const std::string& piste() const { return _piste; }
    bool fondu_en_cours() const { return _fondu.en_cours(); }

protected:
    // À chaque image : alimente les flux de musique.
    void _chaque_image(double dt_secondes) override;
    void _rattache() override { demarrer(); }

private:
    // Un gestionnaire courant et démarré : sinon, jouer et musique ne font rien.
    static bool _ok();
    // Crée le bus s'il manque ; un bus déjà là garde son volume.
    static void _creer_bus(Mixeur& mixeur, const std::string& nom, double vol_db);
    // Le flux du fichier sons/NOM.ogg, ou rien ; un fichier absent n'est cherché qu'une fois.
    std::shared_ptr<FluxAudio> _flux(const std::string& nom);
    void _jouer(const std::string& nom, double hauteur, double vol_db);
    void _musique(const std::string& nom);

    Mixeur& _mixeur;
    bool _demarre = false;
    std::array<Lecteur*, NB_VOIX> _joueurs{};
    int _suivant = 0;
    std::array<Lecteur*, 2> _m{};
    int _m_actif = 0;
    std::string _piste;
    std::map<std::string, std::shared_ptr<FluxAudio>> _cache;
    std::map<std::string, long long> _derniers;
    PoigneeAnimation _fondu;  // des rampes de volume linéaires en dB
    PoigneeAnimation _baisse;  // le volume du bus Musique sous la voix
    bool _baissee = false;
};
