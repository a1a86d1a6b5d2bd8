// L'écriture atomique : quelle que soit l'étape qui lâche, le fichier d'avant reste entier.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "aide_dossier.h"
#include "moteur/fichiers.h"
#include "moteur/operations_fichier.h"

namespace {
const std::string ANCIEN = "{\"ancien\": true}\n";
const std::string NOUVEAU = std::string(5000, 'n') + "\nfin";

struct EcritureAtomique : ::testing::Test {
    ~EcritureAtomique() override { OperationsFichier::retirer_pannes(); }
    DossierTemporaire dossier;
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
    for (const EtapeFichier etape : {EtapeFichier::ouvrir, EtapeFichier::ecrire, EtapeFichier::synchroniser,
                                     EtapeFichier::fermer, EtapeFichier::renommer})
        for (const int code : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::string(nom_etape(etape)) + " " + std::strerror(code));
            ASSERT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
            dossier.ecrire("progression.cfg.tmp", "reste");
            OperationsFichier::injecter_panne(etape, code);
            EXPECT_EQ(Fichiers::ecrire_atomiquement(chemin, NOUVEAU), std::strerror(code));
            EXPECT_EQ(dossier.lire("progression.cfg"), ANCIEN);
            EXPECT_FALSE(dossier.existe("progression.cfg.tmp"));
            OperationsFichier::retirer_pannes();
        }
}

TEST_F(EcritureAtomique, EcrituresCourtes) {
    // Des écritures courtes qui avancent : on reprend où l'on en était, le fichier est complet.
    ASSERT_EQ(Fichiers::ecrire_atomiquement(chemin, ANCIEN), "");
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
