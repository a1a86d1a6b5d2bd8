// Découpe d'un texte balisé en mots, avec leur place dans la forme simple.
#include "voix/mots_voix.h"

#include <algorithm>

#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"

namespace {
bool est_separateur(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == 0x00A0; }
bool est_balise(char32_t c) { return c == '/' || c == '(' || c == ')'; }
bool est_lettre_ou_chiffre(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
// La ponctuation qui finit une phrase : la voix y marque l'arrêt.
bool finit_phrase(std::u32string_view apres) {
    return apres.find_first_of(U".!?\u2026") != std::u32string_view::npos;
}

std::string sans_balises(std::u32string_view s) {
    std::u32string out;
    for (char32_t c : s)
        if (!est_balise(c)) out += c;
    return Utf8::encoder(out);
}
}  // namespace

std::vector<std::string> MotVoix::syllabes() const {
    std::vector<std::string> out;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= balise.size(); ++i) {
        if (i < balise.size() && balise[i] != '/') continue;
        if (i > debut) out.push_back(balise.substr(debut, i - debut));
        debut = i + 1;
    }
    return out;
}

std::string MotsVoix::lettres_dites(std::string_view balise) {
    std::string out;
    int profondeur = 0;
    for (char c : balise) {
        if (c == '(') ++profondeur;
        else if (c == ')') profondeur = std::max(0, profondeur - 1);
        else if (profondeur == 0 && c != '/') out += c;
    }
    return out;
}

bool MotsVoix::a_une_voyelle(std::string_view lettres) {
    for (char32_t c : Utf8::decoder(lettres)) {
        const char32_t m = Utf8::minuscule(c);
        if (std::u32string_view(U"aeiouyàâäéèêëîïôöùûüÿœæ").find(m) != std::u32string_view::npos) return true;
    }
    return false;
}

std::vector<MotVoix> MotsVoix::decouper(std::string_view texte) {
    const std::u32string t = Utf8::decoder(texte);
    std::vector<MotVoix> mots;
    // Position dans la forme simple : chaque caractère compte, sauf les marques.
    int simple = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        if (est_separateur(t[i])) {
            ++simple;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < t.size() && !est_separateur(t[j]) && t[j] != Syl::LIAISON) ++j;
        const std::u32string_view jeton(t.data() + i, j - i);
        const bool liaison = j < t.size() && t[j] == Syl::LIAISON;
        const auto [a, n] = Syl::corps(jeton);
        const std::u32string_view corps = jeton.substr(a, n);
        const bool mot = std::any_of(corps.begin(), corps.end(), [](char32_t c) { return est_lettre_ou_chiffre(c) || c == '_'; });
        int debut_corps = simple;
        for (std::size_t k = 0; k < a; ++k) debut_corps += est_balise(jeton[k]) ? 0 : 1;
        int fin_corps = debut_corps;
        for (char32_t c : corps) fin_corps += est_balise(c) ? 0 : 1;
        for (char32_t c : jeton) simple += est_balise(c) ? 0 : 1;
        if (mot) {
            MotVoix m;
            m.index = static_cast<int>(mots.size());
            m.balise = Utf8::encoder(corps);
            m.simple = sans_balises(corps);
            m.debut = debut_corps;
            m.fin = fin_corps;
            m.avant = sans_balises(jeton.substr(0, a));
            m.apres = sans_balises(jeton.substr(a + n));
            m.lie_au_suivant = liaison;
            m.trou = corps.find('_') != std::u32string_view::npos;
            m.fin_de_phrase = finit_phrase(jeton.substr(a + n));
            mots.push_back(std::move(m));
        } else if (!mots.empty() && finit_phrase(jeton)) {
            mots.back().fin_de_phrase = true;  // « Bonjour ! » : le « ! » détaché finit la phrase
        }
        if (liaison) ++simple;  // la liaison vaut une espace dans la forme simple
        i = liaison ? j + 1 : j;
    }
    return mots;
}
