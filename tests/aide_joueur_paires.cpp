// Le joueur scripté des énigmes de paires : paires, memoire.
#include <utility>

#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "jeux/memoire.h"
#include "jeux/paires.h"

namespace {
// Les paires du bloc, en formes simples rognées (ce que montrent les tuiles).
std::vector<std::pair<std::string, std::string>> paires_du_bloc(const Bloc& b) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& ligne : Banque::vals(b, "paire")) {
        const auto m = Banque::decouper(ligne);
        if (m.size() == 2) out.emplace_back(Jeux::simple(m[0]), Jeux::simple(m[1]));
    }
    return out;
}

// La première tuile pressable de ce côté qui montre `v`.
Tuile* du_cote(Partie& p, const Paires& jeu, int cote, const std::string& v, bool juste = true) {
    for (Tuile* t : p.tuiles())
        if (t->cliquable && jeu.cote(t) == cote && (t->valeur == v) == juste) return t;
    return nullptr;
}

// Une carte encore face cachée qui porte `v`, autre que `sauf`.
Tuile* carte(Partie& p, const std::string& v, const Tuile* sauf = nullptr) {
    for (Tuile* t : p.tuiles())
        if (t != sauf && t->face_cachee && t->valeur == v) return t;
    return nullptr;
}

bool resoudre_paires(Partie& p, int fautes) {
    const auto* jeu = dynamic_cast<Paires*>(p.jeu);
    if (!jeu) return false;
    const auto paires = paires_du_bloc(jeu->e);
    for (const auto& [a, b] : paires) {
        // Une faute : la gauche choisie, puis une droite qui n'est pas son partenaire.
        for (; fautes > 0; --fautes) {
            const int avant = p.rate;
            if (!p.presser(du_cote(p, *jeu, 0, a)) || !p.presser(du_cote(p, *jeu, 1, b, false))) return false;
            if (p.rate != avant + 1) return false;
            p.attendre(0.7);  // la tuile fausse est remise
        }
        if (!p.presser(du_cote(p, *jeu, 0, a)) || !p.presser(du_cote(p, *jeu, 1, b))) return false;
    }
    return true;
}

bool resoudre_memoire(Partie& p, int fautes) {
    if (!dynamic_cast<Memoire*>(p.jeu)) return false;
    const auto paires = paires_du_bloc(p.jeu->e);
    // Un essai manqué : deux cartes de paires différentes, qui se recachent.
    for (; fautes > 0 && paires.size() > 1; --fautes) {
        if (!p.presser(carte(p, paires[0].first)) || !p.presser(carte(p, paires[1].first))) return false;
        p.attendre(1.3);
    }
    for (const auto& [a, b] : paires) {
        Tuile* x = carte(p, a);
        if (!p.presser(x) || !p.presser(carte(p, b, x))) return false;
        p.attendre(0.3);
    }
    // La mémoire ne compte jamais de faute.
    return p.rate == 0;
}

[[maybe_unused]] const bool inscrits[] = {
    inscrire_joueur("paires", &resoudre_paires),
    inscrire_joueur("memoire", &resoudre_memoire),
};
}  // namespace
