// Vuraz : le contrôle qui montre un des deux personnages, animé (clignement, souffle, parole, saut, tremblement).
#pragma once
#include <functional>
#include <string>

#include "moteur/arbre/controle.h"

class Vuraz : public Controle {
public:
    // Le thème visuel commun à toutes les mascottes : "", "halloween" ou "noel".
    static inline std::string theme_visuel;

    // `taille` : la largeur ; la hauteur suit les proportions du dessin de base du personnage.
    explicit Vuraz(float taille = 160, const std::string& qui = "vuraz");

    std::string perso;

    void content(double duree = 1.2);
    void sauter() { content(); }
    void oups(double duree = 0.8);
    void parler(double duree = 1.6);
    // Parle tant que `encore` rend vrai (la voix qui dit la page), puis se tait à l'image suivante.
    void parler_tant_que(std::function<bool()> encore);

    const std::string& etat() const { return _etat; }
    double horloge() const { return _t; }
    void definir_horloge(double t) { _t = t; }
    double fin_etat() const { return _fin_etat; }
    float saut() const { return _saut; }
    float secousse() const { return _secousse; }

    // Une image de temps (ce que fait la mise à jour de chaque image).
    void avancer(double dt);
    // Le sprite de l'image en cours.
    std::string image_courante() const;
    // Pixels d'écran par pixel d'art : la largeur divisée par celle du dessin, au moins 1.
    int agrandissement() const;
    // Où se dessinent le sprite et son ombre, dans le repère du contrôle.
    Rect rect_sprite() const;
    Rect rect_ombre() const;

protected:
    void _chaque_image(double dt) override { avancer(dt); }
    void _dessiner(Rendu& r) override;

private:
    void _entrer(const char* etat, double duree);

    double _t = 0;
    std::string _etat = "repos";
    double _fin_etat = 0;
    float _saut = 0;
    float _secousse = 0;
    std::function<bool()> _tant_que;
};
