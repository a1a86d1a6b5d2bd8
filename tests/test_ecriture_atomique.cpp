// L'écriture atomique : quelle que soit l'étape qui lâche, le fichier d'avant reste entier.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>

#include "aide_donnees.h"
#include "aide_garde.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/operations_fichier.h"
#include "aide_progression.h"

namespace {
// Checks Fichiers::ecrire_atomiquement on real files: tests make a step of the write fail through
// OperationsFichier, then compare the returned text, the target's bytes and whether a .tmp stays
// beside it. The returned text is empty on success and describes the error otherwise. The last
// test works one level up, killing processes while PartieSauvee saves and reading back what they
// leave.
const std::string ANCIEN = "{\"ancien\": true}\n";
const std::string NOUVEAU = std::string(5000, 'n') + "\nfin";

struct EcritureAtomique : ::testing::Test {
    // The faults belong to no object, so they would outlive a test stopped by a failed ASSERT;
    // this destructor still runs then and keeps them from the next test.
    ~EcritureAtomique() override { OperationsFichier::retirer_pannes(); }
    DossierDonnees dossier;
    std::string chemin = dossier.fichier("progression.cfg");
};

const char* nom_etape(EtapeFichier e) {
    switch (e) {
        case EtapeFichier::ouvrir: return "ouvrir";
        case EtapeFichier::ecrire: return "ecrire";
        case EtapeFichier::synchroniser: return "synchroniser";
        case EtapeFichier::fermer: return "fermer";
        case EtapeFichier::renommer: return "renommer";
        case EtapeFichier::synchroniser_dossier: return "synchroniser_dossier";
    }
    return "?";
}
}  // namespace

TEST_F(EcritureAtomique, RemplaceLeFichierParLesOctetsExactsSansLaisserDeTemporaire) {
    // The length is explicit because a string built from the bare literal would end at the zero
    // byte, after the "a".
    const std::string binaire("a\0b\xff\xfe\n\r", 7);
    for (const std::string& octets : {ANCIEN, std::string(), binaire, NOUVEAU}) {
        EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, octets), "");
        EXPECT_EQ(dossier.lire("progression.cfg"), octets);
        EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
    }
}

TEST_F(EcritureAtomique, UnTemporaireLaisseParUneSauvegardeInterrompueEstEcraseJamaisLu) {
    dossier.ecrire("progression.cfg.tmp", "reste d'une sauvegarde coupée, plus long que la nouvelle");
    EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
    EXPECT_EQ(dossier.lire("progression.cfg"), ANCIEN);
    EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
}

TEST_F(EcritureAtomique, ChaqueEtapeEnPanneLaisseLAncienFichierEntierEtDitPourquoi) {
    // synchroniser_dossier is left out: it comes after the rename, when the old content is already
    // replaced, and has its own test below.
    for (const EtapeFichier etape : {EtapeFichier::ouvrir, EtapeFichier::ecrire, EtapeFichier::synchroniser,
                                     EtapeFichier::fermer, EtapeFichier::renommer})
        for (const int code : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::string(nom_etape(etape)) + " " + std::strerror(code));
            ASSERT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
            // With a leftover in place, the .tmp check also covers ouvrir: the temporary must go
            // even when opening it is what fails.
            dossier.ecrire("progression.cfg.tmp", "reste");
            OperationsFichier::injecter_panne(etape, code);
            EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), std::strerror(code));
            EXPECT_EQ(dossier.lire("progression.cfg"), ANCIEN);
            EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
            // Lifted before the next turn, whose first write of ANCIEN has to succeed.
            OperationsFichier::retirer_pannes();
        }
}

TEST_F(EcritureAtomique, EcrituresCourtes) {
    // Des écritures courtes qui avancent : on reprend où l'on en était, le fichier est complet.
    ASSERT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
    // NOUVEAU has 5004 bytes: at 7 bytes a write, that takes 715 writes, the last one of 6.
    OperationsFichier::limiter_ecritures(7);
    EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), "");
    EXPECT_EQ(dossier.lire("progression.cfg"), NOUVEAU);

    // Une écriture courte puis le disque plein : rien ne change.
    ASSERT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
    OperationsFichier::injecter_panne(EtapeFichier::ecrire, ENOSPC, 3);
    EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), std::strerror(ENOSPC));
    EXPECT_EQ(dossier.lire("progression.cfg"), ANCIEN);
    EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
}

TEST_F(EcritureAtomique, LeDossierQuiNeSeSynchronisePasEstSignaleMaisLeFichierEstEnPlace) {
    OperationsFichier::injecter_panne(EtapeFichier::synchroniser_dossier, EIO);
    // An error here does not mean the old content survived: the rename is already done.
    EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), std::strerror(EIO));
    EXPECT_EQ(dossier.lire("progression.cfg"), NOUVEAU);
    EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
}

