// Décodage et encodage UTF-8 tolérants : un octet faux ne casse jamais la lecture.
#include "moteur/systeme/utf8.h"

#include <cstdint>
#include <cstring>

namespace {
// Turns UTF-8 bytes into code points and back: lire does the multi-byte decoding and ajouter the
// encoding. lire moves its index forward by at least one byte whatever it reads, which is what
// makes the callers' loops end. A bad byte yields U+FFFD, but so does a correctly encoded U+FFFD,
// so callers that must tell them apart look at the bytes consumed: one for a bad byte, three for
// the real character.
constexpr char32_t REMPLACEMENT = 0xFFFD;

// Lit un point de code à partir de i ; avance i. Octet invalide : U+FFFD et un octet consommé.
char32_t lire(std::string_view s, std::size_t& i) {
    const auto o = static_cast<unsigned char>(s[i]);
    if (o < 0x80) { ++i; return o; }
    int suite = 0;
    char32_t c = 0;
    char32_t mini = 0;
    if ((o & 0xE0) == 0xC0) { suite = 1; c = o & 0x1F; mini = 0x80; }
    else if ((o & 0xF0) == 0xE0) { suite = 2; c = o & 0x0F; mini = 0x800; }
    else if ((o & 0xF8) == 0xF0) { suite = 3; c = o & 0x07; mini = 0x10000; }
    else { ++i; return REMPLACEMENT; }
    // i + suite is the index of the last byte needed. A cut sequence gives up only its lead byte:
    // E2 82 at the end of the text yields two U+FFFD, one per byte.
    if (i + suite >= s.size()) { ++i; return REMPLACEMENT; }
    for (int k = 1; k <= suite; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so a good character after it is not swallowed: C3 41
        // gives U+FFFD, then A.
        if ((t & 0xC0) != 0x80) { ++i; return REMPLACEMENT; }
        c = (c << 6) | (t & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode limit. C0 80 decodes to 0,
    // below its minimum of 0x80, so it is not taken for a NUL.
    if (c < mini || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return REMPLACEMENT; }
    i += suite + 1;
    return c;
}

void ajouter(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::u32string Utf8::decoder(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow again.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) out += lire(s, i);
    return out;
}

char32_t Utf8::suivant(std::string_view s, std::size_t& i) { return lire(s, i); }

std::string Utf8::echapper(std::string_view s) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    const auto octet = [&](unsigned char o) {
        out += "\\x";
        out += HEX[o >> 4];
        out += HEX[o & 0xF];
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t debut = i;
        const char32_t c = lire(s, i);
        // A U+FFFD read from a single byte is a bad byte and is escaped; the real one, three bytes
        // long, is copied. U+0085 comes out as \xC2\x85, its two source bytes written separately.
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c == REMPLACEMENT && i - debut == 1))
            for (std::size_t k = debut; k < i; ++k) octet(static_cast<unsigned char>(s[k]));
        else out.append(s.substr(debut, i - debut));
    }
    return out;
}

std::string Utf8::encoder(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) ajouter(out, c);
    return out;
}

std::string Utf8::encoder(char32_t c) {
    std::string out;
    ajouter(out, c);
    return out;
}

std::string Utf8::valide(std::string_view s) {
    // Chemin rapide : l'ASCII pur et l'UTF-8 correct se recopient tels quels.
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto o = static_cast<unsigned char>(s[i]);
        if (o < 0x80) { out += static_cast<char>(o); ++i; continue; }
        const std::size_t debut = i;
        const char32_t c = lire(s, i);
        if (c == REMPLACEMENT && !(i - debut == 3 && s.substr(debut, 3) == "\xEF\xBF\xBD"))
            ajouter(out, REMPLACEMENT);
        else
            out.append(s.substr(debut, i - debut));
    }
    return out;
}

bool Utf8::est_valide(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Huit octets ASCII d'un coup : le cas courant des fichiers de contenu.
        if (i + 8 <= s.size()) {
            std::uint64_t mot;
            // Copying avoids an unaligned read. The mask then tests the top bit of all eight
            // bytes, so byte order does not matter.
            std::memcpy(&mot, s.data() + i, 8);
            if ((mot & 0x8080808080808080ull) == 0) { i += 8; continue; }
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) { ++i; continue; }
        const std::size_t debut = i;
        if (lire(s, i) == REMPLACEMENT && s.substr(debut, i - debut) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::size_t Utf8::longueur(std::string_view s) {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < s.size()) { lire(s, i); ++n; }
    return n;
}

char32_t Utf8::minuscule(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // Capitals here sit 32 below their small letters, É 0xC9 to é 0xE9; 0xD7 is the multiplication
    // sign and has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x152) return 0x153;  // Œ
    if (c == 0x178) return 0xFF;   // Ÿ
    return c;
}

std::string Utf8::minuscules(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto o = static_cast<unsigned char>(s[i]);
        if (o < 0x80) {
            out += static_cast<char>(o >= 'A' && o <= 'Z' ? o + 32 : o);
            ++i;
        } else {
            // A bad byte becomes an encoded U+FFFD, so the result can be longer than the input.
            ajouter(out, minuscule(lire(s, i)));
        }
    }
    return out;
}

