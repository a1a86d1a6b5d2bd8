// Ordre : des éléments à remettre dans l'ordre.
#pragma once
#include <string>
#include <vector>

#include "jeux/jeu_base.h"

class Ordre : public JeuBase {
public:
    // Le premier problème propre à ce type, ou "" quand le bloc est bon.
    static std::string verifier(const Bloc& b);

    std::string consigne_defaut() const override;
    void lancer() override;

    std::vector<std::string> ordre_juste;  // les éléments dans le bon ordre, tels qu'écrits
    int pos = 0;                           // combien sont placés
    Etiquette* reponse = nullptr;          // la ligne de réponse ; aucune quand il y a des formes

private:
    // Les syllabes d'un mot (« joindre: oui », exactement) : la ligne assemble le mot.
    bool _joindre() const;
    void _clic(Tuile* t);
    // Le texte balisé de la ligne : les éléments placés, puis un trou s'il en reste.
    std::string _ligne() const;
    Controle* _tuiles = nullptr;
};
