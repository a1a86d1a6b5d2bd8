// Bouton : légende en texte brut, icône, un cadre par état, bascule et groupes exclusifs, focus.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"
#include "moteur/dessin/polices.h"
#include "moteur/arbre/signal.h"
#include "moteur/dessin/style_cadre.h"

enum class EtatBouton : std::uint8_t { Normal, Survol, Presse, Desactive };

class Bouton;

// Un groupe exclusif de boutons à bascule : au plus un est enfoncé, et un clic sur celui qui
// l'est déjà le laisse enfoncé. Le groupe ne possède pas ses boutons ; chacun s'en retire en mourant.
class GroupeBoutons {
public:
    const std::vector<Bouton*>& boutons() const { return _boutons; }
    // Le bouton enfoncé, ou nullptr.
    Bouton* enfonce() const;

private:
    friend class Bouton;
    std::vector<Bouton*> _boutons;
};

// Ce qu'un bouton reçoit à sa naissance ; une face vide garde la grasse.
struct OptionsBouton {
    int taille = 34;
    std::string face = {};
    int contour = 0;
    Couleur couleur_contour = {};
    bool bascule = false;
    bool enfonce = false;
    bool desactive = false;
    std::shared_ptr<GroupeBoutons> groupe = nullptr;  // fait de lui une bascule
    Placement place = {};
};

// L'action part au relâché sur le bouton après un appui sur lui (on peut se raviser en glissant
// dehors), ou à Entrée / Espace quand il a le focus. Les marges de contenu du cadre de l'état
// courant entourent l'icône et la légende, centrées : un cadre enfoncé fait descendre la légende.
class Bouton : public Controle {
public:
    using Options = OptionsBouton;

    explicit Bouton(std::string legende = "", int taille = 34);
    Bouton(std::string legende, OptionsBouton o);
    ~Bouton() override;

    // --- Légende et icône
    const std::string& legende() const { return _legende; }
    const std::string& face() const { return _face; }
    int taille_police() const { return _taille; }
    void definir_contour(int epaisseur, const Couleur& couleur);
    int contour() const { return _contour; }
    const Couleur& couleur_contour() const { return _couleur_contour; }
    // Icône à gauche de la légende ; taille nulle : celle de la texture.
    void definir_icone(std::shared_ptr<Texture> icone, float ecart = 10, Vec2 taille = {});

    // --- Un réglage par état
    void definir_style(EtatBouton e, StyleCadre s);
    const StyleCadre& style(EtatBouton e) const { return _styles[_i(e)]; }
    void definir_couleur_legende(EtatBouton e, const Couleur& c) {
        _couleurs[_i(e)] = c;
        _oublier_trame();
    }
    const Couleur& couleur_legende(EtatBouton e) const { return _couleurs[_i(e)]; }

    // --- Comportement
    bool desactive() const { return _desactive; }
    void definir_desactive(bool oui);
    bool bascule() const { return _bascule; }
    void definir_bascule(bool oui) { _bascule = oui; }
    // Enfoncé (bouton à bascule).
    bool enfonce() const { return _enfonce; }
    // Change l'état enfoncé sans lancer l'action (les autres du groupe se relèvent).
    void definir_enfonce(bool oui);
    void definir_groupe(std::shared_ptr<GroupeBoutons> g);
    const std::shared_ptr<GroupeBoutons>& groupe() const { return _groupe; }
    // Peut prendre le focus du clavier ; son cadre de focus se dessine par-dessus.
    void definir_focalisable(bool oui, StyleCadre cadre_focus = {});
    bool a_le_focus() const;

    // L'état dessiné : désactivé, enfoncé (bascule ou tenu sous le pointeur), survolé, normal.
    EtatBouton etat() const;
    // Lance l'action comme un clic (sans effet s'il est désactivé).
    void activer();

    // Émis à chaque activation, après le changement d'état d'une bascule.
    Signal<> appuye;

    // Un appui tenu si longtemps sur le bouton (sans en sortir) appelle `appui_long` ; s'il rend
    // vrai, il a pris l'appui : le relâché ne fait rien. Le jeu donne celui de tous ses boutons.
    static constexpr double DUREE_APPUI_LONG = 0.6;
    static void definir_appui_long(std::function<bool(Bouton&)> f);

protected:
    Vec2 _taille_min_contenu() const override;
    void _dessiner(Rendu& r) override;
    void _dessiner_dessus(Rendu& r) override;
    void _sur_evenement(Evenement& e) override;

private:
    static std::size_t _i(EtatBouton e) { return static_cast<std::size_t>(e); }
    Vec2 _taille_icone() const;
    void _quitter_groupe();
    float _largeur_legende() const;
    void _oublier_trame() { _trame_etat = -1; }

    std::string _legende;
    std::string _face = Polices::faces().grasse;
    int _taille = 34;
    int _contour = 0;
    Couleur _couleur_contour;
    std::shared_ptr<Texture> _icone;
    float _ecart_icone = 10;
    Vec2 _taille_icone_voulue;

    std::array<StyleCadre, 4> _styles;
    std::array<Couleur, 4> _couleurs;

    bool _desactive = false;
    bool _bascule = false;
    bool _enfonce = false;
    bool _tenu = false;  // appui en cours qui a commencé sur lui
    bool _pris_par_appui_long = false;
    int _minuterie_longue = 0;
    std::shared_ptr<GroupeBoutons> _groupe;
    StyleCadre _cadre_focus;

    // Mesure et texte tramé gardés d'une image à l'autre.
    mutable float _largeur_mesuree = -1;
    TexteTrame _trame;
    int _trame_etat = -1;
    float _trame_echelle = 0;
};
