// DecodeurOgg : lit un fichier Ogg Vorbis en trames stéréo flottantes, par morceaux.
#pragma once
#include <string>

struct OggVorbis_File;

class DecodeurOgg {
public:
    DecodeurOgg() = default;
    ~DecodeurOgg();
    DecodeurOgg(const DecodeurOgg&) = delete;
    DecodeurOgg& operator=(const DecodeurOgg&) = delete;

    // Ouvre le fichier (SDL_RWops : marche aussi dans les ressources Android) ; faux sinon.
    bool ouvrir(const std::string& chemin);
    void fermer();
    bool ouvert() const { return _vf != nullptr; }

    int frequence() const { return _frequence; }
    // Nombre de trames du fichier entier, -1 s'il est inconnu.
    long long longueur() const { return _longueur; }

    // Remplit jusqu'à « trames » trames stéréo entrelacées ; 0 à la fin, -1 sur une erreur.
    // Le mono est dupliqué sur les deux voies, au-delà de deux voies on garde les deux premières.
    int lire(float* stereo, int trames);
    // Revient à la trame donnée ; faux si le fichier ne se laisse pas déplacer.
    bool aller_a(long long trame);

private:
    OggVorbis_File* _vf = nullptr;
    int _frequence = 0;
    int _voies = 0;
    long long _longueur = -1;
};
