// Dossiers temporaires de données pour les tests.
#include "aide_dossier.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    const char* ancien = std::getenv("TIRLIVANE_DONNEES");
    _avait_ancien = ancien != nullptr;
    if (ancien) _ancien = ancien;
    const fs::path base = ancien && *ancien ? fs::path(ancien) : fs::temp_directory_path();
    fs::create_directories(base);
    std::string modele = (base / "donnees_XXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp a échoué");
    _chemin = modele;
    setenv("TIRLIVANE_DONNEES", _chemin.c_str(), 1);
}

DossierTemporaire::~DossierTemporaire() {
    if (_avait_ancien) setenv("TIRLIVANE_DONNEES", _ancien.c_str(), 1);
    else unsetenv("TIRLIVANE_DONNEES");
    std::error_code ec;
    fs::remove_all(_chemin, ec);
}

std::string DossierTemporaire::lire(const std::string& nom) const {
    std::ifstream f(fichier(nom), std::ios::binary);
    std::ostringstream tampon;
    tampon << f.rdbuf();
    return tampon.str();
}

void DossierTemporaire::ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream(fichier(nom), std::ios::binary) << octets;
}

bool DossierTemporaire::existe(const std::string& nom) const {
    std::error_code ec;
    return fs::exists(fichier(nom), ec);
}
