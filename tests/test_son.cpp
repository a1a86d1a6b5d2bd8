// Le gestionnaire Son sur une horloge virtuelle, avec un mixeur rendu dans un tampon et les vrais fichiers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aide_dossier.h"
#include "aide_garde.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/harnais.h"
#include "son/son.h"

namespace fs = std::filesystem;

namespace {
class SonTest : public ::testing::Test {
protected:
    void SetUp() override { son.horloge = [this] { return ms; }; }

    void demarrer() {
        son.demarrer();
        ASSERT_EQ(Son::courant(), &son);
    }
    // Le temps passe pour l'horloge, le fondu et le son rendu. Chaque pas est une image de la
    // boucle : les animations du gestionnaire (le fondu) avancent avec sa mise à jour.
    void avancer(int duree_ms, int pas_ms = 20) {
        for (int t = 0; t < duree_ms; t += pas_ms) {
            ms += pas_ms;
            Controle::commencer_mise_a_jour();
            son.avancer_arbre(pas_ms / 1000.0);
            Controle::terminer_image_globale();
            std::vector<float> s(2 * static_cast<size_t>(pas_ms) * 48);
            mixeur.mixer(s.data(), pas_ms * 48);
            crete = 0;
            for (float v : s) crete = std::max(crete, std::fabs(v));
        }
    }
    int voix_en_lecture() const {
        int n = 0;
        for (int i = 0; i < Son::NB_VOIX; ++i) n += son.voix(i).en_lecture();
        return n;
    }
    const Lecteur& actif() const { return son.lecteur_musique(son.m_actif()); }
    // Le fichier que lit un lecteur (« » sans flux).
    static std::string fichier(const Lecteur& l) {
        return l.flux() ? fs::path(l.flux()->chemin()).filename().string() : std::string();
    }
    const Lecteur& autre() const { return son.lecteur_musique(1 - son.m_actif()); }

    Mixeur mixeur;
    Son son{mixeur};
    long long ms = 100000;
    float crete = 0;  // du dernier pas rendu
};
}  // namespace

TEST(SonDegre, GammeMajeureJuste) {
    const double attendu[] = {1.0, 1.125, 1.25, 1.3333, 1.5, 1.6667, 1.875, 2.0};
    for (int n = 0; n < 8; ++n) EXPECT_NEAR(Son::degre(n), attendu[n], 1e-4) << n;
    EXPECT_EQ(Son::degre(-3), 1.0);
    EXPECT_EQ(Son::degre(12), 2.0);
}

TEST(SonSansGestionnaire, LesAppelsNeFontRien) {
    EXPECT_EQ(Son::courant(), nullptr);
    Son::jouer("clic");
    Son::musique("jardin");
    {
        Mixeur m;
        Son s(m);
        EXPECT_EQ(Son::courant(), nullptr);  // pas encore démarré
        Son::musique("jardin");
        s.demarrer();
        EXPECT_EQ(Son::courant(), &s);
        EXPECT_NE(s.piste(), "jardin") << "la demande d'avant le démarrage est perdue";
        EXPECT_FALSE(s.lecteur_musique(0).en_lecture() || s.lecteur_musique(1).en_lecture());
    }
    EXPECT_EQ(Son::courant(), nullptr);
    Son::jouer("clic");
}

TEST_F(SonTest, BusEtLecteursAuDemarrage) {
    demarrer();
    const int e = mixeur.index_bus("Effets"), m = mixeur.index_bus("Musique");
    ASSERT_GT(e, 0);
    ASSERT_GT(m, 0);
    EXPECT_EQ(mixeur.volume_bus_db(e), Son::VOLUME_EFFETS_DB);
    EXPECT_EQ(mixeur.volume_bus_db(m), Son::VOLUME_MUSIQUE_DB);
    for (int i = 0; i < Son::NB_VOIX; ++i) EXPECT_EQ(son.voix(i).bus(), "Effets");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(son.lecteur_musique(i).bus(), "Musique");
        EXPECT_EQ(son.lecteur_musique(i).volume_db(), -60);
    }
}

