// L'écran titre : le point de départ de tout, avec les options et les thèmes.
#pragma once
#include <string>

class Controle;
struct Contexte;

class TitreEtOptions {
public:
    explicit TitreEtOptions(Contexte& c) : _c(c) {}
    void montrer();
    // Un des thèmes visuels (les autres valeurs ne changent rien) ; appliqué et sauvé aussitôt.
    void changer_theme(const std::string& theme);
    // Le thème de la progression sur le fond, les personnages et les boutons de thème.
    void appliquer_theme();

private:
    void options_themes(Controle* parent);
    Contexte& _c;
};
