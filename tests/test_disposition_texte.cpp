// Disposition du texte stylé avec les vraies polices : retours à la ligne, sauts, centrage, hauteurs.
#include <gtest/gtest.h>

#include <algorithm>

#include "lecture/syllabes.h"
#include "moteur/dessin/disposition_texte.h"
#include "moteur/dessin/recherche_polices.h"
#include "moteur/systeme/utf8.h"
#include "presentation/ui.h"

namespace {
// Les faces, l'encre et le trait du jeu, donnés au moteur comme au démarrage.
[[maybe_unused]] const bool MOTEUR_REGLE = (UI::regler_moteur(), true);


const Couleur NOIR = Couleur::rgb(0x2b2a33);
const Couleur BLEU = Couleur::rgb(0x1d5bd8);
const Couleur ROUGE = Couleur::rgb(0xd42a3c);

int mesure(std::string_view t, int taille = 36) { return Polices::largeur(UI::POLICE_REGULIERE, taille, t); }

std::string texte_ligne(const LigneTexte& l) {
    std::string s;
    for (const MorceauTexte& m : l.morceaux) s += m.texte;
    return s;
}

std::vector<std::string> lignes(const TexteDispose& d) {
    std::vector<std::string> v;
    for (const LigneTexte& l : d.lignes) v.push_back(texte_ligne(l));
    return v;
}

ParametresTexte params(float largeur, bool retour = true, bool centre = false) {
    ParametresTexte p;
    p.taille = 36;
    p.largeur = largeur;
    p.retour_auto = retour;
    p.centre = centre;
    return p;
}

}  // namespace

TEST(DispositionTexte, LesPolicesSontLaEtMesurent) {
    ASSERT_GT(mesure("chat"), 0) << "police introuvable sous " << UI::POLICE_REGULIERE;
    EXPECT_GT(mesure("chat chat"), mesure("chat"));
    EXPECT_GT(Polices::largeur(UI::POLICE_GRASSE, 36, "chat"), 0);
    // Une face que rien ne fournit, pas même le système : pas de plantage.
    const auto familles = RecherchePolices::familles();
    RecherchePolices::definir_familles({});
    EXPECT_EQ(Polices::largeur("fonts/absente.ttf", 36, "chat"), 0);
    RecherchePolices::definir_familles(familles);
}

TEST(DispositionTexte, CoupeAuxEspacesEtJetteLesEspacesDeCoupure) {
    const TexteStyle t{{"le chat dort sur le tapis", NOIR}};
    struct Cas { std::string tient; std::vector<std::string> attendu; };
    for (const Cas& c : {Cas{"le chat dort", {"le chat dort", "sur le tapis"}},
                         Cas{"le chat dort sur le tapis", {"le chat dort sur le tapis"}},
                         Cas{"le chat dort sur", {"le chat dort sur", "le tapis"}}}) {
        const TexteDispose d = disposer_texte(t, params(static_cast<float>(mesure(c.tient)) + 1));
        EXPECT_EQ(lignes(d), c.attendu) << c.tient;
        for (const LigneTexte& l : d.lignes) {
            ASSERT_FALSE(l.morceaux.empty());
            EXPECT_EQ(l.morceaux.front().x, 0) << "une ligne coupée ne commence pas par une espace";
            EXPECT_LE(l.largeur, mesure(c.tient) + 1);
        }
    }
    // Sans retour automatique, tout reste sur une ligne quelle que soit la largeur.
    EXPECT_EQ(lignes(disposer_texte(t, params(50, false))), std::vector<std::string>{"le chat dort sur le tapis"});
}

TEST(DispositionTexte, UnMotColoreParSyllabesNeSeCoupePasEntreSesSegments) {
    // « un chapeau » : le mot est fait de deux segments, la coupure ne peut venir qu'à l'espace.
    const TexteStyle t{{"un ", NOIR}, {"cha", BLEU}, {"peau", ROUGE}};
    const TexteDispose d = disposer_texte(t, params(static_cast<float>(mesure("chapeau")) + 2));
    ASSERT_EQ(d.lignes.size(), 2u);
    EXPECT_EQ(texte_ligne(d.lignes[0]), "un");
    EXPECT_EQ(texte_ligne(d.lignes[1]), "chapeau");
    ASSERT_EQ(d.lignes[1].morceaux.size(), 2u);
    EXPECT_EQ(d.lignes[1].morceaux[0].couleur, BLEU);
    EXPECT_EQ(d.lignes[1].morceaux[1].couleur, ROUGE);
    EXPECT_EQ(d.lignes[1].morceaux[1].x, d.lignes[1].morceaux[0].largeur);
}

