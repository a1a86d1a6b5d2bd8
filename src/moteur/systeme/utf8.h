// Utf8 : tout ce qui compte en caractères (points de code) et non en octets passe par ici.
#pragma once
#include <string>
#include <string_view>

class Utf8 {
public:
    // Décode ; chaque octet invalide devient U+FFFD.
    static std::u32string decoder(std::string_view s);
    // Le point de code qui commence à l'octet i, et i avancé après lui (U+FFFD et un octet si invalide).
    static char32_t suivant(std::string_view s, std::size_t& i);
    static std::string encoder(std::u32string_view s);
    static std::string encoder(char32_t c);
    // Le texte avec chaque octet invalide remplacé par U+FFFD.
    static std::string valide(std::string_view s);
    // Vrai quand aucun octet ne serait remplacé par `valide`.
    static bool est_valide(std::string_view s);
    // Le texte sur une seule ligne lisible : les caractères de contrôle écrits « \n », « \t », « \r »
    // ou « \xNN » (octet par octet pour ceux de U+0080 à U+009F), chaque octet invalide « \xNN ».
    static std::string echapper(std::string_view s);
    // Nombre de points de code.
    static std::size_t longueur(std::string_view s);
    // Minuscules pour l'ASCII, le Latin-1 et Œ/Ÿ (les lettres du français).
    static char32_t minuscule(char32_t c);
    static std::string minuscules(std::string_view s);
    // Espaces de tête et de queue (espace, tabulation, retours de ligne).
    // En ligne : appelées sur chaque ligne et chaque morceau des fichiers de contenu.
    static bool est_espace(char32_t c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    static std::string_view rogner(std::string_view s) {
        std::size_t a = 0;
        std::size_t b = s.size();
        while (a < b && est_espace(static_cast<unsigned char>(s[a]))) ++a;
        while (b > a && est_espace(static_cast<unsigned char>(s[b - 1]))) --b;
        return s.substr(a, b - a);
    }
};
