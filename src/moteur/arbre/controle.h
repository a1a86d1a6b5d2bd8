// Controle : le nœud de l'arbre d'interface (rectangle, mise en page, dessin, entrées, animations).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "moteur/systeme/evenement.h"
#include "moteur/arbre/geometrie.h"
#include "moteur/arbre/minuterie.h"
#include "moteur/arbre/poignee.h"
#include "moteur/arbre/signal.h"
#include "moteur/arbre/tache.h"

class Animation;
class PoigneeAnimation;
class Rendu;

// Sur un axe : remplir la place donnée, ou garder sa taille minimale au début, au centre, à la fin.
enum class Remplissage : std::uint8_t { Remplir, Debut, Centre, Fin };

struct Dimension {
    Remplissage mode = Remplissage::Remplir;
    bool etendre = false;  // prend une part de la place libre de la boîte (selon `ratio`)
    float ratio = 1;
    bool operator==(const Dimension&) const = default;
};

// Qui prend le pointeur : Arreter le reçoit et le garde, Passer le reçoit puis le laisse aux
// contrôles dessous, Ignorer ne le voit pas (ses enfants le peuvent encore).
enum class FiltreSouris : std::uint8_t { Arreter, Passer, Ignorer };

enum class Curseur : std::uint8_t { Fleche, Main };

// Invariants :
//  - un contrôle a au plus un parent, qui le possède ; les enfants sont dans l'ordre du dessin
//    (le dernier est dessiné au-dessus et touché en premier) ;
//  - la taille vaut toujours au moins la taille minimale combinée après une mise en page ;
//  - un contrôle « sale » a tous ses ancêtres sales : demander_mise_en_page() remonte jusqu'au
//    premier déjà sale, et la mise en page nettoie de haut en bas ;
//  - échelle, pivot, rotation, décalage et opacité servent au dessin et au toucher, jamais à la
//    mise en page ;
//  - liberer() ne détruit pas tout de suite : le contrôle disparaît (ni dessin, ni entrées, ni
//    mises à jour, ni minuteries, poignées vides) et n'est détruit qu'à la fin de la mise à jour
//    de l'image, ce qui permet à un rappel de libérer son propre contrôle ; libéré sans parent, il
//    reste à qui le tient et part au premier balayage après avoir été rattaché ;
//  - animations, minuteries et tâches appartiennent au contrôle : elles meurent avec lui sans
//    rappeler ni reprendre ;
//  - une seule animation mène une propriété à la fois : quand une étape sur l'échelle (par
//    exemple) commence, l'animation qui menait déjà l'échelle de ce contrôle la lâche où elle en
//    est, pour de bon ; ses autres étapes continuent.
class Controle {
public:
    Controle();
    virtual ~Controle();
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;

    // --- Nom (pour retrouver un contrôle dans les tests et les aperçus)
    const std::string& nom() const { return _nom; }
    void definir_nom(std::string n) { _nom = std::move(n); }
    // Le premier descendant (ou soi) de ce nom, en profondeur d'abord ; nullptr sinon.
    Controle* trouver(const std::string& n);

