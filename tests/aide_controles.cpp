// Petits contrôles de test partagés par les suites du moteur.
#include "aide_controles.h"

#include <algorithm>
#include <cmath>

// Supplies controls with predictable sizes, drawing and event traces, so tests can check layout
// and input against known values. Ecouteur holds a reference to the caller's journal, which must
// outlive it.
std::unique_ptr<Controle> bloc(float l, float h, const std::string& nom) {
    auto c = std::make_unique<Controle>();
    c->definir_taille_min(Vec2(l, h));
    c->definir_nom(nom);
    return c;
}

float TexteFactice::_hauteur_pour_largeur(float l) const {
    // At least one sign per line, since a width under 10 would otherwise lead to a division by
    // zero.
    const int par_ligne = std::max(1, static_cast<int>(l / 10));
    // Rounds lines up: 12 signs at width 50 give 5 per line, so 3 lines and a height of 60.
    return 20.0f * static_cast<float>((_n + par_ligne - 1) / par_ligne);
}

std::unique_ptr<Dessin> aplat(uint32_t rgb, float alpha) {
    const Couleur c = Couleur::rgb(rgb).avec_alpha(alpha);
    return std::make_unique<Dessin>([c](Rendu& r, Vec2 t) { r.rectangle(Rect(Vec2(), t), c); });
}

const char* nom_type(TypeEvenement t) {
    switch (t) {
        case TypeEvenement::Arrivee: return "arrivee";
        case TypeEvenement::Depart: return "depart";
        case TypeEvenement::Appui: return "appui";
        case TypeEvenement::Relache: return "relache";
        case TypeEvenement::Mouvement: return "mouvement";
        case TypeEvenement::Touche: return "touche";
        case TypeEvenement::Retour: return "retour";
    }
    return "?";
}

Ecouteur::Ecouteur(std::string nom, std::vector<std::string>& journal, FiltreSouris f) : _journal(journal) {
    definir_nom(std::move(nom));
    definir_filtre_souris(f);
}

void Ecouteur::_sur_evenement(Evenement& e) {
    // Copied before marquer_gere, so dernier shows the event as it arrived. Movements are kept
    // here too, though the journal leaves them out.
    dernier = e;
    if (e.type != TypeEvenement::Mouvement) _journal.push_back(nom() + ":" + nom_type(e.type));
    if (std::find(gerer.begin(), gerer.end(), e.type) != gerer.end()) e.marquer_gere();
}
