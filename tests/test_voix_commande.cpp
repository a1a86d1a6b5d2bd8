// La voix vue du dehors : --dire écrit un WAV sans fenêtre, --check ne touche pas au moteur,
// l'option voix traverse le vrai fichier de progression.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "aide_commande.h"
#include "aide_donnees.h"
#include "aide_dossier.h"
#include "aide_progression.h"
#include "aide_voix.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/plateforme.h"
#include "contenu/banque.h"
#include "jeux/jeux.h"
#include "voix/dire.h"
#include "voix/voix.h"

namespace {
// A file that can't be opened yields an empty string rather than an error, so callers must check
// the size before indexing into the result.
std::string lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads four bytes as a little-endian number, the order WAV headers use. Each byte goes through
// unsigned char first, otherwise one above 0x7F would sign-extend and overwrite the higher bits.
// The caller guarantees that i + 3 is inside the string.
std::uint32_t mot32(const std::string& o, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(o[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 3])) << 24;
}

// The single quotes keep a path with spaces as one word once the command reaches the shell.
std::string binaire() { return std::string("'") + TIRLIVANE_BINAIRE + "'"; }
}  // namespace

TEST(VoixCommande, DireEcritUnWavDeLaLongueurDeCeQueVurazDirait) {
    DossierTemp d;
    const std::string texte = "Les~oi/seaux chan/t(ent). Vu/raz/ é/cou/te.";
    const std::string wav = d.chemin() + "/essai.wav";
    // Sans affichage : --dire n'ouvre aucune fenêtre.
    const auto s = executer("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + binaire() + " --dire=\"" +
                            texte + "\" --sortie='" + wav + "'");
    ASSERT_EQ(s.statut, 0) << s.texte;
    const std::string o = lire(wav);
    // 44 bytes is the header size assumed by the fixed offsets below, so stopping here keeps them
    // in range.
    ASSERT_GE(o.size(), 44u);
    EXPECT_EQ(o.substr(0, 4), "RIFF");
    EXPECT_EQ(o.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(mot32(o, 24), static_cast<std::uint32_t>(Enonce::FREQUENCE));
    EXPECT_EQ(o[22], 1) << "mono";
    // The data size at offset 40 must equal the bytes left after the header, which also rules out
    // anything trailing the samples.
    EXPECT_EQ(mot32(o, 40), o.size() - 44);
    // Le texte entier, puis chaque mot balisé (les oiseaux une seule fois : ils sont liés, et
    // chantent, Vuraz, écoute) : cinq parties et leurs silences.
    const auto attendu = Dire::enonce_auteur(texte);
    // Two bytes per mono sample, hence the division by 2 before the rate.
    const double secondes = static_cast<double>(o.size() - 44) / 2 / Enonce::FREQUENCE;
    EXPECT_NEAR(secondes, attendu->duree(), 0.01);
    // Five parts leave four gaps, so more than 3 s must be speech. This bound doesn't depend on
    // the expected utterance, which could be short in the same way as the file.
    EXPECT_GT(secondes, 4 * Dire::SILENCE_ENTRE + 3.0);
    // Pas de silence plat : des échantillons forts.
    int forts = 0;
    // Rebuilds each signed sample, low byte first: 0x48 0xF4 gives 0xF448, which is -3000 as 16
    // bits and isn't counted, while -3001 is.
    for (std::size_t i = 44; i + 1 < o.size(); i += 2)
        forts += std::abs(static_cast<std::int16_t>(static_cast<unsigned char>(o[i]) | static_cast<unsigned char>(o[i + 1]) << 8)) > 3000;
    EXPECT_GT(forts, 1000);
}

TEST(VoixCommande, DireSansSortieOuSansMoteurDitPourquoiEtEchoue) {
    DossierTemp d;
    // A missing output option exits with 2, whereas the failures further down, met with complete
    // arguments, exit with 1.
    auto s = executer(binaire() + " --dire=chat/");
    EXPECT_EQ(s.statut, 2);
    EXPECT_NE(s.texte.find("--sortie="), std::string::npos) << s.texte;
    // The variable is set for the child process only, so the tests sharing this process keep their
    // own engine data.
    s = executer("ESPEAK_DATA_PATH='" + d.chemin() + "' " + binaire() + " --dire=chat/ --sortie='" + d.chemin() + "/x.wav'");
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find("Voix absente"), std::string::npos) << s.texte;
    // Des données sans la voix française : toutes sauf son dictionnaire.
    DossierTemp sans_fr;
    // Looks one level below /usr/lib, where multiarch systems put the data, and links the entries
    // instead of copying them.
    for (const auto& lib : std::filesystem::directory_iterator("/usr/lib"))
        if (std::filesystem::is_directory(lib.path() / "espeak-ng-data"))
            for (const auto& f : std::filesystem::directory_iterator(lib.path() / "espeak-ng-data"))
                if (f.path().filename() != "fr_dict")
                    std::filesystem::create_symlink(f.path(), std::filesystem::path(sans_fr.chemin()) / f.path().filename());
    s = executer("ESPEAK_DATA_PATH='" + sans_fr.chemin() + "' " + binaire() + " --dire=chat/ --sortie='" + d.chemin() + "/x.wav'");
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find("pas de voix française"), std::string::npos) << s.texte;
    // The engine data is the default again here, so the missing parent folder is what makes the
    // command fail.
    s = executer(binaire() + " --dire=chat/ --sortie='" + d.chemin() + "/pas/de/dossier/x.wav'");
    EXPECT_EQ(s.statut, 1);
    EXPECT_NE(s.texte.find("Écriture impossible"), std::string::npos) << s.texte;
}

