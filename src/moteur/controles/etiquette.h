// Etiquette : le contrôle qui montre du texte stylé (centré ou non, retour à la ligne ou non).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <optional>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/placement.h"
#include "moteur/dessin/disposition_texte.h"
#include "moteur/dessin/style_cadre.h"
#include "moteur/dessin/texte_style.h"

// Ce qu'une étiquette reçoit à sa naissance ; les faces vides gardent celles du texte par défaut.
struct OptionsEtiquette {
    int taille = 36;
    bool centre = false;
    bool retour_auto = false;
    std::optional<Couleur> couleur = std::nullopt;  // l'encre sans cela
    std::string face = {};
    std::string face_grasse = {};
    StyleCadre fond = {};
    Placement place = {};
};

// Sa hauteur suit son contenu à la largeur reçue. Sans retour à la ligne, sa largeur minimale est
// celle du texte ; avec, elle n'en a pas (elle prend la largeur que son conteneur lui donne). Les
// segments de la couleur de l'encre (exactement) sont montrés dans la couleur de l'étiquette ;
// les autres gardent la leur. Aucun balisage : chaque caractère est montré tel quel.
class Etiquette : public Controle {
public:
    using Options = OptionsEtiquette;

    // L'encre : la couleur des étiquettes neuves et des segments qui prennent celle de leur
    // étiquette. Le jeu donne la sienne au démarrage, avant de construire un écran (noir sinon).
    static const Couleur& encre();
    static void definir_encre(const Couleur& c);

    Etiquette();
    explicit Etiquette(TexteStyle texte, int taille = 36);
    explicit Etiquette(OptionsEtiquette o);
    Etiquette(TexteStyle texte, OptionsEtiquette o);
    // Un seul segment, à l'encre.
    Etiquette(const std::string& texte, OptionsEtiquette o);

    // --- Contenu
    const TexteStyle& texte() const { return _texte; }
    void definir_texte(TexteStyle texte);
    // Un seul segment, à l'encre.
    void definir_texte_simple(const std::string& texte);
    // Le texte sans styles (les segments bout à bout).
    std::string texte_brut() const;

    // --- Style
    int taille_police() const { return _p.taille; }
    void definir_taille_police(int taille);
    const std::string& face() const { return _p.face; }
    const std::string& face_grasse() const { return _p.face_grasse; }
    void definir_faces(std::string reguliere, std::string grasse);
    bool centre() const { return _p.centre; }
    void definir_centre(bool oui);
    bool retour_auto() const { return _p.retour_auto; }
    void definir_retour_auto(bool oui);
    const Couleur& couleur() const { return _couleur; }
    void definir_couleur(const Couleur& c);
    // Un fond encadré ; ses marges de contenu entourent le texte.
    const StyleCadre& fond() const { return _fond; }
    void definir_fond(StyleCadre s);

    // La couleur dans laquelle un segment est montré.
    Couleur couleur_montree(const Segment& s) const;
    // La disposition à la largeur actuelle (repère du texte, sans les marges du fond).
    const TexteDispose& disposition() const;

    // --- Places dans le texte : en points de code du texte brut, dans le repère du contrôle
    // Le point de code sous `p` (sur sa ligne, du bord du texte au suivant), ou -1.
    int point_sous(Vec2 p) const;
    // Le mot sous `p` : la suite sans blancs qui contient ce point de code, [debut, fin) ; {-1, -1}.
    std::pair<int, int> mot_sous(Vec2 p) const;
    // Les rectangles des points de code [debut, fin) tels qu'ils sont disposés, un par ligne touchée.
    std::vector<Rect> rectangles(int debut, int fin) const;
    // Un fond derrière [debut, fin), sous le texte ; debut >= fin : aucun.
    void definir_surlignage(int debut, int fin, const Couleur& c);
    std::pair<int, int> surlignage() const { return {_surligne_debut, _surligne_fin}; }

protected:
    Vec2 _taille_min_contenu() const override;
    float _hauteur_pour_largeur(float largeur) const override;
    void _dessiner(Rendu& r) override;

private:
    const TexteDispose& _disposer_a(float largeur_texte) const;
    // Le premier point de code de chaque morceau de la disposition, dans l'ordre des morceaux.
    const std::vector<int>& _debuts_morceaux() const;
    // L'abscisse, dans le morceau, du bord gauche de son `k`-ième point de code.
    static float _x_dans(const MorceauTexte& m, int k);
    void _changer();
    float _marges_h() const { return _fond.contenu.gauche + _fond.contenu.droite; }
    float _marges_v() const { return _fond.contenu.haut + _fond.contenu.bas; }

    TexteStyle _texte;
    ParametresTexte _p;
    Couleur _couleur = encre();
    StyleCadre _fond;

    // Dispositions en cache : à largeur illimitée (taille minimale), et à la dernière largeur.
    mutable bool _libre_valide = false;
    mutable TexteDispose _libre;
    mutable bool _dispo_valide = false;
    mutable float _dispo_largeur = -1;
    mutable TexteDispose _dispo;

    // Les textes tramés des morceaux de la dernière disposition dessinée : une image stable ne
    // cherche même pas dans le cache des polices.
    mutable long long _version_dispo = 0;
    std::vector<TexteTrame> _trames;
    mutable std::vector<int> _debuts;
    mutable long long _debuts_version = -1;
    int _surligne_debut = 0, _surligne_fin = 0;
    Couleur _couleur_surlignage;
    long long _trames_version = -1;
    float _trames_echelle = 0;
};
