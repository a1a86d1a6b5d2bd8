// Accès aux fichiers du bureau ; les plateformes mobiles passeront par les mêmes fonctions.
#include "moteur/systeme/fichiers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "moteur/systeme/utf8.h"

namespace fs = std::filesystem;

// Le dossier des ressources installées, vu du dossier de l'exécutable installé (CMake le calcule
// depuis les dossiers d'installation) : tout préfixe convient.
#ifndef TIRLIVANE_RESSOURCES_INSTALLEES
#define TIRLIVANE_RESSOURCES_INSTALLEES "../share/tirlivane"
#endif

namespace {
std::string env(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? std::string(v) : std::string();
}

std::string dossier_executable() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return p.parent_path().string();
}
}  // namespace

std::string Fichiers::racine_ressources() {
    static const std::string racine = [] {
        std::error_code ec;
        const std::string exe = dossier_executable();
        // La construction d'abord, puis l'installation : un jeu installé depuis une construction de
        // développement ne retombe jamais sur l'arbre des sources tant que son dossier existe.
        if (!exe.empty()) {
            for (const char* relatif : {"ressources", TIRLIVANE_RESSOURCES_INSTALLEES}) {
                const fs::path p = fs::path(exe) / relatif;
                if (fs::is_directory(p, ec)) return p.lexically_normal().string();
            }
        }
#ifdef TIRLIVANE_DOSSIER_SOURCE
        return std::string(TIRLIVANE_DOSSIER_SOURCE);
#else
        return std::string(".");
#endif
    }();
    // TIRLIVANE_RESSOURCES passe avant tout et peut changer pendant les tests : on le relit à chaque fois.
    const std::string r = env("TIRLIVANE_RESSOURCES");
    return r.empty() ? racine : r;
}

std::string Fichiers::ressource(std::string_view relatif) { return joindre(racine_ressources(), relatif); }

std::string Fichiers::dossier_donnees() {
    std::string d = env("TIRLIVANE_DONNEES");
    if (!d.empty()) return d;
    d = env("XDG_DATA_HOME");
    if (!d.empty()) return joindre(d, "tirlivane");
    const std::string maison = env("HOME");
    if (!maison.empty()) return joindre(joindre(maison, ".local/share"), "tirlivane");
    return "tirlivane";
}

bool Fichiers::lister(const std::string& dossier, std::vector<std::string>& noms) {
    std::error_code ec;
    fs::directory_iterator it(dossier, ec);
    if (ec) {
        // Ressources empaquetées sans listage : l'index écrit à la construction.
        std::string index;
        if (!lire_texte(joindre(dossier, ".index"), index)) return false;
        std::istringstream in(index);
        std::string ligne;
        while (std::getline(in, ligne)) {
            const std::string n(Utf8::rogner(ligne));
            if (!n.empty()) noms.push_back(n);
        }
        return true;
    }
    for (const auto& e : it) {
        std::error_code ec2;
        if (e.is_regular_file(ec2)) noms.push_back(e.path().filename().string());
    }
    return true;
}

bool Fichiers::lire_texte(const std::string& chemin, std::string& contenu) {
    std::error_code ec;
    if (fs::is_directory(chemin, ec)) return false;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream tampon;
    tampon << f.rdbuf();
    if (f.bad()) return false;
    contenu = Utf8::valide(tampon.str());
    return true;
}

bool Fichiers::existe(const std::string& chemin) {
    std::error_code ec;
    return fs::exists(chemin, ec);
}

bool Fichiers::creer_dossier(const std::string& chemin) {
    std::error_code ec;
    fs::create_directories(chemin, ec);
    return fs::is_directory(chemin, ec);
}

std::string Fichiers::nom(std::string_view chemin) {
    const auto p = chemin.find_last_of('/');
    return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::string Fichiers::joindre(std::string_view dossier, std::string_view nom) {
    if (dossier.empty()) return std::string(nom);
    std::string out(dossier);
    if (out.back() != '/') out += '/';
    out += nom;
    return out;
}