TEST(SonBus, UnBusDejaLaGardeSonVolume) {
    Mixeur mixeur;
    mixeur.definir_volume_bus_db(mixeur.ajouter_bus("Effets"), -10);
    Son son(mixeur);
    son.demarrer();
    EXPECT_EQ(mixeur.volume_bus_db(mixeur.index_bus("Effets")), -10);
    EXPECT_EQ(mixeur.volume_bus_db(mixeur.index_bus("Musique")), Son::VOLUME_MUSIQUE_DB);
    EXPECT_EQ(mixeur.volume_bus_db(mixeur.index_bus("Voix")), Son::VOLUME_VOIX_DB);
    EXPECT_EQ(mixeur.nombre_bus(), 4);
}

TEST_F(SonTest, GardeDeRepetition) {
    demarrer();
    struct Cas { int ecart_ms; int lectures; };
    for (const Cas& c : {Cas{39, 1}, {40, 2}, {0, 1}, {1000, 2}}) {
        avancer(2000);  // tout s'est tu, la garde est loin
        const int avant = voix_en_lecture();
        ASSERT_EQ(avant, 0);
        Son::jouer("clic");
        ms += c.ecart_ms;
        Son::jouer("clic");
        EXPECT_EQ(voix_en_lecture(), c.lectures) << c.ecart_ms;
    }
    // Des noms différents ne se bloquent pas : « plop » et « bonne » au même instant.
    avancer(2000);
    Son::jouer("plop");
    Son::jouer("bonne", Son::degre(2));
    EXPECT_EQ(voix_en_lecture(), 2);
}

TEST_F(SonTest, NeuviemeEffetCoupeLePremier) {
    demarrer();
    const char* noms[] = {"clic", "erreur", "bonne", "plop", "carte", "livre", "page", "bravo", "fanfare"};
    for (int i = 0; i < 8; ++i) Son::jouer(noms[i]);
    EXPECT_EQ(voix_en_lecture(), 8);
    avancer(20);
    EXPECT_GT(son.voix(0).position(), 0);
    Son::jouer(noms[8], 1.5, -3);
    const Lecteur& v = son.voix(0);
    EXPECT_EQ(fichier(v), "fanfare.ogg");
    EXPECT_EQ(v.position(), 0);
    EXPECT_TRUE(v.en_lecture());
    EXPECT_EQ(v.vitesse(), 1.5);
    EXPECT_EQ(v.volume_db(), -3);
    EXPECT_EQ(fichier(son.voix(1)), "erreur.ogg");
    // La dixième prend la deuxième voix.
    Son::jouer("etoile");
    EXPECT_EQ(fichier(son.voix(1)), "etoile.ogg");
}

TEST_F(SonTest, FichierAbsentChercheUneSeuleFois) {
    const DossierTemp racine;
    const fs::path sons = fs::path(racine.chemin()) / "sons";
    fs::create_directories(sons);
    fs::copy_file(Fichiers::ressource("sons/clic.ogg"), sons / "clic.ogg");
    setenv("TIRLIVANE_RESSOURCES", racine.chemin().c_str(), 1);
    demarrer();
    Son::jouer("absent");
    EXPECT_EQ(voix_en_lecture(), 0);
    // Le fichier apparaît après coup : il reste noté absent pour toute la partie.
    fs::copy_file(sons / "clic.ogg", sons / "absent.ogg");
    ms += 100;
    Son::jouer("absent");
    EXPECT_EQ(voix_en_lecture(), 0);
    Son::jouer("clic");
    EXPECT_EQ(voix_en_lecture(), 1);
    // Une piste qui ne se lit pas : silence, l'ancienne s'éteint quand même.
    const fs::path piste = sons / "musique_jardin.ogg";
    { std::ofstream(piste) << "pas un ogg"; }
    Son::musique("jardin");
    EXPECT_EQ(son.piste(), "jardin");
    EXPECT_EQ(actif().flux(), nullptr);
    EXPECT_FALSE(actif().en_lecture());
    unsetenv("TIRLIVANE_RESSOURCES");
}

