// Dossiers temporaires uniques sous le dossier temporaire du système.
#include "aide_dossier.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Gives each object its own folder and deletes it with its contents at the end. The process id
// separates concurrent runs, and the atomic counter separates objects within one run.
DossierTemp::DossierTemp() {
    static std::atomic<int> compteur{0};
    const fs::path p = fs::temp_directory_path() /
                       ("tirlivane_test_" + std::to_string(::getpid()) + "_" + std::to_string(compteur++));
    // A reused process id could meet an old folder, so it is cleared first.
    fs::remove_all(p);
    fs::create_directories(p);
    _chemin = p.string();
}

DossierTemp::~DossierTemp() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    fs::remove_all(_chemin, ec);
}

std::string DossierTemp::ecrire(std::string_view relatif, std::string_view contenu) const {
    const fs::path p = fs::path(_chemin) / relatif;
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return p.string();
}
