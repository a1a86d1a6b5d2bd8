// RecherchePolices : les fichiers où trouver une face, des ressources jusqu'aux polices du système.
#pragma once
#include <string>
#include <vector>

class RecherchePolices {
public:
    // Un fichier de police et le numéro de la face dans ce fichier.
    struct Fichier {
        std::string chemin;
        long index = 0;
    };

    // La face (un chemin relatif aux ressources, « fonts/Andika-Bold.ttf ») sous chaque racine des
    // ressources, dans l'ordre ; un chemin absolu tel quel.
    static std::vector<Fichier> dans_les_ressources(const std::string& face);
    // Ce que le système donne (fontconfig) pour les familles de secours, de la graisse de la face
    // (« Bold » dans son nom) : la famille dont le nom du fichier vient d'abord, puis les suivantes.
    // Vide sans fontconfig (navigateur, téléphones).
    static std::vector<Fichier> dans_le_systeme(const std::string& face);

    // Les familles demandées au système, dans l'ordre.
    static void definir_familles(std::vector<std::string> familles);
    static const std::vector<std::string>& familles();
    // Les familles à demander pour cette face, dans l'ordre.
    static std::vector<std::string> familles_pour(const std::string& face);
};
