// Hasard : l'unique générateur global ; les tests le graines pour être reproductibles.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

class Hasard {
public:
    using Generateur = std::mt19937_64;

    static Generateur& global();
    static void graine(std::uint64_t g);
    static void graine_horloge();
    // Réel uniforme dans [0, 1).
    static double reel();
    // Réel uniforme dans [a, b].
    static double reel(double a, double b);
    // Entier uniforme dans [a, b] (bornes comprises).
    static long long entier(long long a, long long b);

    template <class T>
    static void melanger(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(entier(0, i - 1))]);
    }
    // Un élément au hasard ; le vecteur ne doit pas être vide.
    template <class T>
    static const T& choisir(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(entier(0, static_cast<long long>(v.size()) - 1))];
    }
};
