// Petits contrôles de test : blocs de taille fixe, texte qui passe à la ligne, dessin libre, journal d'entrées.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/dessin/rendu.h"

// Un contrôle vide de taille minimale donnée.
std::unique_ptr<Controle> bloc(float l, float h, const std::string& nom = "");

// Comme un texte de `caracteres` signes de 10 pixels sur des lignes de 20 : plus il est étroit,
// plus il est haut. Jamais moins de 50 de large.
class TexteFactice : public Controle {
public:
    explicit TexteFactice(int caracteres) : _n(caracteres) {}
    void definir_caracteres(int n) {
        _n = n;
        demander_mise_en_page();
    }

protected:
    Vec2 _taille_min_contenu() const override { return {50, _hauteur_pour_largeur(50)}; }
    float _hauteur_pour_largeur(float l) const override;

private:
    int _n;
};

// Dessine par une fonction, dans son repère.
class Dessin : public Controle {
public:
    explicit Dessin(std::function<void(Rendu&, Vec2 taille)> f) : _f(std::move(f)) {}

protected:
    void _dessiner(Rendu& r) override { _f(r, taille()); }

private:
    std::function<void(Rendu&, Vec2)> _f;
};

// Un rectangle plein d'une couleur.
std::unique_ptr<Dessin> aplat(uint32_t rgb, float alpha = 1);

// Note chaque événement reçu (« nom:type ») dans un journal partagé.
class Ecouteur : public Controle {
public:
    Ecouteur(std::string nom, std::vector<std::string>& journal, FiltreSouris f = FiltreSouris::Arreter);
    // Marque géré les événements de ce type.
    std::vector<TypeEvenement> gerer;
    Evenement dernier;

protected:
    void _sur_evenement(Evenement& e) override;

private:
    std::vector<std::string>& _journal;
};

const char* nom_type(TypeEvenement t);
