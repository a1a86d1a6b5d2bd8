// ImageControle : calcul du rectangle de l'image et dessin.
#include "moteur/controles/image_controle.h"

#include <cmath>

#include "moteur/dessin/rendu.h"

// Places a texture in its control at draw time, computing the destination from the current size on
// each draw, so a resize or a new texture needs no other update.
ImageControle::ImageControle(std::shared_ptr<Texture> texture, Vec2 taille_min) : _texture(std::move(texture)) {
    definir_nom("image");
    definir_taille_min(taille_min);
}

ImageControle::ImageControle(OptionsImage o) : ImageControle(std::move(o.texture)) {
    _garde_aspect = o.garde_aspect;
    _filtrage = o.filtrage;
    _teinte = o.teinte;
    placer(*this, o.place);
}

Rect ImageControle::rect_image() const {
    const Vec2 t = taille();
    if (!_texture || !_garde_aspect || _texture->largeur() <= 0 || _texture->hauteur() <= 0) return Rect(Vec2(), t);
    const float tl = static_cast<float>(_texture->largeur()), th = static_cast<float>(_texture->hauteur());
    // The smaller ratio makes both sides fit: a 16x32 texture in a 100x64 control gives k =
    // min(6.25, 2) = 2, so 32x64 at x = 34.
    const float k = std::min(t.x / tl, t.y / th);
    const float l = std::round(tl * k), h = std::round(th * k);
    return Rect(std::floor((t.x - l) / 2), std::floor((t.y - h) / 2), l, h);
}

void ImageControle::_dessiner(Rendu& r) {
    if (!_texture) return;
    // The filter is held by the texture, not by the draw call, so it must be set before the copy.
    if (_texture->filtrage() != _filtrage) _texture->definir_filtrage(_filtrage);
    r.texture(*_texture, rect_image(), _teinte);
}
