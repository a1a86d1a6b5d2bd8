// Parole : ce qui rend parlant un texte d'écran — dit à voix haute, le mot dit surligné, un mot
// appuyé dit syllabe par syllabe, chacune allumée pendant qu'elle se dit.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "moteur/dessin/couleur.h"

class Controle;
class Etiquette;

class Parole {
public:
    // Un fond doux, jamais un trait : un trait souligné est un trou.
    static constexpr Couleur SURLIGNAGE = Couleur::rgb(0xffe9a8);

    // Une étiquette qui montre `balise` (par Syl::bb) : un appui sur un de ses mots le dit. Pas pour
    // une réponse, ni pour un texte dans un bouton ou une carte (l'appui long les dit).
    static void rendre_parlant(Etiquette* l, const std::string& balise);

    // Une fiche de règle faite ailleurs (UI::fiche) : chaque étiquette qui y montre exactement son
    // titre, son explication ou un exemple devient parlante.
    static void rendre_parlante_fiche(Controle* fiche, const std::string& titre, const std::string& texte,
                                      std::vector<std::string> exemples);

    struct Partie {
        Etiquette* etiquette = nullptr;  // nullptr : dit sans rien surligner
        std::string balise;
    };
    // Dit ces textes à la suite, d'un seul énoncé (une voix à la fois), chaque mot surligné dans son
    // étiquette pendant qu'il se dit. Rend le numéro de l'énoncé, 0 si rien ne se dit.
    static int dire(const std::vector<Partie>& parties);
    static int dire(Etiquette* l, const std::string& balise) { return dire({{l, balise}}); }
    // Dit le mot de rang `mot` de la balise de l'étiquette, ses syllabes allumées.
    static int dire_mot(Etiquette* l, const std::string& balise, int mot);

    // Ce que la voix dit d'une légende de bouton (texte brut) : sans flèches ni parenthèses, les
    // « / » ne coupant pas des syllabes (« bleu/rouge », « 3/5 » : trois sur cinq).
    static std::string legende_dite(const std::string& legende);

    // Le rang du mot de `balise` que montre le point de code `brut` du texte de l'étiquette, ou -1.
    static int mot_montre(const Etiquette& l, const std::string& balise, int debut_brut, int fin_brut);
    // Pour chaque point de code de la forme simple de `balise`, sa place [debut, fin) dans le texte
    // montré par l'étiquette (un trou « _ » y est trois espaces), {-1, -1} quand il n'y est pas.
    static std::vector<std::pair<int, int>> places_montrees(const std::string& balise, const std::string& brut);
    // L'énoncé `id` se dit encore, ou attend d'être prêt.
    static bool en_cours(int id);
};