    // --- Arbre
    Controle* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Controle>>& enfants() const { return _enfants; }
    std::size_t nb_enfants() const { return _enfants.size(); }
    Controle* enfant(std::size_t i) const { return i < _enfants.size() ? _enfants[i].get() : nullptr; }
    // Ajoute au-dessus des autres ; rend le contrôle ajouté, typé.
    template <class T>
    T* ajouter(std::unique_ptr<T> c) {
        T* brut = c.get();
        _inserer(std::move(c), _enfants.size());
        return brut;
    }
    template <class T, class... A>
    T* creer(A&&... args) {
        return ajouter(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Les options d'un contrôle entre accolades, que la déduction des paramètres ne sait pas
    // recevoir : creer<Etiquette>(texte, {.taille = 28, .centre = true}).
    template <class T>
    T* creer(typename T::Options o) {
        return ajouter(std::make_unique<T>(std::move(o)));
    }
    template <class T, class A>
    T* creer(A&& a, typename T::Options o) {
        return ajouter(std::make_unique<T>(std::forward<A>(a), std::move(o)));
    }
    template <class T>
    T* inserer(std::unique_ptr<T> c, std::size_t indice) {
        T* brut = c.get();
        _inserer(std::move(c), indice);
        return brut;
    }
    // Rend l'enfant à l'appelant (nullptr s'il n'est pas enfant d'ici).
    std::unique_ptr<Controle> retirer(Controle* c);
    // Demande la destruction à la fin de la mise à jour (voir les invariants).
    void liberer();
    bool en_liberation() const { return _libere; }
    // Indice dans le parent (-1 sans parent).
    int indice() const;
    void deplacer_enfant(Controle* c, std::size_t indice);
    // Dessiné au-dessus de ses frères, et touché avant eux.
    void mettre_devant();
    // Rattaché à l'arbre d'une application (racine ou calque).
    bool dans_arbre() const { return _dans_arbre; }

    // --- Rectangle (repère du parent)
    Vec2 position() const { return _position; }
    Vec2 taille() const { return _taille; }
    Rect rect() const { return Rect(_position, _taille); }
    void definir_position(Vec2 p);
    void definir_taille(Vec2 t);  // jamais sous la taille minimale combinée
    void definir_rect(const Rect& r);
    // Sans conteneur pour le placer, couvrir tout le parent.
    void definir_plein_parent(bool oui);
    bool plein_parent() const { return _plein_parent; }

    // --- Tailles minimales
    Vec2 taille_min() const { return _taille_min; }
    void definir_taille_min(Vec2 t);
    // La largeur minimale : la plus grande de la propre et de celle du contenu ; la hauteur
    // minimale : la plus grande de la propre et de celle du contenu à cette largeur.
    Vec2 taille_min_combinee() const;
    // La hauteur minimale une fois placé à cette largeur (texte qui passe à la ligne…).
    float hauteur_pour_largeur(float largeur) const;

    // --- Comportement dans un conteneur
    const Dimension& dim_h() const { return _dim_h; }
    const Dimension& dim_v() const { return _dim_v; }
    void definir_dim_h(Remplissage m, bool etendre = false, float ratio = 1);
    void definir_dim_v(Remplissage m, bool etendre = false, float ratio = 1);

    // --- Mise en page
    // À appeler quand la taille minimale ou la disposition des enfants change.
    void demander_mise_en_page();
    bool mise_en_page_due() const { return _sale; }
    // Met en page ce sous-arbre s'il est sale (l'application le fait une fois par image). Un
    // contrôle ne change pas sa taille minimale dans _redimensionne() sans le redemander : il
    // coûte alors un tour de plus.
    void mettre_en_page();

    // --- Dessin
    bool visible() const { return _visible; }
    void definir_visible(bool v);
    // Visible, lui et tous ses ancêtres, et pas en cours de libération.
    bool visible_dans_arbre() const;
    float opacite() const { return _opacite; }
    void definir_opacite(float a) { _opacite = a; }
    Vec2 echelle() const { return _echelle; }
    void definir_echelle(Vec2 e) { _echelle = e; }
    Vec2 pivot() const { return _pivot; }
    void definir_pivot(Vec2 p) {
        _pivot = p;
        _pivot_centre = false;
    }
    // Garde le pivot au centre, même quand la taille change.
    void definir_pivot_centre(bool oui = true);
    // Son échelle est durable (un ajusteur la pose, pas une animation) : les textes dessous se
    // trament à cette échelle, nets et sans agrandissement à la copie.
    void definir_trame_a_l_echelle(bool oui) { _trame_a_l_echelle = oui; }
    float rotation() const { return _rotation; }
    void definir_rotation(float radians) { _rotation = radians; }
    // Décalage de dessin (secousses, glissements) : ne touche pas à la mise en page.
    Vec2 decalage() const { return _decalage; }
    void definir_decalage(Vec2 d) { _decalage = d; }
    // Du repère local vers celui du parent.
    Transformation transformation_locale() const;
    // Du repère local vers le canevas.
    Transformation transformation_globale() const;
    // Le rectangle dessiné, dans le canevas (englobant si la rotation s'en mêle).
    Rect rect_global() const;

    // --- Entrées
    FiltreSouris filtre_souris() const { return _filtre; }
    void definir_filtre_souris(FiltreSouris f) { _filtre = f; }
    Curseur curseur() const { return _curseur; }
    void definir_curseur(Curseur c) { _curseur = c; }
    bool survole() const { return _survole; }
    // Peut recevoir le focus du clavier (clic dessus, Tab).
    bool prend_focus() const { return _prend_focus; }
    void definir_prend_focus(bool oui) { _prend_focus = oui; }
    bool a_le_focus() const;
    void prendre_focus();
    // Vrai quand le point (repère local) touche ce contrôle ; le rectangle par défaut.
    virtual bool touche(Vec2 local) const;
    // Chaque événement livré à ce contrôle, après _sur_evenement().
    Signal<Evenement&> evenements;

    // --- Temps
    // Une animation neuve, qui appartient à ce contrôle.
    Animation& animer();
    // Arrête toutes ses animations (les valeurs restent où elles sont).
    void arreter_animations();
    std::size_t nb_animations() const { return _animations.size(); }
    // Lance `action` dans `secondes` (au plus tôt à l'image suivante) ; rend un numéro d'annulation.
    int apres(double secondes, std::function<void()> action);
    // Lance `action` à l'image suivante (après la mise en page de celle-ci).
    int a_l_image_suivante(std::function<void()> action);
    void annuler(int numero_minuterie);
    std::size_t nb_minuteries() const { return _minuteries.size(); }
    // Prend la tâche et la démarre tout de suite, jusqu'à sa première attente.
    void lancer(Tache t);
    std::size_t nb_taches() const { return _taches.size(); }
    // Appelée à chaque image avec le dt, en plus de _chaque_image().
    void definir_chaque_image(std::function<void(double)> f) { _chaque_image_rappel = std::move(f); }

    Jeton& jeton() { return _jeton; }
    const Jeton& jeton() const { return _jeton; }
    PoigneeFaible<Controle> poignee() { return PoigneeFaible<Controle>(this); }

    // --- Pour l'application (boucle principale)
    // Minuteries, animations et _chaque_image() de tout le sous-arbre, dans l'ordre de l'arbre.
    void avancer_arbre(double dt);
    // Détruit les contrôles libérés depuis le dernier balayage, où qu'ils soient (dans un arbre ou
    // sous un parent détaché) ; un libéré sans parent appartient à qui le tient et meurt avec lui.
    static void balayer_liberes();
    // Contrôles libérés qui attendent le balayage.
    static std::size_t nb_liberes_en_attente();
    // Contrôles vivants (pour vérifier qu'une longue partie ne laisse rien traîner).
    static long long nb_vivants();
    // Horloge commune à toutes les applications, qui ne revient jamais en arrière. Une minuterie
    // ou une animation née pendant la mise à jour d'une image ne compte le temps qu'à partir de
    // la suivante (le dt de celle-ci s'est écoulé avant sa naissance) ; née pendant les
    // événements, elle compte l'image en cours. Une attente d'image part à la première mise à
    // jour qui suit une image terminée (mise en page et dessin faits) après sa naissance.
    static long long mise_a_jour_courante();
    static void commencer_mise_a_jour();
    static void terminer_image_globale();
    // Dessine le sous-arbre avec la transformation courante du rendu.
    void dessiner_arbre(Rendu& r);
    // Les contrôles sous le point (repère du parent), du plus haut au plus bas.
    void collecter_sous(Vec2 point_parent, std::vector<Controle*>& sortie);
    void livrer(Evenement& e);
    void marquer_survol(bool oui) { _survole = oui; }
    void rattacher(bool oui);

    // Nombre de contrôles disposés depuis le début (une image où rien ne change n'en dispose aucun).
    static long long compteur_mises_en_page();

protected:
    // --- Points d'extension
    // Chaque image, avec la durée de l'image en secondes.
    virtual void _chaque_image(double dt) {}
    // Dessin propre, sous les enfants, dans le repère local.
    virtual void _dessiner(Rendu& r) {}
    // Dessin par-dessus les enfants (cadre de focus…).
    virtual void _dessiner_dessus(Rendu& r) {}
    // Un événement livré à ce contrôle ; marquer_gere() l'arrête.
    virtual void _sur_evenement(Evenement& e) {}
    // La taille minimale du contenu (les enfants pour un conteneur) ; rien par défaut.
    virtual Vec2 _taille_min_contenu() const;
    // La hauteur du contenu à une largeur donnée ; par défaut celle de _taille_min_contenu().
    virtual float _hauteur_pour_largeur(float largeur) const;
    // Place les enfants dans le rectangle courant. Par défaut : chacun garde sa place et sa taille
    // (au moins minimale), ou couvre tout si plein_parent().
    virtual void _disposer();
    // La taille vient de changer.
    virtual void _redimensionne() {}
    // Le sous-arbre vient d'être rattaché à l'application.
    virtual void _rattache() {}

    // Pour les conteneurs : place un enfant dans une case selon ses Dimension.
    void placer_dans(Controle* c, const Rect& cas) const;
    // Pose le rectangle d'un enfant tel quel (arrondi au pixel).
    static void poser(Controle* c, const Rect& r);
    // Les enfants qui comptent pour la mise en page (visibles, pas en cours de libération).
    std::vector<Controle*> enfants_disposables() const;
    // La plus grande taille minimale combinée de ces enfants, comme s'ils étaient superposés.
    Vec2 min_enfants_superposes() const;

private:
    void _inserer(std::unique_ptr<Controle> c, std::size_t indice);
    void _eteindre_arbre();
    void _avancer_temps(double dt);
    // Lance ces minuteries (retirées avant leur rappel) ; faux si le contrôle a disparu entre-temps.
    bool _partir(const std::vector<int>& numeros, const std::weak_ptr<char>& temoin);
    void _disposer_si_besoin(bool taille_changee);
    void _poser_rect(const Rect& r);
    void _retirer_animation(const Animation* a);
    // Une étape de `nouvelle` commence sur la propriété `cle` : les autres la lâchent.
    void _prendre_propriete(const void* cle, const Animation* nouvelle);
    // Enregistre l'attente d'une tâche (elle appartient à ce contrôle).
    void _attendre(const Attente& a, std::weak_ptr<Tache::Etat> etat);
    void _retirer_tache(const Tache::Etat* e);
    void _annuler_taches();

    std::string _nom;
    Controle* _parent = nullptr;
    std::vector<std::unique_ptr<Controle>> _enfants;
    Jeton _jeton;
    Jeton _existence;  // ne s'éteint qu'à la destruction (le jeton, lui, dès la libération)
    bool _libere = false;
    bool _dans_arbre = false;

    Vec2 _position, _taille, _taille_min;
    bool _plein_parent = false;
    Dimension _dim_h, _dim_v;

    bool _sale = true;
    mutable bool _min_valide = false;
    mutable Vec2 _min_cache;
    mutable bool _hpl_valide = false;
    mutable float _hpl_largeur = 0, _hpl_cache = 0;

    bool _visible = true;
    float _opacite = 1;
    Vec2 _echelle{1, 1};
    Vec2 _pivot;
    bool _pivot_centre = false;
    bool _trame_a_l_echelle = false;
    float _rotation = 0;
    Vec2 _decalage;

    FiltreSouris _filtre = FiltreSouris::Ignorer;
    Curseur _curseur = Curseur::Fleche;
    bool _survole = false;
    bool _prend_focus = false;

    std::vector<std::shared_ptr<Animation>> _animations;
    std::vector<Minuterie> _minuteries;
    int _derniere_minuterie = 0;
    std::vector<std::shared_ptr<Tache::Etat>> _taches;
    std::function<void(double)> _chaque_image_rappel;

    friend class Animation;
    friend struct Attente;
    friend class Tache;
};
