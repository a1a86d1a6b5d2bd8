// Les appels système de l'écriture de fichiers, avec les pannes que les tests y injectent.
#include "moteur/systeme/operations_fichier.h"

#include <array>
#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
struct Panne {
    int code = 0;    // 0 : pas de panne prévue
    int reste = 0;   // appels encore à laisser passer avant la panne
};
std::array<Panne, 6> g_pannes;
std::size_t g_ecriture_max = 0;

// Vrai quand cet appel doit échouer ; errno est alors posé.
bool en_panne(EtapeFichier etape) {
    Panne& p = g_pannes[static_cast<std::size_t>(etape)];
    if (p.code == 0) return false;
    if (--p.reste > 0) return false;
    errno = p.code;
    p.code = 0;
    return true;
}
}  // namespace

int OperationsFichier::ouvrir(const std::string& chemin, int drapeaux, mode_t droits) {
    if (en_panne(EtapeFichier::ouvrir)) return -1;
    int fd;
    do fd = ::open(chemin.c_str(), drapeaux | O_CLOEXEC, droits);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t OperationsFichier::ecrire(int fd, const void* octets, std::size_t taille) {
    if (en_panne(EtapeFichier::ecrire)) return -1;
    if (g_ecriture_max > 0 && taille > g_ecriture_max) taille = g_ecriture_max;
    return ::write(fd, octets, taille);
}

int OperationsFichier::synchroniser(int fd) {
    if (en_panne(EtapeFichier::synchroniser)) return -1;
    return ::fsync(fd);
}

int OperationsFichier::fermer(int fd) {
    if (en_panne(EtapeFichier::fermer)) {
        const int code = errno;
        ::close(fd);
        errno = code;
        return -1;
    }
    // Sous Linux le descripteur est libéré même si close échoue : on ne le refait jamais.
    return ::close(fd);
}

int OperationsFichier::renommer(const std::string& de, const std::string& vers) {
    if (en_panne(EtapeFichier::renommer)) return -1;
    return ::rename(de.c_str(), vers.c_str());
}

int OperationsFichier::synchroniser_dossier(const std::string& dossier) {
    if (en_panne(EtapeFichier::synchroniser_dossier)) return -1;
    const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int r = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    errno = code;
    return r;
}

int OperationsFichier::supprimer(const std::string& chemin) { return ::unlink(chemin.c_str()); }

void OperationsFichier::injecter_panne(EtapeFichier etape, int code_erreur, int appel) {
    g_pannes[static_cast<std::size_t>(etape)] = Panne{code_erreur, appel < 1 ? 1 : appel};
}

void OperationsFichier::limiter_ecritures(std::size_t octets_max) { g_ecriture_max = octets_max; }

void OperationsFichier::retirer_pannes() {
    g_pannes = {};
    g_ecriture_max = 0;
}