TEST_F(SonTest, LeDossierDUnAuteurSansSonsPrendCeuxDuJeuEtUneFifoNeSeJouePas) {
    const DossierTemp racine;
    const fs::path sons = fs::path(racine.chemin()) / "sons";
    fs::create_directories(sons);
    // Ouvrir une FIFO en lecture attendait un écrivain pour toujours : le jeu se figeait au premier son.
    ASSERT_EQ(mkfifo((sons / "tube.ogg").c_str(), 0600), 0);
    setenv("TIRLIVANE_RESSOURCES", racine.chemin().c_str(), 1);
    demarrer();
    ASSERT_EQ(mkfifo((sons / "musique_jardin.ogg").c_str(), 0600), 0);
    {
        ChienDeGarde garde("un son lu depuis une FIFO");
        Son::jouer("tube");
        EXPECT_EQ(voix_en_lecture(), 0);
        // Une piste qui ne se lit pas ici vient des ressources du jeu, comme celles qui manquent.
        Son::musique("jardin");
    }
    EXPECT_EQ(fichier(actif()), "musique_jardin.ogg");
    EXPECT_EQ(actif().flux()->chemin().rfind(racine.chemin(), 0), std::string::npos);
    EXPECT_TRUE(actif().en_lecture());
    // Ni clic ni tour dans ce dossier : ceux du jeu.
    Son::jouer("clic");
    EXPECT_EQ(fichier(son.voix(0)), "clic.ogg");
    Son::musique("tour");
    EXPECT_EQ(fichier(actif()), "musique_tour.ogg");
    unsetenv("TIRLIVANE_RESSOURCES");
}

TEST_F(SonTest, ReglesDuChoixDeLaPiste) {
    demarrer();
    struct Cas { const char* demande; const char* piste; bool change; };
    const Cas cas[] = {
        {"jardin", "jardin", true},  {"jardin", "jardin", false}, {"mer", "menu", true},
        {"nuit", "menu", false},     {"xyz", "menu", false},      {"foret", "foret", true},
        {"abc", "menu", true},       {"def", "menu", false},      {"", "", true},
        {"", "", false},             {"tour", "tour", true},      {"bibliotheque", "bibliotheque", true},
    };
    for (const Cas& c : cas) {
        const int actif_avant = son.m_actif();
        avancer(300);
        const long long position_avant = actif().position();
        Son::musique(c.demande);
        EXPECT_EQ(son.piste(), c.piste) << c.demande;
        EXPECT_EQ(son.m_actif() != actif_avant, c.change) << c.demande;
        if (!c.change && *c.piste) {
            EXPECT_EQ(actif().position(), position_avant) << "la piste continue sans repartir : " << c.demande;
            EXPECT_TRUE(actif().en_lecture());
        }
        if (c.change && *c.piste) {
            EXPECT_EQ(actif().position(), 0) << c.demande;
            EXPECT_TRUE(actif().boucle());
            EXPECT_EQ(fichier(actif()), std::string("musique_") + c.piste + ".ogg");
        }
        avancer(1300);
    }
}

TEST_F(SonTest, VolumesPendantLeFonduEnchaine) {
    demarrer();
    Son::musique("jardin");
    avancer(2000);
    ASSERT_EQ(actif().volume_db(), 0);
    Son::musique("foret");
    const Lecteur& ancien = autre();
    const Lecteur& nouveau = actif();
    EXPECT_EQ(nouveau.volume_db(), -22);
    struct Instant { int ms; double ancien_db, nouveau_db; bool ancien_joue; };
    const Instant instants[] = {{100, -5, -19.8, true},  {500, -25, -11, true}, {600, -30, -8.8, true},
                                {1000, -50, 0, true},    {1100, -55, 0, true},  {1200, -60, 0, false}};
    int t = 0;
    for (const Instant& i : instants) {
        avancer(i.ms - t, 20);
        t = i.ms;
        EXPECT_NEAR(ancien.volume_db(), i.ancien_db, 1e-6) << i.ms;
        EXPECT_NEAR(nouveau.volume_db(), i.nouveau_db, 1e-6) << i.ms;
        EXPECT_EQ(ancien.en_lecture(), i.ancien_joue) << i.ms;
        EXPECT_TRUE(nouveau.en_lecture()) << i.ms;
    }
    EXPECT_FALSE(son.fondu_en_cours());
}

TEST_F(SonTest, SilenceEteintPuisArrete) {
    demarrer();
    Son::musique("tour");
    avancer(2000);
    const Lecteur& tour = actif();
    Son::musique("");
    EXPECT_FALSE(actif().en_lecture());  // le nouveau lecteur s'arrête tout de suite
    avancer(600);
    EXPECT_NEAR(tour.volume_db(), -30, 1e-6);
    EXPECT_TRUE(tour.en_lecture());
    avancer(600);
    EXPECT_FALSE(tour.en_lecture());
    EXPECT_EQ(son.piste(), "");
}

