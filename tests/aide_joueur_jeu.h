// Le joueur scripté d'une partie entière : il joue l'écran en cours par le vrai chemin des entrées
// (pages, énigmes avec leurs bonnes réponses lues dans les blocs, règles, résultats).
#pragma once
#include <functional>
#include <string>

#include "aide_ecrans.h"

struct JoueurJeu {
    JeuEssai& e;
    // Combien de mauvais appuis glisser dans la n-ième énigme jouée (0 par défaut).
    std::function<int(int)> fautes = [](int) { return 0; };
    int enigmes_jouees = 0;
    int rates = 0;  // mauvaises réponses comptées par les énigmes jouées
    std::string probleme = {};  // vide tant que tout va bien

    // Joue l'écran en cours et attend l'écran suivant ; faux s'il n'y arrive pas (voir `probleme`).
    bool jouer_ecran();
    // Joue jusqu'à un écran de résultat (de niveau ou de séance), ou jusqu'au titre.
    bool jouer_jusqu_au_resultat(int ecrans_max = 200);
    // Tous les niveaux livrés, dans l'ordre (après le premier : `apres_premier`).
    bool jouer_niveaux(const std::function<void()>& apres_premier = {});
    // `enigmes` énigmes d'entraînement et de révision, passées par le titre comme un enfant : la
    // révision dès qu'il y a à revoir (trois fois au plus), l'entraînement sinon (après la première
    // série : `apres_premiere`).
    bool entrainer(int enigmes, const std::function<void()>& apres_premiere = {});
    // `seances` séances du jour, chacune jusqu'à son résultat (après la première : `apres_premiere`).
    bool jouer_seances(int seances, const std::function<void()>& apres_premiere = {});
    // Une longue partie : les niveaux (puis `apres_premier`), l'entraînement, puis les séances.
    // Faux au premier écran qui ne se joue pas (voir `probleme`).
    bool longue_partie(int enigmes, int seances, const std::function<void()>& apres_premier = {}) {
        return jouer_niveaux(apres_premier) && entrainer(enigmes) && jouer_seances(seances);
    }
    int revisions = 0;
    // L'écran en cours : "page", "enigme", "regle" (l'écran de règle après une victoire),
    // "resultat", "fin seance", "titre" ou "autre".
    std::string ecran() const;
};
