// Des parties entières, par le vrai chemin des entrées : la route d'un niveau du titre au résultat et
// retour, relue par un jeu relancé ; puis chaque niveau livré joué par un joueur qui se trompe parfois.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "aide_joueur_jeu.h"
#include "moteur/systeme/hasard.h"
#include "presentation/carte.h"

namespace {
// La note d'un niveau : trois étoiles jusqu'au tiers des énigmes, deux jusqu'à leur nombre, sinon une.
int note(int erreurs, int enigmes) {
    const int nb = std::max(1, enigmes);
    if (erreurs > nb) return 1;
    if (erreurs > nb / 3) return 2;
    return 3;
}
}  // namespace

TEST(Partie, LaRouteDUnNiveauDuTitreAuResultatEtRetour) {
    std::string fichier_sauve;
    std::string cle;
    int etoiles = 0;
    {
        JeuEssai e({.sauvegarde = true});
        JoueurJeu joueur{e};
        joueur.fautes = [](int n) { return n == 1 ? 1 : 0; };  // une faute dans la deuxième énigme
        ASSERT_EQ(joueur.ecran(), "titre");
        e.attendre(0.4);
        ASSERT_TRUE(e.cliquer("Jouer  ▶"));
        e.attendre(0.4);
        ASSERT_TRUE(e.cliquer(e.h.trouver<Carte>("monde 1")));
        e.attendre(0.4);
        ASSERT_EQ(e.jeu->progression.monde_i, 0);
        ASSERT_TRUE(e.cliquer(e.h.trouver<Carte>("niveau 1")));
        e.h.avancer();
        ASSERT_EQ(e.jeu->partie.mode, Mode::Niveau);
        ASSERT_EQ(joueur.ecran(), "page");
        ASSERT_TRUE(joueur.jouer_jusqu_au_resultat()) << joueur.probleme;
        ASSERT_EQ(joueur.ecran(), "resultat");
        const auto [total, faites] = e.jeu->sequence.nb_enigmes();
        int fiches = 0;  // les fiches de règle se jouent mais ne comptent pas
        for (const Etape& s : e.jeu->sequence.seq) fiches += s.sorte == Etape::Sorte::Enigme && s.enigme->type == "regle";
        EXPECT_EQ(total, joueur.enigmes_jouees - fiches);
        EXPECT_EQ(e.jeu->partie.erreurs_niveau, joueur.rates);
        EXPECT_GE(joueur.rates, 1);
        cle = Progression::_cle(e.jeu->catalogue, 0, 0);
        etoiles = note(joueur.rates, total);
        EXPECT_EQ(e.jeu->progression.etoiles[cle], etoiles);
        // Retour à la liste des niveaux : la carte montre les étoiles gagnées.
        e.attendre(2.0);
        ASSERT_TRUE(e.cliquer("Niveaux"));
        e.attendre(0.4);
        Carte* carte = e.h.trouver<Carte>("niveau 1");
        ASSERT_NE(carte, nullptr);
        EXPECT_EQ(tous_dans<Controle>(*carte, "icone etoile").size(), static_cast<std::size_t>(etoiles));
        const auto fichier = nlohmann::json::parse(e.donnees.lire("progression.cfg"));
        EXPECT_EQ(fichier["partie"]["etoiles"][cle], etoiles);
        EXPECT_EQ(fichier["partie"]["monde"], 0);
        EXPECT_FALSE(fichier["partie"]["a_revoir"].empty()) << "la faute met son énigme à revoir";
        fichier_sauve = e.donnees.lire("progression.cfg");
    }
    // Un nouveau contrôleur relit le fichier.
    JeuEssai relance({.sauvegarde = true, .reprendre = fichier_sauve});
    EXPECT_EQ(relance.jeu->progression.etoiles[cle], etoiles);
    EXPECT_FALSE(relance.jeu->progression.a_revoir.empty());
    EXPECT_NE(relance.bouton("Révision  (" + std::to_string(relance.jeu->progression.a_revoir.size()) + ")"), nullptr);
}

// Chaque niveau des mondes livrés se joue jusqu'à son résultat, une faute glissée dans une énigme
// sur quatre ; les étoiles sauvées suivent la note.
TEST(Partie, ChaqueNiveauLivreSeJoueEtSesEtoilesSontSauvees) {
    Hasard::graine(4);
    JeuEssai e({.sauvegarde = true});
    JoueurJeu joueur{e};
    joueur.fautes = [](int n) { return n % 4 == 2 ? 1 : 0; };
    const Catalogue& cat = e.jeu->catalogue;
    int niveaux = 0;
    for (int m = 0; m < static_cast<int>(cat.mondes.size()); ++m)
        for (int n = 0; n < static_cast<int>(cat.mondes[static_cast<std::size_t>(m)].niveaux.size()); ++n) {
            const std::string qui = cat.niveau(m, n)->source;
            e.jeu->jouer_niveau(m, n);
            e.h.avancer();
            const int rates_avant = joueur.rates;
            ASSERT_TRUE(joueur.jouer_jusqu_au_resultat()) << qui << " : " << joueur.probleme;
            ASSERT_EQ(joueur.ecran(), "resultat") << qui;
            const int erreurs = joueur.rates - rates_avant;
            EXPECT_EQ(e.jeu->partie.erreurs_niveau, erreurs) << qui;
            const int attendu = note(erreurs, e.jeu->sequence.nb_enigmes().first);
            EXPECT_EQ(e.jeu->progression.etoiles_de(cat, m, n), attendu) << qui;
            ++niveaux;
        }
    EXPECT_EQ(niveaux, 28);
    EXPECT_GT(joueur.enigmes_jouees, 150);  // toutes jouées à l'écran, pas sautées
    EXPECT_GT(joueur.rates, 30);
    EXPECT_TRUE(e.jeu->progression._monde_termine(cat, 3));
    const auto fichier = nlohmann::json::parse(e.donnees.lire("progression.cfg"));
    EXPECT_EQ(fichier["partie"]["etoiles"].size(), 28u);
}
