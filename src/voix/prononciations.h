// Prononciations : les mots que le moteur dit mal, lus dans voix/prononciations.txt.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Une ligne « mot = remplacement » ; « # » commence un commentaire. Le remplacement s'écrit en
// lettres (« vis = visse ») ou en phonèmes du moteur entre [[ ]] (« fils = [[f'is]] »).
class Prononciations {
public:
    // Lit le texte de la liste ; chaque ligne incomprise donne un message « ligne N : … ».
    void lire(std::string_view texte);
    // La liste des ressources (voix/prononciations.txt) ; rien si elle manque.
    void charger();
    // Le remplacement du mot (comparé en minuscules), ou vide.
    std::string remplacement(std::string_view mot) const;
    bool vide() const { return _table.empty(); }
    const std::vector<std::string>& erreurs() const { return _erreurs; }

    static bool est_phonemes(std::string_view remplacement) {
        return remplacement.starts_with("[[") && remplacement.ends_with("]]");
    }

private:
    std::map<std::string, std::string, std::less<>> _table;
    std::vector<std::string> _erreurs;
};
