// Mode : les cinq façons d'être dans le jeu, et, en un seul endroit, ce que chacune change.
#pragma once
#include <iosfwd>
#include <string_view>

enum class Mode { Titre, Niveau, Seance, Entrainement, Test };

// Le titre de l'en-tête d'une énigme ; ce qui suit une énigme gagnée ; le fond sous une énigme.
enum class EnTeteEnigme { Niveau, Seance, Entrainement, Test };
enum class SuiteEnigme { Sequence, Entrainement, Recommencer };
enum class FondEnigme { Aucun, Monde, Nuit };

struct ProprietesMode {
    std::string_view nom;    // le nom écrit dans les journaux et les messages des tests
    EnTeteEnigme en_tete;
    bool couleur_du_monde;   // en-têtes et bouton de retour aux couleurs du monde
    FondEnigme fond;
    bool retour_aux_niveaux; // le retour d'une énigme mène aux niveaux du monde (sinon au titre)
    bool progres;            // étoiles de progression, étoile volante, second retour pour quitter
    SuiteEnigme suite;
    bool sauve;              // la progression s'écrit ; compteurs de révision et règles vues changent
    bool sans_filtres;       // le tirage ignore la révision et la ligne de commande
    bool regle_du_niveau;    // la règle montrée est celle que le niveau inclut
};

const ProprietesMode& proprietes(Mode m);
inline std::string_view nom(Mode m) { return proprietes(m).nom; }
std::ostream& operator<<(std::ostream& o, Mode m);
