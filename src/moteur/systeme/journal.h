// Journal : avertissements et erreurs du programme (sortie d'erreur sur ordinateur, logcat sur Android).
#pragma once
#include <string_view>

class Journal {
public:
    static void avertissement(std::string_view message);
    static void erreur(std::string_view message);
    // Les messages de SDL lui-même (son, rendu, vidéo…), que SDL tait par défaut : ceux d'un
    // avertissement ou plus passent au journal comme avertissements, les autres restent tus.
    // Les messages du programme vont là où allait déjà le journal ; appeler deux fois ne change rien.
    static void recueillir_sdl();
};
