// Les règles : celle d'une énigme, montrée par-dessus ou sur un écran à elle, et ce qui a été vu.
#pragma once
#include <string>
#include <vector>

struct Bloc;
struct Contexte;

// Une règle montrée sur une fiche ; vide : pas de règle.
struct FicheRegle {
    std::string id;  // la fiche de règle d'où elle vient ; vide pour une règle écrite dans l'énigme
    std::string titre;
    std::string texte;
    std::vector<std::string> exemples;
    bool vide() const { return id.empty() && titre.empty() && texte.empty() && exemples.empty(); }
};

class Regles {
public:
    explicit Regles(Contexte& c) : _c(c) {}
    FicheRegle regle_de(const Bloc& b) const;
    void marquer_vue(const std::vector<std::string>& tags);
    // La fiche par-dessus l'énigme en cours (son bouton « La règle »).
    void ouvrir(const Bloc& b);
    // Ferme la fiche ouverte par-dessus l'énigme par sa propre action de fermeture ; rien sans fiche.
    void fermer();
    // La fiche sur un écran à elle, après une victoire.
    void afficher(const FicheRegle& f);

private:
    void noter(const FicheRegle& f);
    Contexte& _c;
};
