// Ce que chaque mode change, en une table.
#include "principal/mode.h"

#include <array>
#include <ostream>

namespace {
using enum EnTeteEnigme;
constexpr std::array<ProprietesMode, 5> PROPRIETES = {{
    // nom, en-tête, couleur du monde, fond, retour aux niveaux, progrès, suite, sauve, sans filtres, règle du niveau
    // Une énigme au titre n'arrive que par les outils : son en-tête est celui du test.
    {"titre", Test, false, FondEnigme::Aucun, false, false, SuiteEnigme::Sequence, true, false, false},
    {"niveau", Niveau, true, FondEnigme::Monde, true, true, SuiteEnigme::Sequence, true, true, true},
    {"seance", Seance, false, FondEnigme::Nuit, false, true, SuiteEnigme::Sequence, true, false, false},
    {"entrainement", Entrainement, false, FondEnigme::Aucun, false, false, SuiteEnigme::Entrainement, true, false,
     false},
    {"test", Test, false, FondEnigme::Aucun, false, false, SuiteEnigme::Recommencer, false, false, false},
}};
}  // namespace

const ProprietesMode& proprietes(Mode m) { return PROPRIETES[static_cast<std::size_t>(m)]; }

std::ostream& operator<<(std::ostream& o, Mode m) { return o << nom(m); }
