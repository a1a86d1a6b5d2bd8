// Mixeur : bus nommés (volume en dB, muet, envoi au bus principal) et lecteurs, mixés dans le rappel SDL.
// Sans périphérique audio tout marche en silence ; mixer() rend aussi dans un tampon (tests, mesures).
#pragma once
#include <SDL_audio.h>

#include <memory>
#include <string>
#include <vector>

class Lecteur;

class Mixeur {
public:
    static constexpr int FREQUENCE = 48000;
    // Demandé explicitement : avec 0, SDL choisit environ 85 ms de latence.
    static constexpr int TRAMES_PERIPHERIQUE = 512;
    // Trames mixées d'un coup ; les rampes de volume s'étalent sur un bloc.
    static constexpr int BLOC = 512;
    // Ce que la musique garde d'avance, décodé hors du rappel.
    static constexpr double AVANCE_SECONDES = 0.5;
    static constexpr double ANNEAU_SECONDES = 0.75;
    static const std::string PRINCIPAL;  // "Master"

    // Le mixeur du jeu (périphérique ouvert à la demande).
    static Mixeur& principal();

    Mixeur();
    ~Mixeur();
    Mixeur(const Mixeur&) = delete;
    Mixeur& operator=(const Mixeur&) = delete;

    // 48 kHz, stéréo flottant, 512 trames ; faux (et silence) sans périphérique.
    bool ouvrir();
    void fermer();
    bool peripherique_ouvert() const { return _peripherique != 0; }

    // Bus : le bus 0 est le bus principal.
    int nombre_bus() const { return static_cast<int>(_bus.size()); }
    int index_bus(const std::string& nom) const;  // -1 s'il n'existe pas
    // Ajoute un bus à la fin, envoyé au principal, à 0 dB ; rend son index (l'existant s'il y est).
    int ajouter_bus(const std::string& nom);
    const std::string& nom_bus(int i) const;
    void definir_volume_bus_db(int i, double db);
    double volume_bus_db(int i) const;
    void definir_muet(int i, bool muet);
    bool muet(int i) const;
    // Un lecteur de ce bus est-il en lecture (les essais de la page s'en servent) ?
    bool bus_en_lecture(const std::string& nom) const;

    // Les lecteurs appartiennent au mixeur ; le pointeur reste valable jusqu'à liberer().
    Lecteur* creer_lecteur(const std::string& bus = PRINCIPAL);
    void liberer(Lecteur* lecteur);

    // Boucle principale : décode d'avance les flux continus.
    void alimenter();
    // Rend « trames » trames stéréo entrelacées (le rappel audio passe par ici).
    void mixer(float* sortie, int trames);

    static double db_vers_gain(double db);
    static double gain_vers_db(double gain);  // -200 dB pour un gain nul

    // Le verrou du rappel audio ; sans périphérique, rien à verrouiller.
    class Verrou {
    public:
        explicit Verrou(const Mixeur& m);
        ~Verrou();
        Verrou(const Verrou&) = delete;
        Verrou& operator=(const Verrou&) = delete;

    private:
        SDL_AudioDeviceID _id;
    };

private:
    friend class Lecteur;
    struct Bus {
        std::string nom;
        double volume_db = 0;
        bool muet = false;
        // Partagé avec le rappel.
        float gain_cible = 1.0f;
        float gain = 1.0f;
        std::vector<float> tampon;
    };
    static void _rappel(void* moi, Uint8* flux, int octets);
    void _maj_gain_bus(Bus& b);
    static float _gain_bus(const Bus& b);

    SDL_AudioDeviceID _peripherique = 0;
    bool _sdl_audio = false;  // sous-système initialisé par nous
    std::vector<std::unique_ptr<Bus>> _bus;
    std::vector<std::unique_ptr<Lecteur>> _lecteurs;
    std::vector<float> _tampon_decodage;  // boucle principale seulement
};
