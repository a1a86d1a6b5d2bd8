// Lecture des codes hexadécimaux et petites opérations de couleur.
#include "moteur/dessin/couleur.h"

#include <algorithm>
#include <cmath>

namespace {
// Converts colours between hexadecimal text, bytes and real channels. Reading checks the whole
// code first, then expands its digits to bytes and divides by 255; writing goes back through the
// rounded bytes. The blending operations work on the real channels without clamping, and bounds
// apply only when a channel becomes a byte.
int chiffre(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::uint8_t octet(float v) {
    // Clamping comes before the conversion, since a value outside 0 to 255 would not fit the byte:
    // 0.5 gives 128, 1.2 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
std::string_view sans_diese(std::string_view s) {
    // Only one « # » is dropped; a second one fails the digit test.
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    return s;
}
}  // namespace

Couleur Couleur::octets(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Couleur(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

bool Couleur::est_hex(std::string_view s) {
    s = sans_diese(s);
    if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return chiffre(c) >= 0; });
}

Couleur Couleur::depuis_hex(std::string_view s, Couleur defaut) {
    if (!est_hex(s)) return defaut;
    s = sans_diese(s);
    // Alpha starts at 255, so codes of 3 or 6 digits come out opaque.
    int v[4] = {0, 0, 0, 255};
    if (s.size() <= 4) {
        // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88.
        for (std::size_t i = 0; i < s.size(); ++i) v[i] = chiffre(s[i]) * 17;
    } else {
        for (std::size_t i = 0; i < s.size() / 2; ++i) v[i] = chiffre(s[2 * i]) * 16 + chiffre(s[2 * i + 1]);
    }
    return octets(v[0], v[1], v[2], v[3]);
}

std::string Couleur::en_hex() const {
    static const char* H = "0123456789abcdef";
    std::string out;
    for (std::uint8_t o : {r8(), g8(), b8()}) { out += H[o >> 4]; out += H[o & 15]; }
    // The test is on the rounded byte: an alpha of 0.999 rounds to 255 and is left out.
    if (a8() != 255) { out += H[a8() >> 4]; out += H[a8() & 15]; }
    return out;
}

Couleur Couleur::foncee(float k) const { return Couleur(r * (1 - k), g * (1 - k), b * (1 - k), a); }

Couleur Couleur::eclaircie(float k) const {
    return Couleur(r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a);
}

Couleur Couleur::melange(const Couleur& o, float t) const {
    return Couleur(r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t);
}

std::uint8_t Couleur::r8() const { return octet(r); }
std::uint8_t Couleur::g8() const { return octet(g); }
std::uint8_t Couleur::b8() const { return octet(b); }
std::uint8_t Couleur::a8() const { return octet(a); }
