// Vuraz : états, choix de l'image à chaque instant, agrandissement entier et placement.
#include "presentation/vuraz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "moteur/systeme/hasard.h"
#include "moteur/dessin/rendu.h"
#include "presentation/sprites.h"

// Shows an animated pixel-art character whose whole look follows from one clock and one current
// state. content, oups and the speech methods go through _entrer, which sets the state and its
// end; avancer then moves the clock each frame, ends expired states and recomputes the jump and
// shake offsets. The image and rectangle methods only read those values, and _dessiner paints the
// shadow first so that the sprite covers it.
Vuraz::Vuraz(float taille, const std::string& qui) : perso(qui) {
    definir_nom(qui);
    // Départ au hasard : plusieurs mascottes ne clignent pas ensemble.
    _t = 3 * Hasard::reel();
    const std::string base = qui == "vazuvodod" ? "vazuvodod" : "vuraz";
    const float l = static_cast<float>(Sprites::largeur(base)), h = static_cast<float>(Sprites::hauteur(base));
    definir_taille_min(Vec2(taille, l > 0 ? taille * h / l : taille));
    definir_filtre_souris(FiltreSouris::Ignorer);
}

void Vuraz::_entrer(const char* etat, double duree) {
    _etat = etat;
    _fin_etat = _t + duree;
    // Without this, a plain parler after parler_tant_que would still be prolonged or cut short by
    // the old callback.
    _tant_que = nullptr;
}

void Vuraz::parler_tant_que(std::function<bool()> encore) {
    _entrer("parle", 0);
    // Stored only after _entrer, which clears the callback.
    _tant_que = std::move(encore);
    if (!_tant_que || !_tant_que()) _tant_que = nullptr;
    else _fin_etat = _t + 1;
}

void Vuraz::content(double duree) { _entrer("content", duree); }
void Vuraz::oups(double duree) { _entrer("oups", duree); }
void Vuraz::parler(double duree) { _entrer("parle", duree); }

void Vuraz::avancer(double dt) {
    _t += dt;
    // Tant que la voix parle, la fin recule ; quand elle se tait, Vuraz aussi.
    if (_tant_que && _etat == "parle") {
        if (_tant_que()) {
            _fin_etat = _t + 1;
        } else {
            // An end in the past makes the test just below return to rest in this same call.
            _fin_etat = _t - 1;
            _tant_que = nullptr;
        }
    }
    if (_etat != "repos" && _t > _fin_etat) _etat = "repos";
    _saut = 0;
    _secousse = 0;
    if (_etat == "content") {
        // k runs from 0 to 1 four times a second, one hop each time: at _t = 0.125, k is 0.5 and
        // the jump peaks at -3 art pixels, negative being up.
        const double k = 4 * _t - std::floor(4 * _t);
        _saut = static_cast<float>(-std::fabs(std::sin(k * std::numbers::pi)) * 3);
    } else if (_etat == "oups") {
        _secousse = static_cast<float>(std::sin(40 * _t) * 0.8 * std::clamp(_fin_etat - _t, 0.0, 1.0));
    }
}

std::string Vuraz::image_courante() const {
    if (perso == "vazuvodod") {
        std::string base = "vazuvodod";
        if (theme_visuel == "halloween") base = "vazuvodod_halloween";
        else if (theme_visuel == "noel") base = "vazuvodod_noel";
        return std::fmod(_t, 2.6) < 0.35 ? base + "_clin" : base;
    }
    if (_etat == "content") return "vuraz_contente";
    if (_etat == "oups") return "vuraz_oups";
    if (_etat == "parle") return std::fmod(_t, 0.36) < 0.18 ? "vuraz_parle" : "vuraz";
    return std::fmod(_t, 3.7) < 0.14 ? "vuraz_cligne" : "vuraz";
}

int Vuraz::agrandissement() const {
    const int l = Sprites::largeur(image_courante());
    if (l <= 0) return 1;
    // Rounded down to keep whole-number scaling: a width of 160 for a 48-pixel sprite gives 3.
    return std::max(1, static_cast<int>(std::floor(taille().x / l)));
}

Rect Vuraz::rect_sprite() const {
    const std::string nom = image_courante();
    const int px = agrandissement();
    const float l = static_cast<float>(Sprites::largeur(nom) * px), h = static_cast<float>(Sprites::hauteur(nom) * px);
    const float souffle = (_etat == "repos" && std::fmod(_t, 1.6) >= 0.8) ? 1.0f : 0.0f;
    const float x = std::floor((taille().x - l) / 2) + std::round(_secousse) * px;
    const float y = taille().y - h + std::round(_saut + souffle) * px;
    return Rect(x, y, l, h);
}

Rect Vuraz::rect_ombre() const {
    const int px = agrandissement();
    // The shadow narrows as the character rises: 0.6 of the sprite width on the ground, 0.48 at a
    // jump of -3.
    const float l = static_cast<float>(Sprites::largeur(image_courante()) * px) * (0.6f + _saut * 0.04f);
    return Rect((taille().x - l) / 2, taille().y - px, l, static_cast<float>(px));
}

void Vuraz::_dessiner(Rendu& r) {
    r.rectangle(rect_ombre(), Couleur(0, 0, 0, 0.12f));
    r.texture(*Sprites::texture(image_courante()), rect_sprite());
}