TEST(DispositionTexte, UnMotSeulTropLargeEstCoupeEntreDeuxCaracteres) {
    const std::string mot = "anticonstitutionnellement";
    const float max = static_cast<float>(mesure("anticon")) + 1;
    const TexteDispose d = disposer_texte({{"un " + mot, NOIR}}, params(max));
    const std::vector<std::string> v = lignes(d);
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v.front(), "un") << "le mot long commence sa propre ligne";
    std::string recolle;
    for (std::size_t i = 1; i < v.size(); ++i) {
        recolle += v[i];
        EXPECT_LE(d.lignes[i].largeur, max);
        EXPECT_FALSE(v[i].empty());
    }
    EXPECT_EQ(recolle, mot) << "rien n'est perdu à la coupure";
    // Des caractères de plusieurs octets ne sont jamais coupés en deux.
    const TexteDispose e = disposer_texte({{"éééééééééééééééééé", NOIR}}, params(static_cast<float>(mesure("ééé")) + 1));
    for (const LigneTexte& l : e.lignes) EXPECT_EQ(texte_ligne(l).size() % 2, 0u);
}

TEST(DispositionTexte, SautsDeLigneEtLignesVides) {
    const MetriquesPolice m = Polices::metriques(UI::POLICE_REGULIERE, 36);
    const TexteDispose d = disposer_texte({{"a\nb", NOIR}, {"\n\nc", BLEU}}, params(0, false));
    EXPECT_EQ(lignes(d), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_FLOAT_EQ(d.hauteur, 4.0f * d.lignes[0].hauteur);
    EXPECT_GE(d.lignes[0].hauteur, m.hauteur);
    EXPECT_FLOAT_EQ(d.lignes[3].y, 3.0f * d.lignes[0].hauteur);
    // Un texte vide a une ligne : une étiquette vide garde la hauteur d'une ligne.
    EXPECT_EQ(disposer_texte({}, params(0)).lignes.size(), 1u);
}

TEST(DispositionTexte, CentrageDeChaqueLigne) {
    const TexteStyle t{{"le chat dort sur le tapis", NOIR}};
    const float largeur = static_cast<float>(mesure("le chat dort sur")) + 40;
    const TexteDispose d = disposer_texte(t, params(largeur, true, true));
    ASSERT_EQ(d.lignes.size(), 2u);
    for (const LigneTexte& l : d.lignes) {
        const float gauche = l.morceaux.front().x;
        const float droite = l.morceaux.back().x + l.morceaux.back().largeur;
        EXPECT_NEAR(gauche, largeur - droite, 1.0f) << texte_ligne(l);
        EXPECT_EQ(gauche, static_cast<int>(gauche)) << "au pixel près";
    }
    // Sans largeur offerte, les lignes sont centrées dans la plus large.
    const TexteDispose e = disposer_texte({{"un\nchapeau", NOIR}}, params(0, false, true));
    EXPECT_EQ(e.lignes[1].morceaux.front().x, 0);
    EXPECT_NEAR(e.lignes[0].morceaux.front().x, (e.largeur - e.lignes[0].largeur) / 2, 1.0f);
}

TEST(DispositionTexte, LaHauteurSuitLaLargeurOfferte) {
    const TexteStyle t{{"Le petit chat gris dort sur le grand tapis rouge du salon.", NOIR}};
    float precedente = 0;
    for (float largeur : {2000.0f, 600.0f, 300.0f, 150.0f}) {
        const TexteDispose d = disposer_texte(t, params(largeur));
        EXPECT_GT(d.hauteur, precedente) << largeur;
        EXPECT_LE(d.largeur, largeur);
        precedente = d.hauteur;
    }
    // Un segment plus grand agrandit sa ligne, la ligne de base est commune.
    const TexteDispose d = disposer_texte({{"petit ", NOIR}, {"GRAND", NOIR, false, 60}}, params(0, false));
    ASSERT_EQ(d.lignes[0].morceaux.size(), 2u);
    EXPECT_GT(d.hauteur, Polices::metriques(UI::POLICE_REGULIERE, 36).interligne);
    EXPECT_EQ(d.lignes[0].morceaux[0].ligne_base, d.lignes[0].morceaux[1].ligne_base);
    EXPECT_GT(d.lignes[0].morceaux[0].y, d.lignes[0].morceaux[1].y);
}

TEST(DispositionTexte, LesTrousSoulignesRestentEntiersEtVisibles) {
    // Un trou est fait d'espaces soulignés : il n'est ni une coupure ni effacé en début de ligne.
    const TexteStyle t{{"Le ", NOIR}, {"   ", Couleur::rgb(0xe09a00), true}, {" dort.", NOIR}};
    const TexteDispose une = disposer_texte(t, params(0, false));
    ASSERT_EQ(une.lignes.size(), 1u);
    ASSERT_EQ(une.lignes[0].morceaux.size(), 3u);
    EXPECT_TRUE(une.lignes[0].morceaux[1].souligne);
    EXPECT_EQ(une.lignes[0].morceaux[1].texte, "   ");
    const TexteDispose coupee = disposer_texte(t, params(static_cast<float>(mesure("Le ")) + 1));
    ASSERT_GE(coupee.lignes.size(), 2u);
    EXPECT_EQ(coupee.lignes[1].morceaux.front().texte, "   ");
    EXPECT_EQ(coupee.lignes[1].morceaux.front().x, 0);
}

TEST(DispositionTexte, LesSegmentsGrasPrennentLaFaceGrasse) {
    const TexteDispose d = disposer_texte({{"chat", NOIR, false, 0, true}, {" chat", NOIR}}, params(0, false));
    ASSERT_EQ(d.lignes[0].morceaux.size(), 2u);
    EXPECT_EQ(d.lignes[0].morceaux[0].face, UI::POLICE_GRASSE);
    EXPECT_EQ(d.lignes[0].morceaux[1].face, UI::POLICE_REGULIERE);
    EXPECT_EQ(d.lignes[0].morceaux[0].largeur, Polices::largeur(UI::POLICE_GRASSE, 36, "chat"));
}

TEST(DispositionTexte, LesEspacesInsecablesNeCoupentJamais) {
    // La typographie française colle « », ?, !, :, ; à leur mot par U+00A0 ou U+202F.
    const std::string nbsp = "\u00A0", fine = "\u202F";
    const std::string eau = "«" + nbsp + "eau" + nbsp + "».";
    struct Cas { TexteStyle texte; std::string queue; };
    for (const Cas& c : {Cas{{{"on écrit " + eau, NOIR}}, eau},
                         Cas{{{"Qui est-ce" + fine + "?", NOIR}}, "est-ce" + fine + "?"},
                         // Comme le fait le découpage en syllabes : l'espace insécable est un segment à lui.
                         Cas{{{"on écrit ", NOIR}, {"«", NOIR}, {nbsp, NOIR}, {"eau", BLEU}, {nbsp, NOIR},
                              {"».", NOIR}},
                             eau}}) {
        std::string tout;
        for (const Segment& s : c.texte) tout += s.texte;
        const std::string tete = tout.substr(0, tout.size() - c.queue.size() - 1);  // sans l'espace
        // Assez large pour la tête et la moitié de la queue.
        const float largeur = static_cast<float>(mesure(tete + " ") + mesure(c.queue) / 2);
        const TexteDispose d = disposer_texte(c.texte, params(largeur));
        EXPECT_EQ(lignes(d), (std::vector<std::string>{tete, c.queue})) << tout;
    }
    // L'espace insécable se voit comme une espace de sa largeur.
    const TexteDispose d = disposer_texte({{"a" + nbsp + "b", NOIR}}, params(0, false));
    EXPECT_EQ(d.lignes[0].largeur, mesure("a" + nbsp + "b"));
    EXPECT_GT(mesure("a" + nbsp + "b"), mesure("ab"));
}

TEST(DispositionTexte, UneLiaisonNeCoupeJamaisEtGardeSonArc) {
    // Comme le rend l'aide à la lecture : l'espace de la liaison est un segment insécable sous un arc.
    const TexteStyle t{{"Regarde ", NOIR}, {"le", NOIR}, {"s", BLEU}, {" ", BLEU, false, 0, false, true, true},
                       {"oi", BLEU}, {"seaux", ROUGE}};
    const TexteDispose d = disposer_texte(t, params(static_cast<float>(mesure("Regarde les o")) + 1));
    EXPECT_EQ(lignes(d), (std::vector<std::string>{"Regarde", "les oiseaux"})) << "les deux mots passent ensemble";
    const auto& m = d.lignes.at(1).morceaux;
    const auto arc = std::find_if(m.begin(), m.end(), [](const MorceauTexte& x) { return x.arc; });
    ASSERT_NE(arc, m.end()) << "une espace seule sous un arc reste à dessiner";
    EXPECT_EQ(arc->texte, " ");
    EXPECT_GT(arc->x, 0);
}

TEST(DispositionTexte, UnTresLongMotSansEspaceSeCoupeEnLignesPleines) {
    // Un titre de monde de 16 000 lettres figeait le jeu : chaque ligne remesurait tout le reste.
    struct Cas {
        const char* quoi;
        TexteStyle texte;
        std::string mot;  // ce qui doit se retrouver, lignes recollées
    };
    std::string lettres;
    for (int i = 0; i < 20000; ++i) lettres += static_cast<char>('a' + i % 26);
    std::string balise, syllabes;
    for (int i = 0; i < 3000; ++i) balise += "pa/(t)", syllabes += "pat";
    std::string e_accent;
    for (int i = 0; i < 3000; ++i) e_accent += "é";
    const Cas cas[] = {
        {"des lettres", {{lettres, NOIR}}, lettres},
        {"après un mot court", {{"un " + lettres, NOIR}}, lettres},
        {"des syllabes balisées", Syl::bb(balise), syllabes},
        {"des lettres de deux octets", {{e_accent, NOIR}}, e_accent},
    };
    const float max = 400;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const TexteDispose d = disposer_texte(c.texte, params(max));
        std::vector<std::string> v = lignes(d);
        if (!v.empty() && v.front() == "un") v.erase(v.begin());
        ASSERT_GT(v.size(), 10u);
        std::string recolle;
        for (std::size_t i = 0; i < v.size(); ++i) {
            recolle += v[i];
            const LigneTexte& l = d.lignes[d.lignes.size() - v.size() + i];
            EXPECT_LE(l.largeur, max) << i;
            // Pleine : le caractère suivant n'y tenait plus (mesuré avec elle, ou posé après elle
            // quand la ligne est faite de plusieurs segments).
            if (i + 1 < v.size()) {
                std::size_t n = 1;
                while (n < v[i + 1].size() && (static_cast<unsigned char>(v[i + 1][n]) & 0xC0) == 0x80) ++n;
                const std::string suivant = v[i + 1].substr(0, n);
                EXPECT_TRUE(mesure(v[i] + suivant) > max || l.largeur + mesure(suivant) > max) << i;
            }
        }
        EXPECT_EQ(recolle, c.mot) << "rien n'est perdu à la coupure";
    }
}

TEST(DispositionTexte, UnCaractereSansLargeurEnTeteDeLigneNeFaitPasDeborderLeSuivant) {
    // Trouvé par le fuzz : « \x02\x00t » à 4 pixels mettait « t » après le « \x00 » sans largeur,
    // sur une ligne de 5 pixels.
    const TexteStyle t{{std::string("\x02\x00", 2), NOIR}, {"t", BLEU}};
    const float max = 4;
    ASSERT_GT(mesure("t", 12), max);
    ParametresTexte p = params(max);
    p.taille = 12;
    const TexteDispose d = disposer_texte(t, p);
    for (const LigneTexte& l : d.lignes) {
        std::size_t caracteres = 0;
        for (const MorceauTexte& m : l.morceaux) caracteres += Utf8::longueur(m.texte);
        if (caracteres > 1) EXPECT_LE(l.largeur, max) << texte_ligne(l);
    }
    EXPECT_EQ(lignes(d).back(), "t");
}
