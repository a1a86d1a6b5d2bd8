// La séance du jour : six énigmes, les énigmes à revoir d'abord, puis une note en étoiles.
#pragma once

struct Contexte;

class Seance {
public:
    static constexpr int TAILLE = 6;

    explicit Seance(Contexte& c) : _c(c) {}
    void lancer();
    // L'écran de fin, l'étape qui clôt la séance.
    void fin();

private:
    // Les étoiles de la séance jouée (3, 2 ou 1) selon ses erreurs et ses énigmes hors fiches.
    int note_etoiles() const;
    Contexte& _c;
};
