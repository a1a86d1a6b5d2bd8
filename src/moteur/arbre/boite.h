// Boite : empile ses enfants sur un axe (verticale ou horizontale), avec écart, alignement et extension.
#pragma once
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"

// Où va la place libre quand aucun enfant ne s'étend.
enum class Alignement : std::uint8_t { Debut, Centre, Fin };

struct OptionsBoite {
    float ecart = 0;
    Alignement alignement = Alignement::Debut;
    Placement place = {};
};

// Sur l'axe de la boîte, chaque enfant reçoit sa taille minimale (sa hauteur pour la largeur qu'il
// aura, en vertical) ; la place libre va aux enfants qui s'étendent, selon leur ratio et jamais
// sous leur minimum ; sinon elle décale la pile selon l'alignement. L'écart peut être négatif
// (éléments qui se chevauchent). Sur l'autre axe, chaque enfant suit sa Dimension.
class Boite : public Controle {
public:
    using Options = OptionsBoite;

    Boite(bool verticale, float ecart);
    Boite(bool verticale, const OptionsBoite& o);

    bool verticale() const { return _verticale; }
    float ecart() const { return _ecart; }
    void definir_ecart(float e);
    Alignement alignement() const { return _alignement; }
    void definir_alignement(Alignement a);

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _disposer() override;

private:
    // Largeur que reçoit un enfant d'une boîte verticale de largeur l.
    static float _largeur_enfant(const Controle* c, float l);
    // Tailles sur l'axe principal pour une place donnée (minimums, puis extension).
    std::vector<float> _repartir(const std::vector<Controle*>& e, const std::vector<float>& mins, float place) const;
    std::vector<float> _minimums(const std::vector<Controle*>& e, float largeur) const;

    bool _verticale;
    float _ecart;
    Alignement _alignement = Alignement::Debut;
};

class BoiteVerticale : public Boite {
public:
    explicit BoiteVerticale(float ecart = 0) : Boite(true, ecart) {}
    explicit BoiteVerticale(const OptionsBoite& o) : Boite(true, o) {}
};

class BoiteHorizontale : public Boite {
public:
    explicit BoiteHorizontale(float ecart = 0) : Boite(false, ecart) {}
    explicit BoiteHorizontale(const OptionsBoite& o) : Boite(false, o) {}
};

// Répartit `place` entre des éléments de minimums et ratios donnés (ratio 0 : ne s'étend pas) ;
// ceux dont la part serait sous leur minimum le gardent et sortent du partage.
std::vector<float> repartir_extension(const std::vector<float>& mins, const std::vector<float>& ratios, float place);
// La part d'un enfant dans ce partage sur un axe (0 : il ne s'étend pas).
float ratio_extension(const Dimension& d);
// Le début d'une pile selon l'alignement, quand il reste `libre` de place (jamais avant 0).
float debut_aligne(Alignement a, float libre);
