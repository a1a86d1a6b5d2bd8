// JeuPrincipal : le contrôleur du jeu, racine de l'application, qui possède tout pour toute la partie.
//
// Son état vit dans quelques valeurs qui ont leurs propres tests (le catalogue, la progression, le
// tirage, la séquence) ; les écrans sont bâtis par famille, un fichier chacune :
//   jeu_principal.cpp   démarrage, entrées (filtre des appuis, demande de retour, touches)
//   ecran_cadre.cpp     changement d'écran, marges, en-tête, colonnes, cartes, message bref
//   ecran_titre.cpp     l'écran titre et ses options, les thèmes
//   ecrans_choix.cpp    la liste des mondes, celle des niveaux, le carnet et sa fiche
//   niveau.cpp          jouer un niveau : ses étapes, les pages d'histoire, le résultat
//   ecran_enigme.cpp    l'écran d'énigme : consigne, indice, victoire, bandeau, étoile volante
//   regles.cpp          la règle d'une énigme, sa fiche par-dessus ou en écran, ce qui a été vu
//   deroulement.cpp     parcourir la séquence, tirer une énigme
//   entrainement.cpp    l'entraînement et la révision
//   seance.cpp          la séance du jour
//   ligne_commande.cpp  les raccourcis de la ligne de commande et le mode test
#pragma once
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/poignee.h"
#include "principal/catalogue.h"
#include "principal/progression.h"
#include "principal/sequence.h"
#include "principal/tirage.h"

class Boite;
class Bouton;
class Decor;
class Etiquette;
class Fx;
class ImageControle;
class JeuBase;
class Marges;
class Panneau;
class Son;
class Vuraz;

// Une règle montrée sur une fiche ; vide : pas de règle.
struct FicheRegle {
    std::string id;  // la fiche de règle d'où elle vient ; vide pour une règle écrite dans l'énigme
    std::string titre;
    std::string texte;
    std::vector<std::string> exemples;
    bool vide() const { return id.empty() && titre.empty() && texte.empty() && exemples.empty(); }
};

class JeuPrincipal : public Controle {
public:
    static constexpr std::array<std::string_view, 7> BRAVOS = {"Bravo !",     "Super !",   "Génial !", "Bien joué !",
                                                              "Excellent !", "Parfait !", "Youpi !"};
    static constexpr std::string_view SAUVEGARDE = Progression::SAUVEGARDE;
    static constexpr auto THEMES = Progression::THEMES;
    static constexpr int SEANCE_TAILLE = 6;
    // Après un changement d'écran, les appuis sont avalés pendant ce temps.
    static constexpr long long GARDE_APPUIS_MS = 350;
    // Un second retour dans ce délai quitte le niveau.
    static constexpr long long RETOUR_ARME_MS = 2500;

    // `arguments` : ceux de l'utilisateur (après « -- »). `racine_ressources` vide : celle du jeu.
    explicit JeuPrincipal(std::vector<std::string> arguments = {}, std::string racine_ressources = "");
    ~JeuPrincipal() override;

    // --- L'état, en valeurs
    Catalogue catalogue;
    Progression progression;
    Tirage tirage;
    Sequence sequence;

    // --- Le déroulement
    std::string mode = "titre";
    int niveau_i = 0;
    std::string famille_entrainement;
    int reussies = 0;
    int erreurs_enigme = 0;
    int erreurs_niveau = 0;
    std::set<std::string> tags_vus;

    // --- L'écran en cours (remis à zéro par chaque changement d'écran). Des poignées : ce qu'elles
    // désignent meurt avec l'écran.
    struct EcranCourant {
        PoigneeFaible<Controle> ecran;
        std::string decor = "bibliotheque";
        std::function<void()> retour;
        PoigneeFaible<JeuBase> jeu;
        PoigneeFaible<Etiquette> indice_lbl;
        PoigneeFaible<Vuraz> vuraz;
        PoigneeFaible<Bouton> bouton_regle;
        PoigneeFaible<Controle> overlay;
        std::vector<PoigneeFaible<ImageControle>> points_etoiles;
        std::vector<PoigneeFaible<Bouton>> boutons_themes;
    };
    EcranCourant courant;

    // --- Les services (enfants du contrôleur ou du calque des effets : ils vivent toute la partie)
    Decor* fond = nullptr;
    Fx* fx = nullptr;
    Son* son = nullptr;

