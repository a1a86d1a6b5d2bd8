// fenetre_essai : ouvre une vraie fenêtre avec quelques contrôles animés, pour l'essai de fumée.
// --images=N : se demande de quitter (SDL_QUIT) après N images ; --plein-ecran : bascule F11 en route.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "moteur/arbre/animation.h"
#include "moteur/systeme/application.h"
#include "moteur/arbre/boite.h"

namespace {
class Carre : public Controle {
public:
    explicit Carre(Couleur c) : _c(c) {
        definir_taille_min(Vec2(120, 120));
        // The scale animation started in main works around the pivot, so a centred one makes the
        // square swell evenly in place.
        definir_pivot_centre();
        definir_filtre_souris(FiltreSouris::Arreter);
        definir_curseur(Curseur::Main);
    }

protected:
    void _dessiner(Rendu& r) override {
        // Drawing uses the control's own coordinates: the rectangle starts at the origin, wherever
        // the row has placed the square.
        r.rectangle(Rect(Vec2(), taille()), _c);
        r.disque(taille() / 2, 30, Couleur::rgb(0xfffdf7));
    }

private:
    Couleur _c;
};

// The key goes through the SDL queue like a real press. SDL copies the event when it is pushed, so
// a local variable is enough.
void pousser_touche(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
}
}  // namespace

int main(int argc, char** argv) {
    // A negative value means no limit, and the window then stays open until it is closed some
    // other way.
    long long images_max = -1;
    bool plein_ecran = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Finding the prefix at position 0 means the argument begins with it; the 9 further down
        // is the length of "--images=".
        if (a.rfind("--images=", 0) == 0)
            images_max = std::atoll(a.c_str() + 9);
        else if (a == "--plein-ecran")
            plein_ecran = true;
        else {
            std::fprintf(stderr, "Option inconnue : %s\n", a.c_str());
            return 2;
        }
    }
    Application app;
    app.couleur_fond = Couleur::rgb(0xe9e6f5);
    auto racine = std::make_unique<Controle>();
    auto* rangee = racine->creer<BoiteHorizontale>(24);
    rangee->definir_plein_parent(true);
    rangee->definir_alignement(Alignement::Centre);
    for (std::uint32_t c : {0x2a9d8fu, 0xe07a5fu, 0x8e6bbfu}) {
        auto* carre = rangee->creer<Carre>(Couleur::rgb(c));
        carre->definir_dim_v(Remplissage::Centre);
        carre->animer().echelle(Vec2(1.2f, 1.2f), 0.4, RETOUR_SORTIE).echelle(Vec2(1, 1), 0.4);
    }
    racine->definir_chaque_image([&app, images_max, plein_ecran](double) {
        const long long n = Application::image();
        // With --images=90, F11 is sent at images 30 and 60, so the mode is toggled twice before
        // the end at 90. Without a positive image count, --plein-ecran sends nothing.
        if (plein_ecran && images_max > 0 && (n == images_max / 3 || n == 2 * images_max / 3)) pousser_touche(SDLK_F11);
        // The request to quit is posted as an event instead of ending the program here, so closing
        // goes through the normal event loop and executer returns its status.
        if (images_max >= 0 && n == images_max) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    });
    const int statut = app.executer(std::move(racine));
    std::printf("images : %lld, canevas : %.0f x %.0f, échelle : %.3f, statut : %d\n", Application::image(),
                app.taille_canevas().x, app.taille_canevas().y, app.echelle_pixels(), statut);
    return statut;
}
