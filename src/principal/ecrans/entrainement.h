// L'entraînement, sans fin, par famille ; la révision des énigmes ratées.
#pragma once
#include <string>

struct Contexte;

class Entrainement {
public:
    explicit Entrainement(Contexte& c) : _c(c) {}
    // famille : "logique", "ortho", ou "" pour les deux tour à tour.
    void lancer(const std::string& famille);
    void revision();
    // L'énigme suivante, ou le titre quand plus rien ne se tire.
    void suivante();

private:
    Contexte& _c;
};
