// Un dossier de données à part pour un test : TIRLIVANE_DONNEES y pointe tant qu'il vit.
#pragma once
#include <string>

#include "aide_dossier.h"

class DossierDonnees {
public:
    DossierDonnees();
    ~DossierDonnees();
    DossierDonnees(const DossierDonnees&) = delete;
    DossierDonnees& operator=(const DossierDonnees&) = delete;

    const std::string& chemin() const { return _dossier.chemin(); }
    std::string fichier(const std::string& nom) const { return chemin() + "/" + nom; }
    void ecrire(const std::string& nom, const std::string& octets) const { _dossier.ecrire(nom, octets); }
    // Tout le contenu d'un fichier du dossier ; vide s'il manque.
    std::string lire(const std::string& nom) const;
    bool existe(const std::string& nom) const;

private:
    DossierTemp _dossier;
    std::string _ancien;
    bool _avait_ancien = false;
};
