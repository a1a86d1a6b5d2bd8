// Sequence : les étapes d'une façon de jouer (pages d'histoire, énigmes, résultat), et où l'on en est.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "contenu/banque.h"

struct Etape {
    enum class Sorte { Page, Enigme, FinNiveau, FinSeance };
    Sorte sorte = Sorte::Page;
    std::string page;             // le texte balisé d'une page
    const Bloc* enigme = nullptr;  // un bloc de la banque (ses adresses ne bougent pas)

    static Etape de_page(std::string texte) { return {Sorte::Page, std::move(texte), nullptr}; }
    static Etape d_enigme(const Bloc& b) { return {Sorte::Enigme, "", &b}; }
    static Etape fin_niveau() { return {Sorte::FinNiveau, "", nullptr}; }
    static Etape fin_seance() { return {Sorte::FinSeance, "", nullptr}; }
};

struct Sequence {
    std::vector<Etape> seq;
    int seq_i = 0;

    // L'étape en cours, ou nullptr quand l'indice est hors de la liste.
    const Etape* courante() const;
    // (énigmes qui ne sont pas des fiches de règle, combien d'entre elles avant l'étape en cours).
    std::pair<int, int> nb_enigmes() const;
};
