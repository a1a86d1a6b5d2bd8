// AnneauAudio : tampon circulaire de trames stéréo, rempli par la boucle principale, vidé par le rappel audio.
// Aucune synchronisation ici : le mixeur n'y touche que sous son verrou.
#pragma once
#include <cstddef>
#include <vector>

class AnneauAudio {
public:
    explicit AnneauAudio(int capacite) : _donnees(2 * static_cast<std::size_t>(capacite)), _capacite(capacite) {}

    int capacite() const { return _capacite; }
    int disponibles() const { return _nombre; }
    int libres() const { return _capacite - _nombre; }
    void vider() { _debut = _nombre = 0; }

    // Ajoute au plus libres() trames ; rend le nombre ajouté.
    int pousser(const float* stereo, int trames);
    // Retire une trame ; faux si l'anneau est vide.
    bool tirer(float& g, float& d) {
        if (_nombre == 0) return false;
        g = _donnees[2 * static_cast<std::size_t>(_debut)];
        d = _donnees[2 * static_cast<std::size_t>(_debut) + 1];
        if (++_debut == _capacite) _debut = 0;
        --_nombre;
        return true;
    }

private:
    std::vector<float> _donnees;
    int _capacite;
    int _debut = 0;
    int _nombre = 0;
};
