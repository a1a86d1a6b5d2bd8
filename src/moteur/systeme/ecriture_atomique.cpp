// Écriture atomique d'un fichier : une sauvegarde coupée en plein milieu ne laisse jamais de fichier abîmé.
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/operations_fichier.h"

namespace {
std::string dossier_parent(const std::string& chemin) {
    const auto p = chemin.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return chemin.substr(0, p);
}

// Tout écrire, en reprenant après une écriture courte ; vrai quand tout est passé.
bool ecrire_tout(int fd, std::string_view octets) {
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = OperationsFichier::ecrire(fd, octets.data() + fait, octets.size() - fait);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Aucun octet écrit sans erreur : on ne tournera pas en rond.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        fait += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

std::string Fichiers::ecrire_atomiquement(const std::string& chemin, std::string_view octets) {
    const std::string tmp = chemin + ".tmp";
    // Un reste d'une sauvegarde interrompue part d'abord, quel qu'il soit : ouvrir une FIFO en écriture
    // attendrait un lecteur pour toujours, un lien ferait écrire ailleurs. Le frère est alors neuf.
    OperationsFichier::supprimer(tmp);
    const int fd = OperationsFichier::ouvrir(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fd < 0) {
        const int code = errno;
        OperationsFichier::supprimer(tmp);  // un reste d'une sauvegarde interrompue
        return std::strerror(code);
    }

    bool ok = ecrire_tout(fd, octets) && OperationsFichier::synchroniser(fd) == 0;
    int code = errno;
    // La fermeture compte aussi : certains systèmes de fichiers ne signalent l'échec qu'ici.
    if (OperationsFichier::fermer(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && OperationsFichier::renommer(tmp, chemin) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        OperationsFichier::supprimer(tmp);
        return std::strerror(code);
    }
    // Sans cela le renommage pourrait ne pas survivre à une coupure de courant.
    if (OperationsFichier::synchroniser_dossier(dossier_parent(chemin)) != 0) return std::strerror(errno);
    return {};
}
