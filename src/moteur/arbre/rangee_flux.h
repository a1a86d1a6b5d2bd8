// RangeeFlux : une rangée qui passe à la ligne quand la largeur manque ; chaque ligne est centrée.
#pragma once
#include <vector>

#include "moteur/arbre/boite.h"

struct OptionsRangeeFlux {
    float ecart_h = 0;
    float ecart_v = 0;
    Alignement alignement = Alignement::Centre;
    Placement place = {};
};

// Les enfants gardent leur largeur minimale (plus leur part de la place libre de leur ligne s'ils
// s'étendent) ; une ligne est aussi haute que son plus haut enfant ; sa place libre, sans
// extension, la décale selon l'alignement (centrée par défaut).
class RangeeFlux : public Controle {
public:
    using Options = OptionsRangeeFlux;

    explicit RangeeFlux(float ecart_h = 0, float ecart_v = 0);
    explicit RangeeFlux(const OptionsRangeeFlux& o);

    void definir_ecarts(float h, float v);
    void definir_alignement(Alignement a);
    Alignement alignement() const { return _alignement; }

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;

private:
    struct Ligne {
        std::size_t debut = 0, fin = 0;  // [debut, fin)
        float largeur = 0, hauteur = 0;
    };
    std::vector<Ligne> _lignes(const std::vector<Controle*>& e, float largeur) const;
    float _hauteur(const std::vector<Ligne>& lignes) const;

    float _ecart_h, _ecart_v;
    Alignement _alignement = Alignement::Centre;
};
