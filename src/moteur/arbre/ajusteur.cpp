// Ajusteur : la plus grande échelle qui fait tenir l'enfant, puis sa taille à cette échelle.
#include "moteur/arbre/ajusteur.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int PAS_RECHERCHE = 12;  // l'échelle à 1/4096 près de la plus grande qui tient

bool remplit_h(const Controle* c) { return c->dim_h().mode == Remplissage::Remplir; }
bool remplit_v(const Controle* c) { return c->dim_v().mode == Remplissage::Remplir; }

// La largeur de l'enfant dessiné à l'échelle k : la place entière vue à cette échelle s'il
// remplit, jamais sous son minimum.
float largeur_a(const Controle* c, float place_l, float k) {
    const float min_l = c->taille_min_combinee().x;
    return remplit_h(c) ? std::max(min_l, std::floor(place_l / k)) : min_l;
}
}  // namespace

float Ajusteur::_echelle(const Controle* c, Vec2 place) {
    if (place.x <= 0 || place.y <= 0) return 0;
    const float min_l = c->taille_min_combinee().x;
    // 1. Au plus 1, et assez petit pour la largeur minimale.
    const float k_max = std::min(1.0f, min_l > 0 ? place.x / min_l : 1.0f);
    const auto hauteur = [&](float k) { return c->hauteur_pour_largeur(largeur_a(c, place.x, k)); };
    const float h_max = hauteur(k_max);
    if (h_max * k_max <= place.y) return k_max;
    // 2. Trop haut : réduit pour la hauteur à cette largeur, il tient (plus large, il n'est pas plus haut).
    float bas = std::min(k_max, place.y / h_max);
    // 3. Plus réduit, il gagne de la largeur ; si sa hauteur en dépend, chercher l'échelle la plus
    //    grande qui tient encore.
    if (!remplit_h(c) || hauteur(bas) >= h_max) return bas;
    float haut = k_max;
    for (int i = 0; i < PAS_RECHERCHE; ++i) {
        const float k = (bas + haut) / 2;
        if (hauteur(k) * k <= place.y)
            bas = k;
        else
            haut = k;
    }
    return bas;
}

void Ajusteur::_disposer() {
    const Vec2 place = taille();
    for (Controle* c : enfants_disposables()) {
        float k = _echelle(c, place);
        const float l = k > 0 ? largeur_a(c, place.x, k) : c->taille_min_combinee().x;
        float h = c->hauteur_pour_largeur(l);
        if (k > 0 && remplit_v(c)) h = std::max(h, std::floor(place.y / k));
        poser(c, Rect(0, 0, l, h));
        // La taille posée (arrondie, jamais sous le minimum) fixe la place et l'échelle finales.
        const Vec2 t = c->taille();
        c->definir_position(Vec2(std::round((place.x - t.x) / 2), std::round((place.y - t.y) / 2)));
        if (k > 0) k = std::min({k, place.x / t.x, place.y / t.y});
        c->definir_pivot(t / 2);
        c->definir_echelle(Vec2(k, k));
        c->definir_trame_a_l_echelle(true);
    }
}
