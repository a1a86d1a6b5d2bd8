// JeuBase : ce que partagent tous les types d'énigmes (événements, bonnes et mauvaises réponses, aides).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contenu/banque.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/poignee.h"
#include "moteur/arbre/signal.h"

class Etiquette;
class RangeeFlux;
class Tuile;

// Une boîte verticale : ses enfants s'empilent dans l'ordre où le type les ajoute, à 36 l'un de
// l'autre, la pile centrée en hauteur. Chaque type lit son bloc dans lancer(), branche le `clic`
// de ses tuiles sur son _clic, appelle bonne() et erreur(), puis gagner().
class JeuBase : public BoiteVerticale {
public:
    static constexpr float ECART = 36;

    JeuBase();

    Bloc e;
    bool fini = false;
    int _bonnes = 0;

    // L'énigme est résolue (une fois) ; une mauvaise réponse (une fois chacune).
    Signal<> gagne;
    Signal<> rate;
    // Toutes ses tuiles sont apparues (une fois, peu après l'entrée à l'écran) : la consigne se dit.
    Signal<> apparue;

    // Ce que l'énigme montre à lire au-dessus de ses tuiles, hors réponses (la question d'un quiz,
    // la phrase d'un trou, les éléments d'une suite) : la voix le dit après la consigne. Une
    // étiquette vide : dit sans rien surligner.
    struct TexteLu {
        PoigneeFaible<Etiquette> etiquette;
        std::string balise;
    };
    const std::vector<TexteLu>& textes_lus() const { return _lus; }
    void lire_aussi(std::string balise, Etiquette* etiquette = nullptr);

    static std::string verifier(const Bloc&) { return ""; }
    // Celle de la table des types pour le type du bloc ; deux types en changent selon leur bloc.
    virtual std::string consigne_defaut() const { return consigne_du_type(false); }
    virtual void lancer() {}

    void demarrer(const Bloc& bloc);
    // La consigne de la table des types pour le type du bloc (`variante` : celle de l'autre façon
    // de jouer, quand le type en a une) ; "" pour un type hors de la table.
    std::string consigne_du_type(bool variante) const;
    std::string v(std::string_view cle, std::string_view defaut = "") const;
    std::vector<std::string> l(std::string_view cle) const;

    // Finie maintenant, `gagne` 0,7 s plus tard ; rien la seconde fois.
    void gagner();
    // Sans tuile : `rate` seulement. Une tuile déjà « faux » ne compte pas deux fois.
    void erreur(Tuile* t = nullptr, bool rester_faux = false);
    void bonne(Tuile* t);
    // Une copie mélangée, jamais dans l'ordre d'origine quand c'est possible.
    static std::vector<std::string> melange(const std::vector<std::string>& a);
    static std::unique_ptr<Tuile> tuile(const std::string& texte, int taille = 44, Vec2 taille_min = Vec2(110, 90));
    RangeeFlux* rangee(float sep = 26);
    // Une tuile par texte, dans cet ordre, ajoutée à `conteneur` ; le `clic` de chacune va à
    // `sur_clic` tant que l'énigme vit.
    std::vector<Tuile*> poser_tuiles(Controle* conteneur, const std::vector<std::string>& textes, int taille,
                                     Vec2 taille_min, const std::function<void(Tuile*)>& sur_clic);
    // Une grille de `colonnes` colonnes (écarts 18, gardée à sa largeur et centrée) quand le bloc
    // en donne un nombre plus grand que 0, sinon une rangée d'écarts `ecart_rangee`.
    Controle* grille_ou_rangee(float ecart_rangee);
    // Chaque tuile de `conteneur` qui n'est pas « ok » devient « inactif » : plus rien ne s'y presse.
    static void eteindre(const Controle* conteneur);
    Etiquette* grand_texte(const std::string& t, int taille = 48);
    // 46, 36 ou 30 selon la plus longue forme simple (en caractères).
    static int taille_pour(const std::vector<std::string>& textes);

    static constexpr double DELAI_GAGNE = 0.7;
    static constexpr double DELAI_REMISE = 0.6;
    // Le temps qu'une tuile met à grandir quand elle apparaît (Tuile::apparaitre).
    static constexpr double DUREE_APPARITION_TUILE = 0.22;

protected:
    // L'énigme entre à l'écran : ses tuiles apparaissent l'une après l'autre.
    void _rattache() override;

private:
    void _remettre(Tuile* t);
    bool _apparue = false;
    std::vector<TexteLu> _lus;
};
