// ImageControle : une texture dans un contrôle, étirée ou gardant ses proportions, centrée.
#pragma once
#include <memory>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"
#include "moteur/dessin/texture.h"

struct OptionsImage {
    std::shared_ptr<Texture> texture = nullptr;
    bool garde_aspect = true;
    Filtrage filtrage = Filtrage::Proche;
    Couleur teinte = Couleur(1, 1, 1, 1);
    Placement place = {};
};

class ImageControle : public Controle {
public:
    using Options = OptionsImage;

    explicit ImageControle(std::shared_ptr<Texture> texture = nullptr, Vec2 taille_min = {});
    explicit ImageControle(OptionsImage o);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void definir_texture(std::shared_ptr<Texture> t) { _texture = std::move(t); }
    // Garder les proportions : l'image la plus grande qui tient, centrée ; sinon étirée à tout le contrôle.
    bool garde_aspect() const { return _garde_aspect; }
    void definir_garde_aspect(bool oui) { _garde_aspect = oui; }
    // Plus proche voisin (pixel art) ou lissage, appliqué à la texture au moment de la dessiner.
    void definir_filtrage(Filtrage f) { _filtrage = f; }
    Filtrage filtrage() const { return _filtrage; }

    // Où l'image se dessine, dans le repère du contrôle.
    Rect rect_image() const;

protected:
    void _dessiner(Rendu& r) override;

private:
    std::shared_ptr<Texture> _texture;
    bool _garde_aspect = true;
    Filtrage _filtrage = Filtrage::Proche;
    Couleur _teinte = Couleur(1, 1, 1, 1);
};
