// La voix dans le harnais, sur l'horloge virtuelle : une seule voix à la fois, la musique qui baisse
// et remonte, les syllabes d'un mot allumées dans l'ordre, l'option éteinte, les trois modes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/harnais.h"
#include "son/son.h"
#include "voix/moteur_espeak.h"
#include "voix/travail_voix.h"
#include "voix/voix.h"

namespace {
constexpr const char* PAGE = "Vu/raz/ ou/vre le/ li/vre. Les~oi/seaux chan/t(ent) ! Tu/ en/ten(ds)/ ?";

struct Vu {
    double t;
    std::string quoi;
};

class VoixHarnais : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MoteurEspeak::instance().disponible());
        h.definir_dessin(false);
        son = h.ajouter(std::make_unique<Son>(mixeur));
        voix = h.ajouter(std::make_unique<Voix>(mixeur, Synthese::Mode::Immediat));
        h.avancer();
        ASSERT_EQ(Voix::courante(), voix);
        ASSERT_TRUE(Voix::disponible());
        voix->mot_dit.connecter([this](const MotDit& m) { vus.push_back({maintenant(), "mot " + std::to_string(m.mot) + " " + m.simple}); });
        voix->syllabe_dite.connecter([this](const SyllabeDite& s) {
            vus.push_back({maintenant(), "syl " + std::to_string(s.mot) + ":" + std::to_string(s.syl_debut) + "-" + std::to_string(s.syl_fin)});
        });
        voix->fini.connecter([this](int id) { finis.push_back(id); });
    }
    double maintenant() const { return static_cast<double>(Application::temps_ms()) / 1000.0; }
    double musique_db() const { return mixeur.volume_bus_db(mixeur.index_bus("Musique")); }
    // Le son du bus Voix pendant `ms` : la crête de ce que sort le mixeur (la musique est muette).
    float rendre(int ms) {
        std::vector<float> s(2 * static_cast<std::size_t>(ms) * 48);
        mixeur.mixer(s.data(), ms * 48);
        float c = 0;
        for (float v : s) c = std::max(c, std::fabs(v));
        return c;
    }
    void jusqu_au_silence() {
        for (int i = 0; i < 60 * 60 && Voix::parle(); ++i) h.avancer();
    }

    Mixeur mixeur;
    Harnais h;
    Son* son = nullptr;
    Voix* voix = nullptr;
    std::vector<Vu> vus;
    std::vector<int> finis;
};
}  // namespace

TEST_F(VoixHarnais, UnMotAppuyeAllumeSesSyllabesDansLOrdrePuisLeMotEntier) {
    son->musique_active = false;
    son->appliquer_reglages();
    const int id = Voix::dire_mot("Le/ (h)i/bou vo/le.", 1);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Voix::parle());
    EXPECT_GT(rendre(300), 0.05f) << "la syllabe s'entend sur le bus Voix";
    const double depart = maintenant();
    jusqu_au_silence();
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_EQ(vus[0].quoi, "syl 1:0-0");
    EXPECT_EQ(vus[1].quoi, "syl 1:1-1");
    EXPECT_EQ(vus[2].quoi, "mot 1 hibou");
    // Sur l'horloge virtuelle : la première tout de suite, puis chacune après la précédente et sa pause.
    EXPECT_LE(vus[0].t - depart, 0.05);
    EXPECT_GE(vus[1].t - vus[0].t, 0.1 + Diction::SILENCE_SYLLABE);
    EXPECT_GE(vus[2].t - vus[1].t, 0.1 + Diction::SILENCE_AVANT_MOT);
    EXPECT_EQ(finis, std::vector<int>{id});
    EXPECT_FALSE(voix->lecteur().en_lecture());
}

TEST_F(VoixHarnais, UnNouvelEnonceCoupeLePrecedent) {
    const int a = Voix::dire(PAGE);
    h.avancer_ms(300);
    ASSERT_TRUE(Voix::parle());
    vus.clear();
    const int b = Voix::dire("Bra/vo !");
    EXPECT_EQ(finis, std::vector<int>{a}) << "le premier est coupé et le dit";
    EXPECT_EQ(voix->en_cours(), b);
    const auto bravo = TravailVoix(TravailVoix::Sorte::Texte, "Bra/vo !", 0, nullptr).faire(MoteurEspeak::instance());
    // Le moteur varie de quelques millisecondes d'une fois sur l'autre.
    EXPECT_NEAR(voix->lecteur().flux()->longueur(), static_cast<long long>(bravo->mono.size()), 0.02 * bravo->mono.size());
    jusqu_au_silence();
    ASSERT_FALSE(vus.empty());
    for (const Vu& e : vus) EXPECT_EQ(e.quoi, "mot 0 Bravo") << "plus rien du premier";
    EXPECT_EQ(finis, (std::vector<int>{a, b}));
    // Le changement d'écran coupe aussi.
    Voix::dire(PAGE);
    h.avancer();
    Voix::arreter();
    EXPECT_FALSE(Voix::parle());
    EXPECT_FALSE(voix->lecteur().en_lecture());
    EXPECT_EQ(finis.size(), 3u);
}

