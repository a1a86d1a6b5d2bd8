// Cadence : la synchro verticale prise en défaut, le rythme tenu par la boucle, la fenêtre cachée.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "moteur/systeme/application.h"
#include "moteur/systeme/cadence.h"

TEST(Cadence, LaBoucleSeRythmeQuandLaPresentationNAttendPas) {
    struct Cas {
        const char* quoi;
        double frequence;
        bool synchro;
        double duree;  // de chaque image
        int images;
        bool soi_meme;
    };
    const double p60 = 1.0 / 60;
    for (const Cas& c : {
             Cas{"sans synchro : d'emblée", 60, false, 0.001, 0, true},
             Cas{"synchro qui attend l'écran", 60, true, p60, 500, false},
             Cas{"synchro qui revient tout de suite", 60, true, 0.001, 21, true},
             Cas{"pas encore assez d'images courtes", 60, true, 0.001, 20, false},
             Cas{"images lentes : rien à juger", 60, true, 0.05, 500, false},
             Cas{"écran à 144 Hz qui attend", 144, true, 1.0 / 144, 500, false},
             Cas{"60 Hz d'images sur un écran à 144 Hz", 144, true, p60, 500, false},
             Cas{"fréquence inconnue : 60 Hz", 0, true, 1.0 / 144, 500, true},
         }) {
        Cadence k;
        k.definir(c.frequence, c.synchro);
        for (int i = 0; i < c.images; ++i) k.noter_image(c.duree);
        EXPECT_EQ(k.rythme_soi_meme(), c.soi_meme) << c.quoi;
    }
    // Des images courtes éparses (une sur deux) ne suffisent pas ; la fenêtre glisse.
    Cadence k;
    k.definir(60, true);
    for (int i = 0; i < 300; ++i) k.noter_image(i % 2 ? 0.001 : p60);
    EXPECT_FALSE(k.rythme_soi_meme());
    for (int i = 0; i < 21; ++i) k.noter_image(0.001);
    EXPECT_TRUE(k.rythme_soi_meme());
    // Ce qui reste de la période ; le même écran ne change rien, un autre repart de zéro.
    EXPECT_NEAR(k.attente(0.004), p60 - 0.004, 1e-12);
    EXPECT_EQ(k.attente(0.02), 0);
    k.definir(60, true);
    EXPECT_TRUE(k.rythme_soi_meme());
    k.definir(75, true);
    EXPECT_FALSE(k.rythme_soi_meme());
    EXPECT_EQ(k.attente(0.001), 0);
    EXPECT_NEAR(k.periode(), 1.0 / 75, 1e-12);
}

TEST(Cadence, AttendJusquAuBout) {
    for (double s : {0.0, 0.0004, 0.003, 0.012}) {
        const auto t0 = std::chrono::steady_clock::now();
        Cadence::attendre(s);
        EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), s);
    }
}

namespace {
SDL_Window* premiere_fenetre() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// Compte ses images et ses dessins ; cache la fenêtre à la 5e image, quitte à la 12e.
class Compteur : public Controle {
public:
    struct Comptes {
        int images = 0, dessins = 0, dessins_avant = -1;
    };
    explicit Compteur(Comptes& c) : _c(c) {}

protected:
    void _chaque_image(double) override {
        ++_c.images;
        if (_c.images == 5) {
            _c.dessins_avant = _c.dessins;
            SDL_HideWindow(premiere_fenetre());
        }
        if (_c.images == 12) Application::courante()->quitter(0);
    }
    void _dessiner(Rendu&) override { ++_c.dessins; }

private:
    Comptes& _c;
};
}  // namespace

TEST(Cadence, UneFenetreCacheeNeDessinePlusMaisAvance) {
    // Une vraie fenêtre, sur le pilote vidéo factice des tests.
    Compteur::Comptes c;
    Application app;
    auto racine = std::make_unique<Controle>();
    racine->creer<Compteur>(c)->definir_plein_parent(true);
    ASSERT_EQ(app.executer(std::move(racine)), 0);
    EXPECT_EQ(c.images, 12);
    ASSERT_GT(c.dessins_avant, 0);
    // L'image qui cache la fenêtre se dessine encore ; les sept suivantes, non.
    EXPECT_EQ(c.dessins, c.dessins_avant + 1);
}

namespace {
// Un aplat dont la couleur change à la 5e image ; la fenêtre est découverte à la 8e.
class Changeant : public Controle {
public:
    explicit Changeant(std::vector<int>& passages) : _passages(passages) {}

protected:
    void _chaque_image(double) override {
        ++_images;
        _passages.push_back(0);
        if (_images == 5) _couleur = Couleur::rgb(0x00ff00);
        if (_images == 8) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&e);
        }
        if (_images == 12) Application::courante()->quitter(0);
    }
    void _dessiner(Rendu& r) override {
        r.rectangle(Rect(Vec2(), taille()), _couleur);
        ++_passages.back();
    }

private:
    std::vector<int>& _passages;
    int _images = 0;
    Couleur _couleur = Couleur::rgb(0xff0000);
};
}  // namespace

TEST(Cadence, UneImagePareilleALaPrecedenteNEstNiRedessineeNiPresentee) {
    // Chaque image passe une fois pour son empreinte, une seconde fois seulement pour être présentée.
    std::vector<int> passages;
    Application app;
    auto racine = std::make_unique<Controle>();
    racine->creer<Changeant>(passages)->definir_plein_parent(true);
    ASSERT_EQ(app.executer(std::move(racine)), 0);
    // La 1re se présente ; la 5e a changé ; la découverte, vue au début de la 9e, la fait présenter.
    const std::vector<int> attendus = {2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1};
    EXPECT_EQ(passages, attendus);
}
