// Registre des aperçus : une table par nom, remplie par les initialiseurs statiques des fichiers d'écrans.
#include "registre_apercus.h"

#include <map>

namespace {
std::map<std::string, Apercu>& registre() {
    static std::map<std::string, Apercu> r;
    return r;
}
}  // namespace

bool RegistreApercus::inscrire(Apercu a) {
    registre()[a.nom] = std::move(a);
    return true;
}

std::vector<Apercu> RegistreApercus::tous() {
    std::vector<Apercu> v;
    for (const auto& [nom, a] : registre()) v.push_back(a);
    return v;
}