TEST_F(VoixHarnais, LaMusiqueBaissePendantLaVoixPuisRemonte) {
    Son::musique("jardin");
    h.avancer_ms(1500);
    ASSERT_NEAR(musique_db(), Son::VOLUME_MUSIQUE_DB, 1e-9);
    Voix::dire(PAGE);
    h.avancer_ms(75);
    const double bas = Son::VOLUME_MUSIQUE_DB + Son::VOIX_BAISSE_MUSIQUE_DB;
    EXPECT_LT(musique_db(), Son::VOLUME_MUSIQUE_DB - 2) << "à mi-rampe";
    EXPECT_GT(musique_db(), bas + 2) << "à mi-rampe";
    h.avancer_ms(100);
    EXPECT_NEAR(musique_db(), bas, 1e-9) << "en 0,15 s";
    h.avancer_ms(1000);
    EXPECT_NEAR(musique_db(), bas, 1e-9) << "tant qu'elle parle";
    jusqu_au_silence();
    h.avancer_ms(200);
    EXPECT_GT(musique_db(), bas + 2);
    EXPECT_LT(musique_db(), Son::VOLUME_MUSIQUE_DB - 2) << "la remontée dure 0,4 s";
    h.avancer_ms(250);
    EXPECT_NEAR(musique_db(), Son::VOLUME_MUSIQUE_DB, 1e-9);
    // Une voix coupée pendant qu'elle baisse : la musique remonte depuis là, sans saut.
    Voix::dire(PAGE);
    h.avancer_ms(50);
    const double atteint = musique_db();
    Voix::arreter();
    h.avancer();
    EXPECT_GE(musique_db(), atteint - 1e-9);
    h.avancer_ms(450);
    EXPECT_NEAR(musique_db(), Son::VOLUME_MUSIQUE_DB, 1e-9);
}

TEST_F(VoixHarnais, EteinteToutSeTait) {
    Voix::dire(PAGE);
    h.avancer_ms(100);
    voix->definir_active(false);
    EXPECT_FALSE(Voix::parle()) << "éteinte en parlant : elle se tait tout de suite";
    EXPECT_TRUE(mixeur.muet(mixeur.index_bus("Voix")));
    vus.clear();
    EXPECT_EQ(Voix::dire(PAGE), 0);
    EXPECT_EQ(Voix::dire_mot(PAGE, 0), 0);
    h.avancer_ms(2000);
    EXPECT_TRUE(vus.empty());
    EXPECT_FALSE(voix->lecteur().en_lecture());
    EXPECT_FALSE(son->musique_baissee());
    voix->definir_active(true);
    EXPECT_FALSE(mixeur.muet(mixeur.index_bus("Voix")));
    EXPECT_GT(Voix::dire(PAGE), 0);
}

TEST_F(VoixHarnais, UnePhraseParImageDonneLeMemeSonQueSurLeChamp) {
    // Le navigateur n'a pas de fils : un pas par image (la diction, puis une phrase).
    voix->liberer();
    h.avancer();
    Voix* parimage = h.ajouter(std::make_unique<Voix>(mixeur, Synthese::Mode::ParImage));
    h.avancer();
    ASSERT_EQ(Voix::courante(), parimage);
    Voix::dire(PAGE);
    int images = 0;
    while (!Voix::parle() && images < 20) {
        h.avancer();
        ++images;
    }
    EXPECT_EQ(images, 4) << "la diction, puis les trois phrases";
    const auto attendu = TravailVoix(TravailVoix::Sorte::Texte, PAGE, 0, nullptr).faire(MoteurEspeak::instance());
    ASSERT_TRUE(parimage->lecteur().flux());
    // À quelques millisecondes près : le moteur ne rend pas deux fois exactement le même souffle.
    EXPECT_NEAR(parimage->lecteur().flux()->longueur(), static_cast<long long>(attendu->mono.size()), 0.02 * attendu->mono.size());
}

TEST(VoixFil, LaBouclePrincipaleNAttendJamaisLeFil) {
    ASSERT_TRUE(MoteurEspeak::instance().disponible());
    Mixeur mixeur;
    Voix voix(mixeur, Synthese::Mode::Fil);
    voix.demarrer();
    int finis = 0;
    voix.fini.connecter([&](int) { ++finis; });
    // La demande part au fil : rien ne joue avant qu'une image reprenne le résultat.
    ASSERT_GT(Voix::dire_mot(PAGE, 4), 0);
    EXPECT_FALSE(Voix::parle());
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Voix::parle() && std::chrono::steady_clock::now() < limite) {
        voix._chaque_image(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Voix::parle());
    EXPECT_EQ(voix.taille_cache(), 1u);
    // Déjà dit : le cache le rend dans l'appel même, et coupe le premier.
    Voix::dire_mot(PAGE, 4);
    EXPECT_TRUE(Voix::parle());
    EXPECT_EQ(finis, 1);
    // Des demandes en rafale : seule la dernière parle.
    for (int i = 0; i < 4; ++i) Voix::dire_mot(PAGE, i);
    EXPECT_FALSE(Voix::parle());
    while (voix.en_cours() == 0 && std::chrono::steady_clock::now() < limite) {
        voix._chaque_image(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(voix.en_cours(), 6) << "le numéro de la dernière demande";
}
