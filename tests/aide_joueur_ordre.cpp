// Le joueur scripté des énigmes à remettre dans l'ordre : ordre, lettres.
#include <algorithm>

#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"

namespace {
// Une tuile encore à prendre qui porte cette valeur (la première de l'arbre), ou nullptr.
Tuile* libre(const Partie& p, const std::string& valeur) {
    for (Tuile* t : p.tuiles())
        if (t->cliquable && t->etat == "normal" && t->valeur == valeur) return t;
    return nullptr;
}

// Presse dans l'ordre les tuiles des valeurs attendues, après `fautes` appuis sur des tuiles qui ne
// vont pas à la première place ; chaque faute doit compter, et la tuile revenir pour la suite.
bool dans_l_ordre(Partie& p, const std::vector<std::string>& attendues, int fautes) {
    if (attendues.empty()) return false;
    const int rate = p.rate;
    int faites = 0;
    for (int i = 0; i < fautes; ++i) {
        const auto tuiles = p.tuiles();
        const auto it = std::find_if(tuiles.begin(), tuiles.end(),
                                     [&](Tuile* t) { return t->cliquable && t->valeur != attendues.front(); });
        if (it == tuiles.end()) break;  // toutes les tuiles vont à la première place
        if (!p.presser(*it)) return false;
        ++faites;
        p.attendre(JeuBase::DELAI_REMISE + 0.05);  // la tuile fausse remise
    }
    if (p.rate != rate + faites) return false;
    for (const std::string& v : attendues) {
        if (!p.presser(libre(p, v))) return false;
        p.attendre(0.05);
    }
    return p.rate == rate + faites;
}

bool resoudre_ordre(Partie& p, int fautes) {
    std::vector<std::string> attendues;
    for (const std::string& el : Banque::liste(p.jeu->e, "elements")) attendues.push_back(Jeux::simple(el));
    return dans_l_ordre(p, attendues, fautes);
}

bool resoudre_lettres(Partie& p, int fautes) {
    // Chaque caractère du mot, sans marques ni blancs (un mot peut être continué sur deux lignes).
    std::vector<std::string> attendues;
    for (char32_t c : Utf8::decoder(Syl::plain(Banque::val(p.jeu->e, "mot"))))
        if (!Utf8::est_espace(c) && c != U'\u00a0') attendues.push_back(Utf8::encoder(c));
    return dans_l_ordre(p, attendues, fautes);
}

[[maybe_unused]] const bool inscrits[] = {
    inscrire_joueur("ordre", &resoudre_ordre),
    inscrire_joueur("lettres", &resoudre_lettres),
};
}  // namespace
