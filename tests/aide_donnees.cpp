// Dossiers de données des tests : le jeu y lit et y écrit sa progression.
#include "aide_donnees.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Redirects the data folder through an environment variable and restores the earlier state on
// destruction. The variable is shared by the whole process, so overlapping objects must be
// destroyed in reverse order.
DossierDonnees::DossierDonnees() {
    const char* ancien = std::getenv("TIRLIVANE_DONNEES");
    // Separates a variable set to empty text, which is restored, from an absent one, which is
    // removed.
    _avait_ancien = ancien != nullptr;
    if (ancien) _ancien = ancien;
    setenv("TIRLIVANE_DONNEES", chemin().c_str(), 1);
}

DossierDonnees::~DossierDonnees() {
    if (_avait_ancien) setenv("TIRLIVANE_DONNEES", _ancien.c_str(), 1);
    else unsetenv("TIRLIVANE_DONNEES");
}

std::string DossierDonnees::lire(const std::string& nom) const {
    std::ifstream f(fichier(nom), std::ios::binary);
    std::ostringstream tampon;
    tampon << f.rdbuf();
    return tampon.str();
}

bool DossierDonnees::existe(const std::string& nom) const {
    std::error_code ec;
    return std::filesystem::exists(fichier(nom), ec);
}
