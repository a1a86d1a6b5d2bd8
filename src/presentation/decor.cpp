// Decor : le contrôle du fond, reconstruit seulement quand la scène, le drapeau, la taille ou le thème changent.
#include "presentation/decor.h"

#include <cmath>

#include "moteur/dessin/rendu.h"

// Keeps a scene as a small texture drawn enlarged by PX, with particles over it. definir and
// resizing lead to _construire, which repaints the image and refills the particles; drawing then
// derives their traits from the clock that _chaque_image advances.
Decor::Decor() {
    definir_nom("decor");
    definir_plein_parent(true);
    definir_filtre_souris(FiltreSouris::Ignorer);
}

void Decor::definir(const std::string& t, bool allege) {
    // theme_visuel is not compared, so a change of theme alone needs a call to _construire.
    if (t == type && allege == leger && _tex) return;
    type = t;
    leger = allege;
    _construire();
}

void Decor::_construire() {
    if (taille().x < 8) return;
    // Rounding up leaves no bare edge: 1281 pixels give 321 cells, covering 1284.
    _lw = static_cast<int>(std::ceil(taille().x / PX));
    _lh = static_cast<int>(std::ceil(taille().y / PX));
    ImageRGBA image;
    peindre(type, theme_visuel, leger, _lw, _lh, image, _parts);
    if (_tex) _tex->remplacer(std::move(image));
    else _tex = Texture::depuis_image(std::move(image), Filtrage::Proche);
    ++_nb_constructions;
}

void Decor::_chaque_image(double dt) {
    if (_parts.empty()) return;
    _t += dt;
}

void Decor::_dessiner(Rendu& r) {
    if (!_tex) return;
    r.texture_figee(*_tex, Rect(0, 0, static_cast<float>(PX * _lw), static_cast<float>(PX * _lh)), _agrandie);
    dessiner_particules(r);
}

void Decor::dessiner_particules(Rendu& r) {
    _traits.clear();
    for (const ParticuleDecor& p : _parts) traits(p, _t, _lw, _lh, leger, _traits);
    for (const TraitDecor& t : _traits) {
        if (t.disque) r.disque(Vec2(t.x, t.y), t.l, t.c, true);
        else r.rectangle(Rect(t.x, t.y, t.l, t.h), t.c);
    }
}
