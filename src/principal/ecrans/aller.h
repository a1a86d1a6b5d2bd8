// Aller : ce qu'un écran demande au contrôleur (changer d'écran, faire avancer la séquence).
#pragma once
#include <string>

class Controle;
struct Bloc;

// Aller à un écran, ou faire avancer la séquence : ce qu'un écran demande au contrôleur.
class Aller {
public:
    // Remplace l'écran en cours par un écran vide sur ce fond ; `allege` : le fond sous une énigme.
    virtual Controle* vider(const std::string& nouveau_decor = "", bool allege = false) = 0;
    virtual void titre() = 0;
    virtual void mondes() = 0;
    virtual void niveaux(int monde) = 0;
    virtual void jouer_niveau(int monde, int niveau) = 0;
    virtual void carnet() = 0;
    virtual void fiche_carnet(const Bloc& fiche) = 0;
    virtual void seance() = 0;
    virtual void entrainement(const std::string& famille) = 0;
    virtual void revision() = 0;
    // La séquence : montrer l'étape en cours, passer à la suivante, ce qui suit une énigme gagnée.
    virtual void etape() = 0;
    virtual void suivant() = 0;
    virtual void apres_enigme() = 0;
    virtual bool une_fois_par_image() = 0;

protected:
    ~Aller() = default;
};
