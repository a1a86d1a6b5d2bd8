// Fichiers : où sont les ressources et les données de l'utilisateur, lister, lire.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

class Fichiers {
public:
    // TIRLIVANE_RESSOURCES, sinon « ressources » à côté de l'exécutable (construction), sinon
    // « ../share/tirlivane » depuis l'exécutable (installation), sinon l'arbre des sources.
    static std::string racine_ressources();
    // Un chemin sous la racine des ressources (« enigmes », « sons/clic.ogg »…).
    static std::string ressource(std::string_view relatif);
    // Les racines où chercher une police ou un son, dans l'ordre : celle des ressources, puis celle
    // du jeu (installé ou construit) quand TIRLIVANE_RESSOURCES en désigne une autre. Le dossier d'un
    // auteur n'a souvent ni polices ni sons.
    static std::vector<std::string> racines_ressources();
    // Le premier fichier ordinaire de ce chemin relatif sous ces racines ; vide s'il n'y en a aucun.
    static std::string chercher_ressource(std::string_view relatif);
    // TIRLIVANE_DONNEES, sinon $XDG_DATA_HOME/tirlivane, sinon ~/.local/share/tirlivane.
    static std::string dossier_donnees();

    // Les entrées d'un dossier sauf ses sous-dossiers (les fichiers qui ne sont pas ordinaires en
    // sont) ; faux s'il ne s'ouvre pas.
    // Sans listage possible (ressources Android), l'index « .index » du dossier sert (jamais lu comme contenu).
    static bool lister(const std::string& dossier, std::vector<std::string>& noms);
    // Tout le fichier, chaque octet invalide remplacé par U+FFFD ; faux s'il ne s'ouvre pas ou
    // n'est pas un fichier ordinaire.
    static bool lire_texte(const std::string& chemin, std::string& contenu);
    // Vrai pour un fichier ordinaire, liens suivis. Une FIFO, un périphérique, un dossier ou une
    // boucle de liens n'en sont pas : ouvrir une FIFO en lecture attendrait un écrivain pour toujours.
    // Tout fichier que le jeu lit passe par ici ou par ouvrir_lecture.
    static bool est_ordinaire(const std::string& chemin);
    // Ouvre en lecture un fichier ordinaire sans jamais attendre : un descripteur (bloquant, fermé à
    // l'exec), ou -1. Vérifié après l'ouverture : le fichier ne peut pas changer entre-temps.
    static int ouvrir_lecture(const std::string& chemin);
    // La même ouverture, comme flux SDL (polices, sons), refermé avec lui ; nullptr sinon.
    static SDL_RWops* ouvrir_flux_sdl(const std::string& chemin);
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
