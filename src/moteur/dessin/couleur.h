// Couleur : quatre canaux réels de 0 à 1, lue depuis un code hexadécimal.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct Couleur {
    float r, g, b, a;

    constexpr Couleur() : r(0), g(0), b(0), a(1) {}
    constexpr Couleur(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB, opaque.
    static constexpr Couleur rgb(std::uint32_t v) {
        return Couleur(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1);
    }
    static Couleur octets(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

    // 3, 4, 6 ou 8 chiffres hexadécimaux, avec ou sans « # » (RGB, RGBA, RRGGBB, RRGGBBAA).
    static bool est_hex(std::string_view s);
    // La couleur d'un code ; `defaut` quand le texte n'en est pas un.
    static Couleur depuis_hex(std::string_view s, Couleur defaut = Couleur(0, 0, 0, 1));
    // « rrggbb » (et « aa » quand elle n'est pas opaque).
    std::string en_hex() const;

    // Assombrie de k : r, g, b multipliés par 1 − k.
    Couleur foncee(float k) const;
    // Éclaircie de k : chaque canal rapproché de 1 de k.
    Couleur eclaircie(float k) const;
    // Mélangée à `autre` de t : chaque canal (alpha compris) va de t vers l'autre.
    Couleur melange(const Couleur& autre, float t) const;
    Couleur avec_alpha(float alpha) const { return Couleur(r, g, b, alpha); }

    // Octets arrondis, bornés.
    std::uint8_t r8() const;
    std::uint8_t g8() const;
    std::uint8_t b8() const;
    std::uint8_t a8() const;

    bool operator==(const Couleur&) const = default;
};