// A, B, A en moins de 1,2 s : A repart du début sur le lecteur qui l'éteignait, B s'éteint depuis où il en était.
TEST_F(SonTest, AllerRetourPendantLeFondu) {
    demarrer();
    Son::musique("jardin");
    const Lecteur& a = actif();
    avancer(500);
    EXPECT_NEAR(a.volume_db(), -11, 1e-6);
    Son::musique("foret");
    const Lecteur& b = actif();
    avancer(300);
    EXPECT_NEAR(a.volume_db(), -11 - 49 * 0.25, 1e-6);
    EXPECT_NEAR(b.volume_db(), -22 + 22 * 0.3, 1e-6);
    EXPECT_GT(a.position(), 0);
    Son::musique("jardin");
    EXPECT_EQ(&actif(), &a);
    EXPECT_EQ(a.position(), 0);
    EXPECT_EQ(a.volume_db(), -22);
    EXPECT_TRUE(b.en_lecture());
    avancer(600);
    EXPECT_NEAR(b.volume_db(), -15.4 + (-60 + 15.4) * 0.5, 1e-6);
    EXPECT_NEAR(a.volume_db(), -22 + 22 * 0.6, 1e-6);
    avancer(600);
    EXPECT_FALSE(b.en_lecture());
    EXPECT_TRUE(a.en_lecture());
    EXPECT_EQ(a.volume_db(), 0);
}

TEST_F(SonTest, EffetsEteintsNArmentPasLaGarde) {
    demarrer();
    son.effets_actifs = false;
    son.appliquer_reglages();
    EXPECT_TRUE(mixeur.muet(mixeur.index_bus("Effets")));
    EXPECT_FALSE(mixeur.muet(mixeur.index_bus("Musique")));
    Son::jouer("clic");
    EXPECT_EQ(voix_en_lecture(), 0);
    son.effets_actifs = true;
    son.appliquer_reglages();
    Son::jouer("clic");  // au même instant : aucune garde n'avait été armée
    EXPECT_EQ(voix_en_lecture(), 1);
}

TEST_F(SonTest, MusiqueEteinteLesPistesChangentQuandMeme) {
    son.musique_active = false;
    demarrer();
    EXPECT_TRUE(mixeur.muet(mixeur.index_bus("Musique")));
    Son::musique("menu");
    avancer(1500);
    EXPECT_EQ(son.piste(), "menu");
    EXPECT_TRUE(actif().en_lecture());
    EXPECT_EQ(crete, 0.0f);
    Son::musique("jardin");
    avancer(1500);
    EXPECT_EQ(son.piste(), "jardin");
    EXPECT_EQ(crete, 0.0f);
    const long long position = actif().position();
    son.musique_active = true;
    son.appliquer_reglages();
    avancer(40);
    EXPECT_GT(crete, 0.001f);  // entendue tout de suite, là où elle en était
    EXPECT_GT(actif().position(), position);
}

// Dans le jeu, Son est un enfant de l'arbre : il démarre en y entrant et le fondu suit la boucle.
TEST(SonDansLeJeu, DemarreDansLArbreEtFondSurLaBoucleDeLApplication) {
    Harnais h;
    Son* son = h.ajouter(std::make_unique<Son>());
    h.avancer();
    ASSERT_EQ(Son::courant(), son);
    Son::musique("jardin");
    EXPECT_TRUE(son->fondu_en_cours());
    h.avancer_ms(500);
    EXPECT_TRUE(son->fondu_en_cours());
    EXPECT_NEAR(son->lecteur_musique(son->m_actif()).volume_db(), -22.0 + 22.0 * 0.5, 1.5);
    h.avancer_ms(800);
    EXPECT_FALSE(son->fondu_en_cours());
    EXPECT_DOUBLE_EQ(son->lecteur_musique(son->m_actif()).volume_db(), 0.0);
    // La garde de répétition compte sur l'horloge virtuelle du harnais.
    EXPECT_EQ(son->horloge(), Application::temps_ms());
}
