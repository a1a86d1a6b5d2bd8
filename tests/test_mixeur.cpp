// Le mixeur rendu dans un tampon, sans périphérique : vitesse, bus, boucles, flux continus.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "moteur/systeme/fichiers.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"

namespace {
constexpr double PI = 3.14159265358979323846;

std::shared_ptr<FluxAudio> sinus(double hz, int trames, int frequence = Mixeur::FREQUENCE, double amp = 0.5) {
    std::vector<float> v(2 * static_cast<size_t>(trames));
    for (int i = 0; i < trames; ++i) v[2 * i] = v[2 * i + 1] = static_cast<float>(amp * std::sin(2 * PI * hz * i / frequence));
    return FluxAudio::depuis_trames(std::move(v), frequence);
}

std::shared_ptr<FluxAudio> constante(float valeur, int trames) {
    return FluxAudio::depuis_trames(std::vector<float>(2 * static_cast<size_t>(trames), valeur), Mixeur::FREQUENCE);
}

std::vector<float> rendre(Mixeur& m, int trames) {
    std::vector<float> s(2 * static_cast<size_t>(trames));
    m.mixer(s.data(), trames);
    return s;
}

int passages_par_zero(const std::vector<float>& s, int debut, int fin) {
    int n = 0;
    for (int i = debut + 1; i < fin; ++i)
        if ((s[2 * (i - 1)] < 0) != (s[2 * i] < 0)) ++n;
    return n;
}

std::string fichier_son(const char* nom) { return Fichiers::ressource(std::string("sons/") + nom); }
}  // namespace

TEST(Mixeur, ConversionsDecibels) {
    struct Cas { double db, gain; };
    for (const Cas& c : {Cas{0, 1}, {-6.0206, 0.5}, {20, 10}, {-60, 0.001}, {-20, 0.1}}) {
        EXPECT_NEAR(Mixeur::db_vers_gain(c.db), c.gain, c.gain * 1e-4) << c.db;
        EXPECT_NEAR(Mixeur::gain_vers_db(c.gain), c.db, 1e-3) << c.gain;
    }
    EXPECT_EQ(Mixeur::gain_vers_db(0), -200);
}

// La vitesse change la hauteur et la durée ensemble ; la fréquence du fichier est prise en compte.
TEST(Mixeur, VitesseChangeDureeEtFrequence) {
    struct Cas { double vitesse; int frequence_source; };
    for (const Cas& c : {Cas{1.0, 48000}, {2.0, 48000}, {0.5, 48000}, {1.0, 44100}, {2.0, 44100}}) {
        Mixeur m;
        Lecteur* l = m.creer_lecteur();
        const int trames_source = c.frequence_source / 10;  // 0,1 s de la4
        l->definir_flux(sinus(440, trames_source, c.frequence_source));
        l->definir_vitesse(c.vitesse);
        l->jouer();
        std::vector<float> sortie;
        int duree = 0;
        while (l->en_lecture() && duree < 48000) {
            const std::vector<float> t = rendre(m, 1);
            sortie.insert(sortie.end(), t.begin(), t.end());
            ++duree;
        }
        const double attendue = 4800 / c.vitesse;
        EXPECT_NEAR(duree, attendue, 2) << c.vitesse << " " << c.frequence_source;
        // 440 Hz × vitesse : deux passages par zéro par période.
        const double frequence = passages_par_zero(sortie, 0, duree - 1) / 2.0 / (duree / 48000.0);
        EXPECT_NEAR(frequence, 440 * c.vitesse, 440 * c.vitesse * 0.03) << c.vitesse << " " << c.frequence_source;
    }
}

TEST(Mixeur, BusMuetSilencieuxPuisDeRetour) {
    Mixeur m;
    const int effets = m.ajouter_bus("Effets");
    Lecteur* l = m.creer_lecteur("Effets");
    Lecteur* autre = m.creer_lecteur("Musique");  // bus inconnu : le principal
    EXPECT_EQ(autre->bus(), Mixeur::PRINCIPAL);
    l->definir_flux(sinus(300, 480));
    l->definir_boucle(true);
    l->jouer();
    rendre(m, 512);
    m.definir_muet(effets, true);
    rendre(m, Mixeur::BLOC);  // la coupure se fait en un bloc, sans clic
    for (float v : rendre(m, 2048)) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(l->en_lecture());
    m.definir_muet(effets, false);
    rendre(m, Mixeur::BLOC);
    float crete = 0;
    for (float v : rendre(m, 1024)) crete = std::max(crete, std::fabs(v));
    EXPECT_NEAR(crete, 0.5f, 0.01f);
    // Le volume du bus s'applique aussi.
    m.definir_volume_bus_db(effets, -6.0206);
    rendre(m, Mixeur::BLOC);
    crete = 0;
    for (float v : rendre(m, 1024)) crete = std::max(crete, std::fabs(v));
    EXPECT_NEAR(crete, 0.25f, 0.01f);
}