TEST(VoixCommande, CheckNOuvrePasLeMoteur) {
    // Des données introuvables : si --check ouvrait le moteur, il le dirait.
    DossierTemp d;
    const auto s = executer("ESPEAK_DATA_PATH='" + d.chemin() + "' " + binaire() + " --check --dire=chat/ --sortie='" +
                            d.chemin() + "/x.wav'");
    // The previous test gets "Voix absente" from the same kind of empty data folder, so the word's
    // absence shows the engine was left alone.
    EXPECT_EQ(s.texte.find("Voix"), std::string::npos) << s.texte;
    EXPECT_NE(s.texte.find("Énigmes valides"), std::string::npos) << "--check passe avant --dire";
    EXPECT_FALSE(std::ifstream(d.chemin() + "/x.wav").good());
}

TEST(VoixOption, LOptionTraverseLeVraiFichierEtUnAncienFichierParle) {
    VoixHorsHarnais v;
    auto& [hors_harnais, dossier, mixeur, voix] = v;
    {
        // This scope destroys the first game before the second is created, so the option reaches
        // the second through the file.
        PartieSauvee jeu;
        preparer_progression(jeu);
        // Un fichier d'avant la voix : elle parle.
        dossier.ecrire("progression.cfg", R"({"options":{"sons":true,"musique":false}})");
        // Switched off beforehand so that the active voice checked below can only come from the
        // load.
        voix.definir_active(false);
        jeu._lire_sauvegarde();
        EXPECT_TRUE(jeu.progression.voix_active);
        EXPECT_TRUE(voix.active());
        // Éteinte, sauvée, relue par une autre partie : éteinte, et le bus Voix muet.
        jeu.progression.voix_active = false;
        jeu._sauver();
        // The ordered variant keeps keys as written in the file; plain json would sort them and
        // make the position check below meaningless.
        const auto ecrit = nlohmann::ordered_json::parse(dossier.lire("progression.cfg"));
        EXPECT_EQ(ecrit["options"]["voix"], false);
        EXPECT_EQ(std::prev(ecrit["options"].end()).key(), "voix") << "après les autres options";
    }
    PartieSauvee relue;
    preparer_progression(relue);
    relue._lire_sauvegarde();
    EXPECT_FALSE(relue.progression.voix_active);
    EXPECT_FALSE(voix.active());
    EXPECT_TRUE(mixeur.muet(mixeur.index_bus("Voix")));
    // 0 means that nothing was started.
    EXPECT_EQ(Voix::dire("Bon/jour !"), 0);
    // Une valeur qui n'est pas un drapeau : la voix parle.
    dossier.ecrire("progression.cfg", R"({"options":{"voix":"non"}})");
    // The option was false just before, so reading true shows that a non-boolean falls back to the
    // default instead of keeping the earlier value.
    relue._lire_sauvegarde();
    EXPECT_TRUE(relue.progression.voix_active);
    Plateforme::definir_harnais(false);
}

TEST(VoixCle, DireEstUneCleDesBlocsVerifieeCommeLesAutresTextes) {
    Banque b;
    // The two blocks differ only in their dire text, so a different verdict can only come from
    // that key.
    b.charger_texte("=== quiz\nbon: chat/\nfaux: chien\ndire: le/ mot/ « chat/ »\n"
                    "=== quiz\nbon: chat/\nfaux: chien\ndire: rond-rouje\n", "e.txt");
    // Loading accepts both blocks; the misspelt form is reported by the later verification. The
    // streamed front() is evaluated only if the check fails, when the list isn't empty.
    EXPECT_TRUE(b.erreurs.empty()) << b.erreurs.front();
    ASSERT_EQ(b.blocs.size(), 2u);
    EXPECT_EQ(Banque::val(b.blocs[0], "dire"), "le/ mot/ « chat/ »");
    EXPECT_EQ(Jeux::verifier(b.blocs[0]), "");
    EXPECT_NE(Jeux::verifier(b.blocs[1]).find("forme mal écrite « rond-rouje »"), std::string::npos)
        << Jeux::verifier(b.blocs[1]);
}
