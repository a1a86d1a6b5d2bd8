// Trou : une phrase avec un seul trou, une bonne réponse et des mauvaises ; la phrase se remplit
// avec la bonne réponse telle qu'écrite, en syllabes.
#include "jeux/trou.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"

std::string Trou::verifier(const Bloc& b) {
    if (Banque::texte_vide(b, "phrase")) return "il manque la ligne « phrase: »";
    // Les trous de la phrase entière, ligne par ligne, sans la rassembler.
    std::ptrdiff_t trous = 0;
    for (const auto& ligne : *b.champs.trouver("phrase")) trous += std::count(ligne.begin(), ligne.end(), '_');
    if (trous != 1)
        return "la phrase doit contenir exactement un trou « _ » (ici " + std::to_string(trous) + ")";
    if (Banque::premiere_valeur(b, "bon").empty()) return "il manque la ligne « bon: »";
    if (Banque::nombre_morceaux(b, "faux") == 0) return "il manque la ligne « faux: »";
    return "";
}

void Trou::lancer() {
    phrase_lbl = grand_texte(Banque::texte(e, "phrase"), 56);
    std::vector<std::string> choix{v("bon")};
    for (const std::string& f : l("faux")) choix.push_back(f);
    _choix = rangee(26);
    poser_tuiles(_choix, melange(choix), taille_pour(choix), Vec2(130, 96), [this](Tuile* t) { _clic(t); });
}

void Trou::_clic(Tuile* t) {
    if (t->valeur != Jeux::simple(v("bon"))) {
        erreur(t, true);  // reste « faux » : chaque mauvais choix compte une fois
        return;
    }
    bonne(t);
    eteindre(_choix);
    // Le mot trouvé prend la place du trou, marques comprises : il se lit en syllabes.
    std::string phrase = Banque::texte(e, "phrase");
    const std::string bon = v("bon");
    for (std::size_t i = phrase.find('_'); i != std::string::npos; i = phrase.find('_', i + bon.size()))
        phrase.replace(i, 1, bon);
    phrase_lbl->definir_texte(Syl::bb(phrase));
    phrase_lbl->definir_centre(true);
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Trou>("trou");
}  // namespace