// Une sinusoïde d'un cycle exact, bouclée : la sortie reste une sinusoïde, à toute vitesse.
TEST(Mixeur, BoucleEnMemoireSansDiscontinuite) {
    for (double vitesse : {1.0, 1.37, 0.61}) {
        Mixeur m;
        Lecteur* l = m.creer_lecteur();
        l->definir_flux(sinus(100, 480));
        l->definir_boucle(true);
        l->definir_vitesse(vitesse);
        l->jouer();
        const std::vector<float> s = rendre(m, 6000);
        const double pas_max = 0.5 * 2 * PI * 100 * vitesse / 48000;
        for (int i = 1; i < 6000; ++i) ASSERT_LE(std::fabs(s[2 * i] - s[2 * i - 2]), pas_max * 1.02 + 1e-6) << vitesse << " " << i;
        if (vitesse == 1.0) {
            for (int i = 0; i < 6000; ++i) ASSERT_NEAR(s[2 * i], 0.5 * std::sin(2 * PI * 100 * i / 48000), 1e-5) << i;
        }
        EXPECT_TRUE(l->en_lecture());
    }
}

// Un vrai morceau lu au fil du fichier : au passage de la boucle, ni trou ni répétition,
// et un trou d'alimentation ne saute aucune trame.
TEST(Mixeur, FluxContinuBoucleSansTrou) {
    const std::string chemin = fichier_son("musique_menu.ogg");
    const auto entier = FluxAudio::charger_ogg(chemin);
    const auto continu = FluxAudio::ouvrir_ogg_continu(chemin);
    ASSERT_TRUE(entier && continu);
    ASSERT_EQ(continu->longueur(), entier->longueur());
    ASSERT_EQ(continu->frequence(), Mixeur::FREQUENCE);
    const long long n = entier->longueur();
    const std::vector<float>& ref = entier->trames();

    Mixeur m;
    Lecteur* l = m.creer_lecteur();
    l->definir_flux(continu);
    l->definir_boucle(true);
    const long long depart = n - 30000;
    l->jouer(static_cast<double>(depart) / Mixeur::FREQUENCE);
    std::vector<float> sortie;
    // 1 s sans alimenter : l'avance de 0,5 s s'épuise, le lecteur attend en silence.
    std::vector<float> s = rendre(m, 48000);
    sortie.insert(sortie.end(), s.begin(), s.end());
    EXPECT_TRUE(l->en_lecture());
    for (int b = 0; b < 200; ++b) {
        m.alimenter();
        s = rendre(m, 512);
        sortie.insert(sortie.end(), s.begin(), s.end());
    }
    // On retire le silence d'attente (la seule longue suite de zéros exacts) : ce qui reste
    // suit le fichier trame pour trame.
    const auto nul = [&](size_t t) { return sortie[2 * t] == 0.0f && sortie[2 * t + 1] == 0.0f; };
    const size_t total = sortie.size() / 2;
    size_t trou = 0;
    while (trou < total && !(nul(trou) && trou + 100 < total && nul(trou + 100))) ++trou;
    size_t reprise = trou;
    while (reprise < total && nul(reprise)) ++reprise;
    EXPECT_NEAR(static_cast<double>(trou), Mixeur::AVANCE_SECONDES * Mixeur::FREQUENCE, 2);
    std::vector<float> joue(sortie.begin(), sortie.begin() + static_cast<long>(2 * trou));
    joue.insert(joue.end(), sortie.begin() + static_cast<long>(2 * reprise), sortie.end());
    ASSERT_GT(joue.size() / 2, 90000u);  // le morceau a bouclé, plus d'une fois l'avance
    for (size_t k = 0; k < joue.size() / 2; ++k) {
        const long long j = (depart + static_cast<long long>(k)) % n;
        ASSERT_NEAR(joue[2 * k], ref[2 * j], 1e-4) << k;
        ASSERT_NEAR(joue[2 * k + 1], ref[2 * j + 1], 1e-4) << k;
    }
    // Et le fichier lui-même enchaîne sa fin sur son début sans saut.
    double pas_max = 0;
    for (long long k = 1; k < n; ++k) pas_max = std::max(pas_max, static_cast<double>(std::fabs(ref[2 * k] - ref[2 * k - 2])));
    EXPECT_LT(std::fabs(ref[0] - ref[2 * (n - 1)]), pas_max * 0.5);
}

