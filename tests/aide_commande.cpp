// Commandes du shell lancées par les tests : tout ce qu'elles écrivent, puis leur statut.
#include "aide_commande.h"

#include <sys/wait.h>

#include <cstdio>

SortieCommande executer(const std::string& commande) {
    SortieCommande s;
    FILE* f = popen((commande + " 2>&1").c_str(), "r");
    if (!f) return s;
    char tampon[512];
    while (std::fgets(tampon, sizeof tampon, f)) s.texte += tampon;
    const int brut = pclose(f);
    s.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    return s;
}
