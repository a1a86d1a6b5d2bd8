// Une longue partie, sur l'horloge virtuelle, en trois morceaux qui tournent côte à côte : tous les
// niveaux ; 300 énigmes d'entraînement et de révision ; cinq séances du jour, avec des fautes de temps
// en temps. À la fin de chacun, le fichier garde ce qui a été joué, et il ne reste pas plus de
// contrôles, d'attentes ni de textures qu'au titre après son premier tour ; chaque cache reste dans
// sa borne.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "aide_joueur_jeu.h"
#include "moteur/dessin/polices.h"
#include "moteur/dessin/texture.h"
#include "moteur/systeme/hasard.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"

namespace {
// Ce qui vit dans les arbres de l'application, et les textures hors des caches de toute la partie.
struct Bilan {
    long long controles = 0, attentes = 0, taches = 0, animations = 0, textures = 0;

    static Bilan mesurer(Harnais& h) {
        Bilan b;
        b.controles = Controle::nb_vivants();
        for (Controle* arbre : h.app().arbres())
            parcourir_arbre(*arbre, [&](Controle& c) {
                b.attentes += static_cast<long long>(c.nb_minuteries());
                b.taches += static_cast<long long>(c.nb_taches());
                b.animations += static_cast<long long>(c.nb_animations());
                return true;
            });
        b.textures = Texture::nb_vivantes() - static_cast<long long>(Polices::nb_trames() + Pixel::nb_en_cache() +
                                                                     Sprites::nb_textures());
        return b;
    }
};

std::ostream& operator<<(std::ostream& o, const Bilan& b) {
    return o << b.controles << " contrôles, " << b.attentes << " attentes, " << b.taches << " tâches, " << b.animations
             << " animations, " << b.textures << " textures";
}

// Au titre, le temps que les animations d'arrivée finissent.
Bilan au_titre(JeuEssai& e) {
    e.jeu->titre();
    e.attendre(3.0);
    Bilan b = Bilan::mesurer(e.h);
    // Le bouton de révision ne se montre que s'il y a des énigmes à revoir : on ne le compte pas.
    for (Controle* c : e.h.tous<Controle>())
        if (c->nom().starts_with("bouton Révision")) --b.controles;
    return b;
}

// Le joueur qui glisse une faute toutes les cinq énigmes.
JoueurJeu joueur_fautif(JeuEssai& e) {
    JoueurJeu joueur{e};
    joueur.fautes = [](int n) { return n % 5 == 3 ? 1 : 0; };
    return joueur;
}

nlohmann::json fichier(JeuEssai& e) { return nlohmann::json::parse(e.donnees.lire("progression.cfg")); }

// Rien ne traîne : autant qu'au titre après le premier tour.
void rien_ne_traine(JeuEssai& e, const JoueurJeu& joueur, const Bilan& reference) {
    const Bilan fin = au_titre(e);
    EXPECT_EQ(fin.controles, reference.controles) << "référence : " << reference << " ; fin : " << fin;
    EXPECT_EQ(fin.attentes, reference.attentes);
    EXPECT_EQ(fin.taches, reference.taches);
    EXPECT_EQ(fin.animations, reference.animations);
    EXPECT_EQ(fin.textures, reference.textures);
    EXPECT_LE(Polices::nb_trames(), Polices::TRAMES_MAX);
    std::printf("Énigmes jouées : %d ; fautes : %d ; au titre : %s\n", joueur.enigmes_jouees, joueur.rates,
                (std::ostringstream() << fin).str().c_str());
}
}  // namespace

TEST(LonguePartie, TousLesNiveauxRienNeTraineEtToutEstSauve) {
    Hasard::graine(21);
    JeuEssai e({.sauvegarde = true});
    JoueurJeu joueur = joueur_fautif(e);
    Bilan reference;
    ASSERT_TRUE(joueur.jouer_niveaux([&] { reference = au_titre(e); })) << joueur.probleme;
    EXPECT_EQ(fichier(e)["partie"]["etoiles"].size(), 28u);
    EXPECT_EQ(fichier(e)["partie"]["a_revoir"].size(), e.jeu->progression.a_revoir.size());
    rien_ne_traine(e, joueur, reference);
}

TEST(LonguePartie, EntrainementEtRevisionRienNeTraineEtToutEstSauve) {
    Hasard::graine(21);
    JeuEssai e({.sauvegarde = true});
    JoueurJeu joueur = joueur_fautif(e);
    Bilan reference;
    ASSERT_TRUE(joueur.entrainer(300, [&] { reference = au_titre(e); })) << joueur.probleme;
    EXPECT_GT(joueur.revisions, 0);
    EXPECT_EQ(fichier(e)["partie"]["a_revoir"].size(), e.jeu->progression.a_revoir.size());
    rien_ne_traine(e, joueur, reference);
}

TEST(LonguePartie, SeancesDuJourRienNeTraineEtToutEstSauve) {
    Hasard::graine(21);
    JeuEssai e({.sauvegarde = true});
    JoueurJeu joueur = joueur_fautif(e);
    const int seances = e.jeu->progression.seances;
    Bilan reference;
    ASSERT_TRUE(joueur.jouer_seances(5, [&] { reference = au_titre(e); })) << joueur.probleme;
    EXPECT_EQ(e.jeu->progression.seances, seances + 5);
    EXPECT_EQ(fichier(e)["partie"]["seances"], seances + 5);
    EXPECT_EQ(fichier(e)["partie"]["a_revoir"].size(), e.jeu->progression.a_revoir.size());
    rien_ne_traine(e, joueur, reference);
}
