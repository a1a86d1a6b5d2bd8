// Accès aux fichiers du bureau ; les plateformes mobiles passeront par les mêmes fonctions.
#include "moteur/systeme/fichiers.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// La racine du jeu lui-même, sans TIRLIVANE_RESSOURCES.
const std::string& racine_du_jeu() {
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
    return racine;
}
}  // namespace

std::string Fichiers::racine_ressources() {
    // TIRLIVANE_RESSOURCES passe avant tout et peut changer pendant les tests : on le relit à chaque fois.
    const std::string r = env("TIRLIVANE_RESSOURCES");
    return r.empty() ? racine_du_jeu() : r;
}

std::vector<std::string> Fichiers::racines_ressources() {
    std::vector<std::string> out{racine_ressources()};
    if (out.front() != racine_du_jeu()) out.push_back(racine_du_jeu());
    return out;
}

std::string Fichiers::chercher_ressource(std::string_view relatif) {
    for (const std::string& racine : racines_ressources()) {
        std::string chemin = joindre(racine, relatif);
        if (est_ordinaire(chemin)) return chemin;
    }
    return {};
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
    // Tout sauf les sous-dossiers (liens suivis) : une FIFO, un lien cassé ou une boucle de liens
    // sont listés, pour que leur lecteur les dise illisibles au lieu de les taire.
    for (const auto& e : it) {
        std::error_code ec2;
        if (!e.is_directory(ec2)) noms.push_back(e.path().filename().string());
    }
    return true;
}

bool Fichiers::est_ordinaire(const std::string& chemin) {
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int Fichiers::ouvrir_lecture(const std::string& chemin) {
    // Regardé avant d'ouvrir (ouvrir un périphérique peut déjà agir sur lui), puis vérifié sur le
    // descripteur : O_NONBLOCK fait revenir tout de suite l'ouverture d'une FIFO mise entre-temps.
    if (!est_ordinaire(chemin)) return -1;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || drapeaux < 0 ||
        ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

SDL_RWops* Fichiers::ouvrir_flux_sdl(const std::string& chemin) {
    const int fd = ouvrir_lecture(chemin);
    if (fd < 0) {
#ifdef __ANDROID__
        // Les ressources empaquetées ne sont pas sur le disque : SDL les lit dans l'APK (jamais une FIFO).
        if (!chemin.empty() && chemin[0] != '/' && errno == ENOENT) return SDL_RWFromFile(chemin.c_str(), "rb");
#endif
        return nullptr;
    }
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) std::fclose(f);
    return rw;
}

bool Fichiers::lire_texte(const std::string& chemin, std::string& contenu) {
    const int fd = ouvrir_lecture(chemin);
    if (fd < 0) return false;
    std::string brut;
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) brut.reserve(static_cast<std::size_t>(st.st_size));
    char tampon[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        brut.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    contenu = Utf8::valide(brut);
    return true;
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