    // --- Démarrage (jeu_principal.cpp)
    // Le démarrage, dans l'ordre ; une fois, quand le contrôleur entre dans l'arbre.
    void _demarrer();
    void _sauver();  // rien en mode test
    // Le filtre des appuis, la demande de retour et les touches que personne n'a prises.
    void _filtre_entrees(Evenement& e);
    void _demande_retour();
    void _touche_libre(const Evenement& e);

    // --- Cadre des écrans (ecran_cadre.cpp)
    Controle* _vider(const std::string& nouveau_decor = "", bool allege = false);
    std::pair<float, float> _retrait_securite() const;
    Marges* _marges(Controle* c, float g = 40, float h = 30, float d = 40, float b = 30);
    Couleur _couleur() const;
    Boite* _barre(const std::string& titre, const std::string& bouton, std::function<void()> action, int nb_points = 0,
                  int faits = 0);
    Boite* _colonne_centree(float sep = 26);
    Controle* _centrer(Controle* c);
    Boite* _ligne(Controle* parent, float sep = 20);
    std::unique_ptr<Panneau> _carte(const Couleur& couleur, float largeur);
    void _cliquable(Controle* c, std::function<void()> action);
    void _message_bref(const std::string& texte);

    // --- Écran titre (ecran_titre.cpp)
    void _titre();
    void _options_themes(Controle* parent);
    void _changer_theme(const std::string& theme);
    void _appliquer_theme();
    // La colonne centrée, dans un ajusteur (trop haute pour l'écran, elle est réduite pour tenir),
    // sa marge du bas au choix.
    Boite* _colonne_ajustee(float sep = 26, float bas = 30);

    // --- Mondes, niveaux, carnet (ecrans_choix.cpp)
    void _mondes();
    void _niveaux(int monde);
    int _nb_fiches_vues(const std::vector<const Bloc*>& fiches) const;
    void _carnet();
    void _fiche_carnet(const Bloc& fiche);

    // --- Niveau (niveau.cpp)
    void _jouer_niveau(int monde, int niveau);
    void _page(const std::string& texte);
    void _resultat();
    // (monde, niveau) suivant, ou (-1, -1).
    std::pair<int, int> _niveau_suivant() const;
    // Les étoiles qui s'allument une à une (aussi à la fin d'une séance).
    Tache _revelation_etoiles(std::vector<PoigneeFaible<ImageControle>> etoiles, int note, bool confettis);

    // --- Écran d'énigme (ecran_enigme.cpp)
    void _enigme(const Bloc& b);
    void _rate(const Bloc& b);
    void _ajuster_indice();
    void _gagne(const Bloc& b, JeuBase* jeu);
    void _bravo(const std::string& texte);
    void _apres_enigme();

    // --- Règles (regles.cpp)
    FicheRegle _regle_de(const Bloc& b) const;
    void _noter_regle(const FicheRegle& f);
    void _marquer_vue(const std::vector<std::string>& tags);
    void _ouvrir_regle(const Bloc& b);
    void _afficher_regle(const FicheRegle& f);
    // Ferme la fiche ouverte par-dessus l'énigme par sa propre action de fermeture ; rien sans fiche.
    void _fermer_regle();

    // --- Déroulement (deroulement.cpp)
    void _etape();
    bool _une_fois_par_image();
    void _suivant();
    std::pair<int, int> _nb_enigmes_seq() const { return sequence.nb_enigmes(); }
    std::string _titre_niveau() const;
    const Bloc* _tirer(const std::string& fam, const std::vector<std::string>& tags = {},
                       const std::vector<std::string>& types = {}, const std::set<std::string>& exclure = {});
    bool _ok_filtres(const Bloc& b) const;

    // --- Entraînement, révision, séance (entrainement.cpp, seance.cpp)
    void _revision();
    void _entrainement(const std::string& famille);
    void _entrainement_suivante();
    void _seance();
    void _fin_seance();
    // Les étoiles de la séquence jouée (3, 2 ou 1) selon erreurs_niveau et ses énigmes hors fiches.
    int _note_etoiles() const;

    // --- Ligne de commande (ligne_commande.cpp) : vrai quand elle a ouvert le premier écran.
    bool _lire_arguments();
    // (monde, niveau) comptés depuis 0 d'une valeur « M » ou « M.N » de --niveau= ; lus en saturant.
    static std::pair<int, int> _niveau_demande(std::string_view valeur);

    // Gardes
    long long _clics_bloques_jusqu_a = 0;
    long long _image_derniere_avancee = -1;
    long long _retour_arme_jusqu_a = 0;

protected:
    void _rattache() override;

private:
    std::vector<std::string> _arguments;
    std::string _racine_ressources;
    bool _demarre = false;
    PoigneeFaible<Controle> _fx_vivant;
};
