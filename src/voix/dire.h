// Dire : pour les auteurs, ce que Vuraz dirait d'un texte, écrit dans un fichier WAV.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "voix/enonce.h"

class Dire {
public:
    // Le silence entre le texte et les mots, et d'un mot au suivant.
    static constexpr double SILENCE_ENTRE = 0.8;

    // Tout le texte, puis chaque mot balisé syllabe par syllabe (et entier), préparés sur-le-champ.
    static std::shared_ptr<const Enonce> enonce_auteur(std::string_view texte);
    // WAV PCM 16 bits mono ; rend le texte de l'erreur, vide quand tout est écrit.
    static std::string ecrire_wav(const std::string& chemin, const std::vector<float>& mono, int frequence);
    // --dire="texte" --sortie=fichier.wav : le code de sortie, ou -1 sans --dire (le jeu continue).
    static int depuis_arguments(const std::vector<std::string>& arguments);
};
