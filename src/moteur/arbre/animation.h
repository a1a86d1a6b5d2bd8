// Animation : des étapes enchaînées (ou en parallèle) qui font varier des valeurs avec le temps.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "moteur/dessin/couleur.h"
#include "moteur/arbre/courbe.h"
#include "moteur/arbre/geometrie.h"

class Animation;
class Controle;

// Interpolations des types animables.
inline float interpoler(float a, float b, double k) { return static_cast<float>(a + (b - a) * k); }
inline double interpoler(double a, double b, double k) { return a + (b - a) * k; }
inline Vec2 interpoler(Vec2 a, Vec2 b, double k) { return {interpoler(a.x, b.x, k), interpoler(a.y, b.y, k)}; }
inline Couleur interpoler(const Couleur& a, const Couleur& b, double k) {
    return {interpoler(a.r, b.r, k), interpoler(a.g, b.g, k), interpoler(a.b, b.b, k), interpoler(a.a, b.a, k)};
}

// Désigne une animation sans la garder en vie : vide quand elle est finie, arrêtée ou que son
// contrôle a disparu.
class PoigneeAnimation {
public:
    PoigneeAnimation() = default;
    explicit PoigneeAnimation(std::weak_ptr<Animation> a) : _a(std::move(a)) {}
    bool en_cours() const;
    // Laisse les valeurs où elles en sont.
    void arreter();

private:
    std::weak_ptr<Animation> _a;
};

// Par défaut chaque étape suit la précédente ; parallele() fait partir la suivante en même temps
// que la précédente. Une étape de valeur lit son départ au moment où elle commence (vers()) ou le
// reçoit (valeur()), et pose exactement la valeur d'arrivée à sa fin.
// Une animation appartient à son contrôle : arrêtée ou finie, elle est retirée avant que ses
// rappels de fin ne partent ; le contrôle libéré, elle ne rappelle plus rien.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    Animation(Controle* proprietaire, long long naissance);

    // --- Construction (chaînable)
    Animation& parallele();
    // Toutes les étapes suivantes partent ensemble.
    Animation& tout_en_parallele(bool oui = true);
    template <class T>
    Animation& valeur(std::function<void(const T&)> ecrire, T debut, T fin, double duree, Courbe c = LINEAIRE) {
        auto d = std::make_shared<T>(debut);
        return _ajouter(duree, c, nullptr,
                        [ecrire, d, fin](double k, bool bout) { ecrire(bout ? fin : interpoler(*d, fin, k)); });
    }
    template <class T>
    Animation& vers(std::function<T()> lire, std::function<void(const T&)> ecrire, T fin, double duree,
                    Courbe c = LINEAIRE) {
        auto d = std::make_shared<T>();
        return _ajouter(
            duree, c, [lire, d] { *d = lire(); },
            [ecrire, d, fin](double k, bool bout) { ecrire(bout ? fin : interpoler(*d, fin, k)); });
    }
    // Raccourcis sur le contrôle propriétaire, depuis la valeur qu'il a quand l'étape commence.
    Animation& echelle(Vec2 fin, double duree, Courbe c = LINEAIRE);
    Animation& echelle_x(float fin, double duree, Courbe c = LINEAIRE);
    Animation& opacite(float fin, double duree, Courbe c = LINEAIRE);
    Animation& decalage(Vec2 fin, double duree, Courbe c = LINEAIRE);
    Animation& decalage_x(float fin, double duree, Courbe c = LINEAIRE);
    Animation& position(Vec2 fin, double duree, Courbe c = LINEAIRE);
    Animation& rotation(float fin, double duree, Courbe c = LINEAIRE);
    // La dernière étape ajoutée mène la propriété `cle` (toute adresse qui la nomme) : quand elle
    // commence, toute autre animation du contrôle qui mène cette propriété la lâche. Les
    // raccourcis ci-dessus le font d'eux-mêmes ; echelle et echelle_x (de même decalage et
    // decalage_x) sont des propriétés distinctes.
    Animation& propriete(const void* cle);
    // Une attente.
    Animation& intervalle(double duree);
    // Un rappel, à son tour dans la suite.
    Animation& appeler(std::function<void()> f);
    // Quand tout est fini (pas quand elle est arrêtée).
    Animation& a_la_fin(std::function<void()> f);

    // --- Conduite
    void arreter();
    bool en_cours() const { return !_arretee && !_finie; }
    PoigneeAnimation poignee() { return PoigneeAnimation(weak_from_this()); }
    double duree_totale() const;
    Controle* proprietaire() const { return _proprio; }

private:
    struct Piste {
        double duree = 0;
        Courbe courbe;
        std::function<void()> demarrer;               // lit la valeur de départ
        std::function<void(double, bool)> appliquer;  // avancement, et « c'est la fin »
        std::function<void()> appel;                  // étape de rappel
        const void* cle = nullptr;                    // la propriété menée, si elle en a une
    };
    struct Groupe {
        std::vector<Piste> pistes;
        double duree = 0;
    };

    template <class T>
    Animation& _membre(T (Controle::*lire)() const, void (Controle::*ecrire)(T), T fin, double duree, Courbe c,
                       const void* cle);
    Animation& _ajouter(double duree, Courbe c, std::function<void()> demarrer,
                        std::function<void(double, bool)> appliquer, std::function<void()> appel = nullptr);
    // Avance d'au plus `reste` secondes ; s'arrête sur un rappel, rendu à l'appelant.
    std::function<void()> _avancer(double& reste);
    // L'image entière pour cette animation (appelée par le contrôle propriétaire).
    void _avancer_image(double dt);
    // Mène la propriété en ce moment (une étape commencée et pas finie).
    bool _mene(const void* cle) const;
    // Abandonne la propriété, maintenant et dans ses étapes à venir ; la valeur reste où elle est.
    void _lacher(const void* cle);

    Controle* _proprio;
    long long _naissance;  // mise à jour de sa naissance (-1 : hors mise à jour)
    std::vector<Groupe> _groupes;
    std::size_t _g = 0;  // groupe en cours
    double _t = 0;       // temps écoulé dans ce groupe
    bool _groupe_demarre = false;
    bool _departs_lus = false;
    std::size_t _appel_suivant = 0;
    bool _parallele_suivant = false;
    bool _tout_parallele = false;
    bool _arretee = false;
    bool _finie = false;
    std::function<void()> _a_la_fin;

    friend class Controle;
};
