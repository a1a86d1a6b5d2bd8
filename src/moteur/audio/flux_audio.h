// FluxAudio : un son prêt à jouer, décodé en mémoire (effets) ou lu au fil du fichier (musique).
#pragma once
#include <memory>
#include <string>
#include <vector>

class FluxAudio {
public:
    // Des trames stéréo entrelacées déjà en mémoire (sons fabriqués, tests).
    static std::shared_ptr<FluxAudio> depuis_trames(std::vector<float> stereo, int frequence);
    // Tout le fichier décodé d'un coup ; rien s'il est absent ou illisible.
    static std::shared_ptr<FluxAudio> charger_ogg(const std::string& chemin);
    // Le fichier sera décodé pendant la lecture ; rien s'il ne s'ouvre pas.
    static std::shared_ptr<FluxAudio> ouvrir_ogg_continu(const std::string& chemin);

    bool en_continu() const { return _continu; }
    int frequence() const { return _frequence; }
    // Longueur en trames (-1 inconnue, pour un flux continu seulement).
    long long longueur() const { return _longueur; }
    // Les trames décodées (vide pour un flux continu).
    const std::vector<float>& trames() const { return _trames; }
    const std::string& chemin() const { return _chemin; }

private:
    bool _continu = false;
    int _frequence = 0;
    long long _longueur = 0;
    std::vector<float> _trames;
    std::string _chemin;
};
