// Journal : avertissements et erreurs du programme (sortie d'erreur sur ordinateur, logcat sur Android).
#pragma once
#include <string_view>

class Journal {
public:
    static void avertissement(std::string_view message);
    static void erreur(std::string_view message);
};
