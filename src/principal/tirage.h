// Tirage : le choix des énigmes hors de la liste d'un niveau (variété, pas de répétition, révision).
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contenu/banque.h"
#include "principal/mode.h"

// L'état du tirage vit toute la partie et sert aux niveaux, aux séances et à l'entraînement.
class Tirage {
public:
    static constexpr double BIAIS_REVISION = 0.4;

    std::set<std::string> deja;  // ids déjà tirés pendant cette partie (vidés réserve par réserve)
    std::string dernier_type;
    std::string filtre_type;      // depuis la ligne de commande ; jamais effacés
    std::string filtre_fichier;
    bool filtre_revision = false;  // pendant la révision : seulement les énigmes à revoir

    // Ce que le tirage lit du reste du jeu.
    struct Contexte {
        const std::vector<const Bloc*>& valides;
        const std::map<std::string, int>& a_revoir;
        Mode mode;
    };

    // Une énigme de la famille (toute famille si vide), ou nullptr quand rien ne peut être tiré.
    // Le résultat est noté dans `deja` et `dernier_type` ; l'appelant l'ajoute à ses exclusions.
    const Bloc* tirer(const Contexte& c, const std::string& fam, const std::vector<std::string>& tags = {},
                      const std::vector<std::string>& types = {}, const std::set<std::string>& exclure = {});
    // Les restrictions de la révision et de la ligne de commande ; un niveau n'en a aucune.
    bool ok_filtres(const Contexte& c, const Bloc& b) const;
};