TEST(Mixeur, FluxSansBoucleSArreteALaFin) {
    for (bool continu : {false, true}) {
        const std::string chemin = fichier_son("clic.ogg");
        auto f = continu ? FluxAudio::ouvrir_ogg_continu(chemin) : FluxAudio::charger_ogg(chemin);
        ASSERT_TRUE(f);
        Mixeur m;
        Lecteur* l = m.creer_lecteur();
        l->definir_flux(f);
        l->jouer();
        int trames = 0;
        while (l->en_lecture() && trames < 48000) {
            m.alimenter();
            rendre(m, 64);
            trames += 64;
        }
        EXPECT_FALSE(l->en_lecture()) << continu;
        EXPECT_NEAR(trames, f->longueur(), 64) << continu;
    }
}

TEST(Mixeur, FichiersAbsentsOuIllisibles) {
    EXPECT_EQ(FluxAudio::charger_ogg(fichier_son("inexistant.ogg")), nullptr);
    EXPECT_EQ(FluxAudio::ouvrir_ogg_continu(fichier_son("inexistant.ogg")), nullptr);
    // Un fichier qui n'est pas de l'Ogg Vorbis.
    const std::string pas_ogg = std::string(TIRLIVANE_DOSSIER_TESTS) + "/test_mixeur.cpp";
    EXPECT_EQ(FluxAudio::charger_ogg(pas_ogg), nullptr);
    EXPECT_EQ(FluxAudio::ouvrir_ogg_continu(pas_ogg), nullptr);
    // Un lecteur sans flux ne joue rien et ne gêne personne.
    Mixeur m;
    Lecteur* l = m.creer_lecteur();
    l->jouer();
    EXPECT_FALSE(l->en_lecture());
    for (float v : rendre(m, 600)) ASSERT_EQ(v, 0.0f);
}

// Relancer une voix qui joue repart du début sans marche d'escalier dans le signal.
TEST(Mixeur, RelanceSansClic) {
    Mixeur m;
    Lecteur* l = m.creer_lecteur();
    l->definir_flux(constante(0.5f, 48000));
    l->jouer();
    rendre(m, 1000);
    EXPECT_EQ(l->position(), 1000);
    // Le nouveau son commence dans le silence, comme tous nos fichiers.
    l->definir_flux(constante(0.0f, 48000));
    l->jouer();
    EXPECT_EQ(l->position(), 0);
    const std::vector<float> s = rendre(m, 4000);
    EXPECT_GT(s[0], 0.49f);  // l'ancien son s'éteint au lieu de tomber d'un coup
    for (int i = 1; i < 4000; ++i) ASSERT_LT(std::fabs(s[2 * i] - s[2 * i - 2]), 0.01f) << i;
    EXPECT_NEAR(s[2 * 3999], 0.0f, 0.001f);
    EXPECT_EQ(l->position(), 4000);
    // Arrêter net s'éteint de même.
    l->definir_flux(constante(0.5f, 48000));
    l->jouer();
    rendre(m, 100);
    l->arreter();
    const std::vector<float> a = rendre(m, 2000);
    EXPECT_GT(a[0], 0.49f);
    for (int i = 1; i < 2000; ++i) ASSERT_LT(std::fabs(a[2 * i] - a[2 * i - 2]), 0.01f) << i;
}

// Sans carte son, tout marche en silence et rien n'attend.
TEST(Mixeur, SansPeripherique) {
    const char* avant = std::getenv("SDL_AUDIODRIVER");
    const std::string garde = avant ? avant : "";
    setenv("SDL_AUDIODRIVER", "pilote_qui_n_existe_pas", 1);
    Mixeur m;
    EXPECT_FALSE(m.ouvrir());
    EXPECT_FALSE(m.peripherique_ouvert());
    Lecteur* l = m.creer_lecteur();
    l->definir_flux(FluxAudio::ouvrir_ogg_continu(fichier_son("musique_jardin.ogg")));
    l->definir_boucle(true);
    l->jouer();
    for (int i = 0; i < 100; ++i) m.alimenter();
    EXPECT_TRUE(l->en_lecture());
    m.liberer(l);
    setenv("SDL_AUDIODRIVER", garde.c_str(), 1);
}
