// Pour les tests d'énigmes : un bloc écrit comme dans un fichier, l'énigme posée dans la place que
// lui laisse l'écran d'énigme, et des appuis par le vrai chemin des entrées.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contenu/banque.h"
#include "jeux/jeu_base.h"
#include "jeux/tuile.h"
#include "moteur/systeme/harnais.h"

// Le premier bloc d'un texte au format des fichiers d'énigmes (« === type » puis les clés).
Bloc bloc_de(const std::string& texte);

// La place de l'énigme sur l'écran d'énigme à 1280 × 720 : la largeur entre les marges de l'en-tête,
// la hauteur qui reste sous l'en-tête et la consigne, au-dessus de la ligne d'indice.
inline constexpr float LARGEUR_ENIGME = 1184;
inline constexpr float HAUTEUR_ENIGME = 490;

// Un harnais dont l'image dure `pas` secondes, avec l'énigme du bloc posée dans sa place, dans un
// ajusteur comme sur l'écran d'énigme.
struct Partie {
    explicit Partie(const Bloc& b, double pas = 1.0 / 60);
    explicit Partie(const std::string& texte, double pas = 1.0 / 60) : Partie(bloc_de(texte), pas) {}
    // Sur une énigme déjà à l'écran dans un autre harnais (le vrai écran d'énigme du jeu) : le
    // joueur scripté s'en sert pour jouer une partie entière.
    Partie(Harnais& autre, JeuBase* enigme);
    ~Partie();
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

private:
    std::unique_ptr<Harnais> _propre;
    PoigneeFaible<Controle> _ecoute;
    int _n_gagne = 0, _n_rate = 0;
    void _compter();

public:
    Harnais& h;
    Controle* place = nullptr;  // le rectangle donné à l'énigme
    JeuBase* jeu = nullptr;
    int gagne = 0;
    int rate = 0;

    // Les tuiles de l'énigme, dans l'ordre de l'arbre.
    std::vector<Tuile*> tuiles() const;
    // La tuile dont la valeur est `v` (la première), ou nullptr.
    Tuile* tuile(const std::string& v) const;
    // Appuie puis relâche au centre de la tuile, là où elle est dessinée ; faux si elle n'est pas
    // le contrôle touché à cet endroit.
    bool presser(Controle* c);
    // Toutes les tuiles tiennent dans la place de l'énigme (telles que dessinées).
    bool tout_tient() const;
    void attendre(double secondes) { h.avancer_ms(secondes * 1000); }
};

// Le joueur scripté : gagne l'énigme en pressant les bonnes tuiles (lues dans le bloc), après
// avoir glissé `fautes` mauvais appuis quand le type en compte. Il attend entre ses appuis ce qu'un
// enfant attendrait (les tuiles apparues, les remises faites) et rend faux s'il n'y arrive pas.
bool resoudre(Partie& p, int fautes = 0);

// Le joueur scripté d'un type ; chacun s'inscrit depuis son fichier tests/aide_joueur_*.cpp :
//     [[maybe_unused]] const bool inscrit = inscrire_joueur("tri", &resoudre_tri);
using Joueur = bool (*)(Partie& p, int fautes);
// Faux pour un type hors de la table des types, ou déjà pourvu.
bool inscrire_joueur(std::string_view type, Joueur j);
