// Dossier temporaire des tests : créé vide, rempli de petits fichiers, effacé à la fin.
#pragma once
#include <string>
#include <string_view>

class DossierTemp {
public:
    DossierTemp();
    ~DossierTemp();
    DossierTemp(const DossierTemp&) = delete;
    DossierTemp& operator=(const DossierTemp&) = delete;

    const std::string& chemin() const { return _chemin; }
    // Écrit un fichier (dossiers intermédiaires créés) ; rend son chemin complet.
    std::string ecrire(std::string_view relatif, std::string_view contenu) const;

private:
    std::string _chemin;
};
