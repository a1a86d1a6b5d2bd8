// Ajusteur : réduit son enfant (jamais ne l'agrandit), autour de son centre, pour qu'il tienne dans la place donnée.
#pragma once
#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

// L'ajusteur n'a pas de taille minimale à lui : il prend la place qu'on lui donne, même plus
// petite que son enfant. Chaque enfant est disposé à sa taille naturelle (au moins sa taille
// minimale, toute la place s'il remplit un axe et qu'elle suffit, la hauteur suivant la largeur),
// centré, et dessiné à la plus grande échelle k ≤ 1 qui le fait tenir, autour de son centre. Un
// enfant qui remplit un axe en reçoit toute la longueur à cette échelle : un texte réduit passe
// à la ligne sur la largeur qu'il gagne, et demande moins de réduction. L'ajusteur règle
// l'échelle et le pivot de ses enfants : ce qui s'anime en échelle va dedans. Le toucher suit
// le dessin (les transformations servent aux deux).
class Ajusteur : public Controle {
public:
    using Options = Placement;

    Ajusteur() { definir_nom("ajusteur"); }
    explicit Ajusteur(const Placement& p) : Ajusteur() { placer(*this, p); }

protected:
    Vec2 _taille_min_contenu() const override { return {}; }
    float _hauteur_pour_largeur(float) const override { return 0; }
    void _disposer() override;

private:
    // L'échelle de l'enfant dans la place donnée (0 si la place est vide).
    static float _echelle(const Controle* c, Vec2 place);
};
