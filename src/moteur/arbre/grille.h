// Grille : des enfants rangés en N colonnes, ligne après ligne (la dernière peut être incomplète).
#pragma once
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

struct OptionsGrille {
    int colonnes = 1;
    float ecart_h = 0;
    float ecart_v = 0;
    Placement place = {};
};

// Une colonne est aussi large que son enfant le plus large, une rangée aussi haute que son enfant
// le plus haut (à la largeur de sa colonne). La place libre va aux colonnes (rangées) dont un
// enfant s'étend en largeur (hauteur), à parts égales ; sinon les cases restent en haut à gauche.
class Grille : public Controle {
public:
    using Options = OptionsGrille;

    explicit Grille(int colonnes = 1, float ecart_h = 0, float ecart_v = 0);
    explicit Grille(const OptionsGrille& o);

    int colonnes() const { return _colonnes; }
    void definir_ecarts(float h, float v);

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;

private:
    struct Plan {
        std::vector<float> largeurs, hauteurs;
    };
    // Colonnes pour une largeur donnée (négative : au minimum), puis rangées.
    Plan _plan(const std::vector<Controle*>& e, float largeur) const;
    float _hauteur(const Plan& p) const;

    int _colonnes;
    float _ecart_h, _ecart_v;
};
