// OperationsFichier : les appels système d'une écriture de fichier, chacun pouvant être mis en panne par les tests.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

enum class EtapeFichier { ouvrir, ecrire, synchroniser, fermer, renommer, synchroniser_dossier };

class OperationsFichier {
public:
    // Chaque appel rend ce que rend l'appel système (-1 et errno en cas d'échec).
    static int ouvrir(const std::string& chemin, int drapeaux, mode_t droits = 0644);
    static ssize_t ecrire(int fd, const void* octets, std::size_t taille);
    static int synchroniser(int fd);
    static int fermer(int fd);  // le descripteur est libéré même quand la fermeture échoue
    static int renommer(const std::string& de, const std::string& vers);
    static int synchroniser_dossier(const std::string& dossier);
    static int supprimer(const std::string& chemin);

    // Pannes pour les tests : le n-ième appel (compté à partir de maintenant) de l'étape
    // échoue avec ce code d'erreur, sans rien faire (sauf fermer, qui libère quand même).
    static void injecter_panne(EtapeFichier etape, int code_erreur, int appel = 1);
    // Chaque écriture s'arrête après au plus ce nombre d'octets (écritures courtes) ; 0 : sans limite.
    static void limiter_ecritures(std::size_t octets_max);
    static void retirer_pannes();
};
