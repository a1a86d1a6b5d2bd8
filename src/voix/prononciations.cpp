// Lecture de la liste des prononciations.
#include "voix/prononciations.h"

#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"

void Prononciations::lire(std::string_view texte) {
    int numero = 0;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        if (const std::size_t diese = ligne.find('#'); diese != std::string_view::npos) ligne = ligne.substr(0, diese);
        ligne = Utf8::rogner(ligne);
        if (ligne.empty()) continue;
        const std::size_t egal = ligne.find('=');
        const std::string_view mot = egal == std::string_view::npos ? "" : Utf8::rogner(ligne.substr(0, egal));
        const std::string_view par = egal == std::string_view::npos ? "" : Utf8::rogner(ligne.substr(egal + 1));
        // Un remplacement en phonèmes ne peut pas refermer ses crochets plus tôt : le moteur
        // lirait le reste comme du texte.
        const bool crochets_sains =
            !est_phonemes(par) || par.substr(2, par.size() - 4).find_first_of("[]") == std::string_view::npos;
        if (mot.empty() || par.empty() || !crochets_sains || mot.find(' ') != std::string_view::npos) {
            _erreurs.push_back("ligne " + std::to_string(numero) + " : « " + std::string(ligne) +
                               " » (il faut « mot = remplacement »)");
            continue;
        }
        _table[Utf8::minuscules(mot)] = std::string(par);
    }
}

void Prononciations::charger() {
    std::string texte;
    if (Fichiers::lire_texte(Fichiers::ressource("voix/prononciations.txt"), texte)) lire(texte);
}

std::string Prononciations::remplacement(std::string_view mot) const {
    const auto it = _table.find(Utf8::minuscules(mot));
    return it == _table.end() ? std::string() : it->second;
}
