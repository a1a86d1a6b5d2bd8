// Fichiers : où sont les ressources et les données de l'utilisateur, lister, lire.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class Fichiers {
public:
    // TIRLIVANE_RESSOURCES, sinon « ressources » à côté de l'exécutable (construction), sinon
    // « ../share/tirlivane » depuis l'exécutable (installation), sinon l'arbre des sources.
    static std::string racine_ressources();
    // Un chemin sous la racine des ressources (« enigmes », « sons/clic.ogg »…).
    static std::string ressource(std::string_view relatif);
    // TIRLIVANE_DONNEES, sinon $XDG_DATA_HOME/tirlivane, sinon ~/.local/share/tirlivane.
    static std::string dossier_donnees();

    // Les fichiers (pas les sous-dossiers) d'un dossier ; faux s'il ne s'ouvre pas.
    // Sans listage possible (ressources Android), l'index « .index » du dossier sert (jamais lu comme contenu).
    static bool lister(const std::string& dossier, std::vector<std::string>& noms);
    // Tout le fichier, chaque octet invalide remplacé par U+FFFD ; faux s'il ne s'ouvre pas.
    static bool lire_texte(const std::string& chemin, std::string& contenu);
    static bool existe(const std::string& chemin);
    // Remplace le fichier d'un coup : frère « .tmp », fsync, close vérifié, rename, fsync du dossier.
    // Rend le texte de l'erreur, vide quand tout est écrit ; en cas d'échec le fichier d'avant
    // reste entier et le frère temporaire est effacé.
    static std::string ecrire_atomiquement(const std::string& chemin, std::string_view octets);
    // Crée le dossier et ses parents au besoin ; faux s'il n'existe toujours pas.
    static bool creer_dossier(const std::string& chemin);
    // Dernier élément d'un chemin.
    static std::string nom(std::string_view chemin);
    static std::string joindre(std::string_view dossier, std::string_view nom);
};
