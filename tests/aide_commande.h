// Lancer une commande du shell et garder ce qu'elle écrit et son statut de sortie.
#pragma once
#include <string>

struct SortieCommande {
    int statut = -1;    // -1 quand elle n'a pas fini d'elle-même
    std::string texte;  // sorties standard et d'erreur mêlées
};

SortieCommande executer(const std::string& commande);
