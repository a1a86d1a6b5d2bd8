// Harnais : trouver des contrôles par type et nom, cliquer et survoler là où c'est dessiné, touches, horloge.
#include <gtest/gtest.h>

#include "moteur/arbre/boite.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/systeme/harnais.h"
#include "presentation/ui.h"

namespace {
// Les faces, l'encre et le trait du jeu, donnés au moteur comme au démarrage.
[[maybe_unused]] const bool MOTEUR_REGLE = (UI::regler_moteur(), true);

// Un petit écran : un titre, une rangée de trois boutons et un caché, un bouton d'aide au calque 5.
// Le filtre de l'application avale les appuis 350 ms après un changement d'écran, comme le jeu.
struct EcranBoutons {
    Harnais h;
    std::vector<std::string> actions;
    long long garde_jusqua = -1;

    EcranBoutons() {
        auto* v = h.racine().creer<BoiteVerticale>(
            {.ecart = 20, .alignement = Alignement::Centre, .place = {.plein_parent = true}});
        v->creer<Etiquette>("Choisis", {.taille = 40, .centre = true, .place = {.nom = "titre"}});
        auto* rangee = v->creer<BoiteHorizontale>({.ecart = 16, .place = {.nom = "rangée", .h = {Remplissage::Centre}}});
        for (const char* l : {"Oui", "Non", "Passer", "Caché"}) bouton(*rangee, l);
        h.trouver<Bouton>("Caché")->definir_visible(false);
        bouton(h.app().calque(5), "?")->definir_position(Vec2(1200, 20));
        h.app().filtre_entrees = [this](Evenement& e) {
            if (e.type == TypeEvenement::Appui && Application::temps_ms() < garde_jusqua) e.marquer_gere();
        };
        h.avancer();
    }
    Bouton* bouton(Controle& parent, const std::string& legende) {
        auto* b = parent.creer<Bouton>(legende, {.place = {.nom = legende}});
        b->appuye.connecter([this, legende] { actions.push_back(legende); });
        return b;
    }
    void changer_d_ecran() { garde_jusqua = Application::temps_ms() + 350; }
};

std::vector<std::string> noms(const std::vector<Bouton*>& v) {
    std::vector<std::string> n;
    for (const Bouton* b : v) n.push_back(b->nom());
    return n;
}
using Noms = std::vector<std::string>;
}  // namespace

TEST(Harnais, TrouverParTypeEtParNomDansTousLesArbres) {
    EcranBoutons e;
    Harnais& h = e.h;
    EXPECT_EQ(noms(h.tous<Bouton>()), (Noms{"Oui", "Non", "Passer", "Caché", "?"})) << "ordre de l'arbre, calques après";
    EXPECT_EQ(h.trouver<Bouton>()->nom(), "Oui");
    EXPECT_EQ(h.trouver<Bouton>("?")->parent(), &h.app().calque(5));
    EXPECT_NE(h.trouver<Etiquette>("titre"), nullptr);
    EXPECT_EQ(h.trouver<Etiquette>("Oui"), nullptr) << "le bon nom, pas le bon type";
    EXPECT_EQ(h.trouver<Bouton>("titre"), nullptr);
    EXPECT_EQ(h.trouver("rangée"), h.trouver<BoiteHorizontale>());
    EXPECT_EQ(h.tous<Bouton>("Non").size(), 1u);
    // Un contrôle libéré n'est plus trouvé, même avant d'être détruit.
    h.trouver<Bouton>("Passer")->liberer();
    EXPECT_EQ(h.trouver<Bouton>("Passer"), nullptr);
    EXPECT_EQ(noms(h.tous<Bouton>()), (Noms{"Oui", "Non", "Caché", "?"}));
}

TEST(Harnais, CliquerUnControlePasseParLaGardeEtNAtteintQueCeQuiEstDessus) {
    EcranBoutons e;
    Harnais& h = e.h;
    Bouton* oui = h.trouver<Bouton>("Oui");
    Bouton* non = h.trouver<Bouton>("Non");
    // Juste après un changement d'écran, l'appui arrive jusqu'au bouton mais la garde l'avale.
    e.changer_d_ecran();
    EXPECT_TRUE(h.cliquer(oui));
    EXPECT_TRUE(e.actions.empty());
    h.avancer_ms(350);
    EXPECT_TRUE(h.cliquer(oui));
    EXPECT_EQ(e.actions, Noms{"Oui"});
    // Caché, libéré ou hors du canevas : faux, et rien n'est envoyé.
    EXPECT_FALSE(h.cliquer(h.trouver<Bouton>("Caché")));
    EXPECT_FALSE(h.cliquer(nullptr));
    Bouton* dehors = e.bouton(h.racine(), "Dehors");
    dehors->definir_position(Vec2(1300, 300));
    h.avancer();
    EXPECT_FALSE(h.cliquer(dehors));
    // Un voile qui arrête le pointeur couvre la rangée : « Non » n'est pas atteint.
    auto* voile = h.racine().creer<RectangleCouleur>(
        {.couleur = Couleur(0, 0, 0, 0.5f), .place = {.plein_parent = true, .filtre = FiltreSouris::Arreter}});
    h.avancer();
    EXPECT_FALSE(h.cliquer(non));
    voile->definir_filtre_souris(FiltreSouris::Passer);
    EXPECT_TRUE(h.cliquer(non)) << "un voile qui laisse passer";
    voile->liberer();
    h.avancer();
    // Le bouton d'aide, réduit et déplacé au calque des effets, se touche là où il est dessiné.
    Bouton* aide = h.trouver<Bouton>("?");
    aide->definir_pivot(Vec2());
    aide->definir_echelle(Vec2(0.25f, 0.25f));
    aide->definir_position(Vec2(600, 650));
    h.avancer();
    EXPECT_TRUE(h.cliquer(aide));
    EXPECT_EQ(e.actions, (Noms{"Oui", "Non", "?"}));
    // Atteint n'est pas activé : un bouton désactivé prend l'appui sans rien faire.
    oui->definir_desactive(true);
    EXPECT_TRUE(h.cliquer(oui));
    EXPECT_EQ(e.actions.size(), 3u);
}

TEST(Harnais, SurvolerPresserUneToucheEtAvancerLHorloge) {
    EcranBoutons e;
    Harnais& h = e.h;
    Bouton* oui = h.trouver<Bouton>("Oui");
    Bouton* non = h.trouver<Bouton>("Non");
    EXPECT_TRUE(h.survoler(non));
    EXPECT_EQ(non->etat(), EtatBouton::Survol);
    EXPECT_TRUE(h.survoler(oui));
    EXPECT_EQ(non->etat(), EtatBouton::Normal);
    EXPECT_EQ(oui->etat(), EtatBouton::Survol);
    std::vector<Touche> libres;
    h.app().touche_libre = [&libres](const Evenement& ev) { libres.push_back(ev.touche); };
    h.touche(Touche::Echap);
    EXPECT_EQ(libres, std::vector<Touche>{Touche::Echap});
    // L'horloge virtuelle : un temps (le nombre d'images qui le couvre) ou un nombre d'images.
    const long long t0 = Application::temps_ms(), i0 = Application::image();
    h.avancer_ms(700);
    EXPECT_EQ(Application::temps_ms() - t0, 700);
    EXPECT_EQ(Application::image() - i0, 42);
    h.avancer(3);
    EXPECT_EQ(Application::image() - i0, 45);
}