TEST_F(EcritureAtomique, DossierAbsentOuCibleQuiEstUnDossier) {
    EXPECT_EQ(Fichiers::ecrire_atomiquement(dossier.fichier("absent/progression.cfg"), NOUVEAU),
              std::strerror(ENOENT));
    ASSERT_TRUE(Fichiers::creer_dossier(dossier.fichier("progression.cfg")));
    EXPECT_NE(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), "");
    EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
}

TEST_F(EcritureAtomique, UnResteQuiNEstPasUnFichierALaPlaceDuTemporaireNeBloqueNiNeDetourne) {
    // Une FIFO ouverte en écriture attendait un lecteur pour toujours ; un lien faisait écrire ailleurs.
    ASSERT_EQ(mkfifo((chemin + ".tmp").c_str(), 0600), 0);
    {
        ChienDeGarde garde("sauvegarde sur une FIFO restée à la place du temporaire");
        EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
    }
    EXPECT_EQ(dossier.lire("progression.cfg"), ANCIEN);
    dossier.ecrire("autre.cfg", "à ne pas toucher");
    // The relative target resolves beside the link, so it is the autre.cfg just written. If the
    // link were followed and then renamed, progression.cfg would still read as NOUVEAU through it;
    // the check on autre.cfg is what tells the two cases apart.
    std::filesystem::create_symlink("autre.cfg", chemin + ".tmp");
    EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), "");
    EXPECT_EQ(dossier.lire("progression.cfg"), NOUVEAU);
    EXPECT_EQ(dossier.lire("autre.cfg"), "à ne pas toucher");
    EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
}

namespace {
// L'état numéro n : chaque champ en dépend, un mélange de deux états se verrait.
void etat(PartieSauvee& jeu, int n) {
    jeu.progression.seances = n;
    jeu.progression.theme_visuel = Progression::THEMES[n % 3];
    // Stars stay between 1 and 3, and consecutive states differ on every key: for k = 0, n = 4
    // gives 2 and n = 5 gives 3. The same 60 keys are rewritten, so one object can pass through
    // many states.
    for (int k = 0; k < 60; ++k) jeu.progression.etoiles["monde.txt#" + std::to_string(k)] = 1 + (n + k) % 3;
}

// Vide quand le fichier relu est l'état entier qu'annonce son nombre de séances.
std::string incoherence(const PartieSauvee& jeu) {
    PartieSauvee attendu;
    etat(attendu, jeu.progression.seances);
    if (jeu.progression.etoiles != attendu.progression.etoiles) return "étoiles mêlées";
    if (jeu.progression.theme_visuel != attendu.progression.theme_visuel) return "thème mêlé";
    return {};
}
}  // namespace

TEST_F(EcritureAtomique, UnEnfantTueEnPleineSauvegardeLaisseToujoursUnEtatEntier) {
    PartieSauvee jeu;
    etat(jeu, 0);
    // State 0 is on disk before the first fork, so a child killed before its first save still
    // leaves something to read.
    jeu._sauver();
    std::mt19937 alea(20240611);
    int dernier = 0;
    for (int tue = 0; tue < 1000; ++tue) {
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            close(tube[0]);
            PartieSauvee j;
            const char pret = 1;
            // The parent waits for this byte, so its random delay starts once the child is ready
            // to save, not at the fork.
            if (write(tube[1], &pret, 1) != 1) _exit(2);
            // Des sauvegardes sans fin, jusqu'au coup fatal (ou une limite, par prudence).
            for (int n = dernier + 1; n < dernier + 100000; ++n) {
                etat(j, n);
                j._sauver();
            }
            // _exit skips destructors and exit handlers, so the child does not run the fixture's
            // clean-up or go on as a second test runner.
            _exit(0);
        }
        // With the parent's write end closed, a child that dies early makes the read return 0 and
        // the ASSERT fail, instead of blocking.
        close(tube[1]);
        char pret = 0;
        ASSERT_EQ(read(tube[0], &pret, 1), 1);
        close(tube[0]);
        usleep(std::uniform_int_distribution<int>(0, 6000)(alea));
        kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);

        PartieSauvee relu;
        relu._lire_sauvegarde();
        ASSERT_FALSE(relu.progression._sauvegarde_illisible) << "après " << tue << " coups";
        // Equality is allowed, since a child may die before finishing one save. If dernier is 12
        // and the child dies while saving 15, the file holds 14 or 15.
        ASSERT_GE(relu.progression.seances, dernier) << "retour en arrière après " << tue << " coups";
        ASSERT_EQ(incoherence(relu), "") << "après " << tue << " coups";
        dernier = relu.progression.seances;
    }
    // Les enfants ont bien sauvé quelque chose avant d'être tués.
    EXPECT_GT(dernier, 0);
}
