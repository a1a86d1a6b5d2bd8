// Un dossier temporaire de données pour un test : TIRLIVANE_DONNEES y pointe tant qu'il vit.
#pragma once
#include <string>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::string& chemin() const { return _chemin; }
    std::string fichier(const std::string& nom) const { return _chemin + "/" + nom; }
    // Tout le contenu d'un fichier du dossier ; vide s'il manque.
    std::string lire(const std::string& nom) const;
    void ecrire(const std::string& nom, const std::string& octets) const;
    bool existe(const std::string& nom) const;

private:
    std::string _chemin;
    std::string _ancien;
    bool _avait_ancien = false;
};
