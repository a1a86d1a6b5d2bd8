// Le générateur global du jeu.
#include "moteur/systeme/hasard.h"

#include <chrono>

// Draws all come from one generator, built on first use with the fixed seed 12345, so runs repeat
// the same sequence until graine or graine_horloge reseeds it.
Hasard::Generateur& Hasard::global() {
    static Generateur g(12345);
    return g;
}

void Hasard::graine(std::uint64_t g) { global().seed(g); }

void Hasard::graine_horloge() {
    graine(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Hasard::reel() { return std::uniform_real_distribution<double>(0.0, 1.0)(global()); }

double Hasard::reel(double a, double b) { return a + (b - a) * reel(); }

long long Hasard::entier(long long a, long long b) {
    // An empty or one-value range returns a without advancing the generator.
    if (b <= a) return a;
    return std::uniform_int_distribution<long long>(a, b)(global());
}
