// Paires et mémoire jouées par les tuiles : mise en page, sélection, fautes et remise, délais,
// cartes face cachée, montée des notes d'une paire à l'autre, énigmes livrées de mémoire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "aide_jeux.h"
#include "jeux/jeux.h"
#include "jeux/memoire.h"
#include "jeux/paires.h"
#include "moteur/arbre/grille.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/hasard.h"
#include "son/son.h"

namespace {
const std::string PAIRES =
    "=== paires\nfamille: ortho\npaire: chat/ | cha/ton\npaire: chien/ | chiot/\npaire: va/che | veau/\n";
const std::string MEMOIRE = "=== memoire\nfamille: ortho\npaire: chat | chat\npaire: loup | lou/ve\npaire: pie | corbeau\n";

Paires& paires(Partie& p) { return *dynamic_cast<Paires*>(p.jeu); }
Memoire& memoire(Partie& p) { return *dynamic_cast<Memoire*>(p.jeu); }

// La tuile de ce côté qui montre `v`.
Tuile* cote(Partie& p, int c, const std::string& v) {
    for (Tuile* t : p.tuiles())
        if (paires(p).cote(t) == c && t->valeur == v) return t;
    return nullptr;
}

// Les cartes de la paire k.
std::vector<Tuile*> cartes(Partie& p, int k) {
    std::vector<Tuile*> out;
    for (Tuile* t : p.tuiles())
        if (memoire(p).paire_de(t) == k) out.push_back(t);
    return out;
}

// Presse les deux cartes de la paire k.
void retourner_paire(Partie& p, int k) {
    for (Tuile* t : cartes(p, k)) ASSERT_TRUE(p.presser(t));
}

// Le nombre de cartes de chaque rangée de la grille, de haut en bas.
std::vector<int> rangees(Partie& p) {
    std::map<float, int> par_y;
    for (Tuile* t : p.tuiles()) ++par_y[t->position().y];
    std::vector<int> out;
    for (const auto& [y, n] : par_y) out.push_back(n);
    return out;
}

// Ce que tient chaque voix du son : son flux et sa vitesse.
std::vector<std::pair<const FluxAudio*, double>> voix(const Son& son) {
    std::vector<std::pair<const FluxAudio*, double>> out;
    for (int i = 0; i < Son::NB_VOIX; ++i) out.emplace_back(son.voix(i).flux().get(), son.voix(i).vitesse());
    return out;
}

// Les vitesses des voix qui se sont mises à jouer l'effet `nom` depuis `avant`.
std::vector<double> nouvelles(const Son& son, const std::vector<std::pair<const FluxAudio*, double>>& avant,
                              const std::string& nom) {
    std::vector<double> out;
    const auto apres = voix(son);
    for (int i = 0; i < Son::NB_VOIX; ++i) {
        const FluxAudio* f = apres[i].first;
        if (apres[i] != avant[i] && f && f->chemin().find("/" + nom + ".ogg") != std::string::npos)
            out.push_back(apres[i].second);
    }
    return out;
}
// Juste résolue : `gagne` 0,7 s plus tard, une fois ; ensuite aucune tuile ne prend d'appui.
void gagnee_puis_muette(Partie& p) {
    EXPECT_TRUE(p.jeu->fini);
    p.attendre(0.699);
    EXPECT_EQ(p.gagne, 0);
    p.attendre(0.001);
    EXPECT_EQ(p.gagne, 1);
    for (Tuile* t : p.tuiles()) {
        EXPECT_FALSE(t->cliquable);
        p.presser(t);
        EXPECT_EQ(t->etat, "ok");
        EXPECT_FALSE(t->face_cachee);
    }
    p.attendre(1.0);
    EXPECT_EQ(p.rate, 0);
    EXPECT_EQ(p.gagne, 1);
}
}  // namespace

TEST(Paires, DeuxColonnesMelangeesAUneLargeur) {
    Hasard::graine(5);
    Partie p("=== paires\nfamille: ortho\npaire: chat | le/ pe/tit/ du/ chat/\npaire: chien | chiot\n", 0.001);
    EXPECT_EQ(p.jeu->consigne_defaut(), "Relie ce qui va ensemble.");
    p.attendre(1.0);
    EXPECT_TRUE(p.tout_tient());
    const auto tuiles = p.tuiles();
    ASSERT_EQ(tuiles.size(), 4u);
    EXPECT_EQ(paires(p).restantes, 2);
    Tuile* g[2] = {cote(p, 0, "chat"), cote(p, 0, "chien")};
    Tuile* d[2] = {cote(p, 1, "le petit du chat"), cote(p, 1, "chiot")};
    for (Tuile* t : {g[0], g[1], d[0], d[1]}) {
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->taille().x, 240);
        EXPECT_GE(t->taille().y, 80);
        // La plus longue fait 16 caractères : 36, sous le plafond de 40.
        EXPECT_EQ(t->taille_police(), 36);
    }
    // Chaque colonne à la largeur de sa tuile la plus large, l'écart de 16 entre les tuiles.
    EXPECT_EQ(g[0]->taille().x, g[1]->taille().x);
    EXPECT_EQ(d[0]->taille().x, d[1]->taille().x);
    EXPECT_GT(d[0]->taille().x, 240);
    const Rect haut = g[0]->position().y < g[1]->position().y ? g[0]->rect() : g[1]->rect();
    const Rect bas = g[0]->position().y < g[1]->position().y ? g[1]->rect() : g[0]->rect();
    EXPECT_FLOAT_EQ(bas.y - (haut.y + haut.h), 16);
    // 120 entre les colonnes, et la paire centrée dans la place.
    const Rect gauche = g[0]->parent()->rect_global(), droite = d[0]->parent()->rect_global();
    EXPECT_FLOAT_EQ(droite.x - (gauche.x + gauche.l), 120);
    const Rect place = p.place->rect_global();
    EXPECT_NEAR(gauche.x - place.x, place.x + place.l - (droite.x + droite.l), 1);
    // Mélangées : ni l'une ni l'autre colonne dans l'ordre des lignes (deux éléments s'échangent toujours).
    EXPECT_GT(g[0]->position().y, g[1]->position().y);
    EXPECT_GT(d[0]->position().y, d[1]->position().y);
}

TEST(Paires, CheminJusteVictoireEtPlusRienApres) {
    Partie p(PAIRES, 0.001);
    p.attendre(1.0);
    const std::pair<const char*, const char*> chemin[] = {{"chat", "chaton"}, {"chiot", "chien"}, {"vache", "veau"}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Gauche d'abord, puis droite d'abord : les deux sens relient.
        const int c = i == 1 ? 1 : 0;
        Tuile* a = cote(p, c, chemin[i].first);
        Tuile* b = cote(p, 1 - c, chemin[i].second);
        ASSERT_TRUE(p.presser(a));
        EXPECT_EQ(a->etat, "choisi");
        EXPECT_EQ(paires(p).choisi, a);
        ASSERT_TRUE(p.presser(b));
        EXPECT_EQ(a->etat, "ok");
        EXPECT_EQ(b->etat, "ok");
        EXPECT_EQ(paires(p).choisi, nullptr);
        EXPECT_EQ(paires(p).restantes, static_cast<int>(2 - i));
    }
    gagnee_puis_muette(p);
}

TEST(Paires, MauvaisPartenaireRemisPuisCompteDeNouveau) {
    Partie p(PAIRES, 0.001);
    p.attendre(1.0);
    Tuile* chat = cote(p, 0, "chat");
    Tuile* veau = cote(p, 1, "veau");
    for (int essai = 1; essai <= 2; ++essai) {
        ASSERT_TRUE(p.presser(chat));
        ASSERT_TRUE(p.presser(veau));
        EXPECT_EQ(p.rate, essai);
        EXPECT_EQ(veau->etat, "faux");
        EXPECT_FALSE(veau->cliquable);
        EXPECT_EQ(chat->etat, "normal") << "la tuile choisie est lâchée";
        EXPECT_EQ(paires(p).choisi, nullptr);
        p.presser(veau);  // pas encore remise : rien
        EXPECT_EQ(p.rate, essai);
        p.attendre(0.599);
        EXPECT_EQ(veau->etat, "faux");
        p.attendre(0.001);
        EXPECT_EQ(veau->etat, "normal");
        EXPECT_TRUE(veau->cliquable);
    }
    // L'appui suivant commence une sélection neuve.
    ASSERT_TRUE(p.presser(veau));
    EXPECT_EQ(paires(p).choisi, veau);
    ASSERT_TRUE(p.presser(cote(p, 0, "vache")));
    EXPECT_EQ(veau->etat, "ok");
    EXPECT_EQ(p.rate, 2);
}

TEST(Paires, ReselectionEtDoubleClic) {
    Partie p(PAIRES, 0.001);
    p.attendre(1.0);
    Tuile* chat = cote(p, 0, "chat");
    Tuile* chien = cote(p, 0, "chien");
    // Gauche, autre gauche, puis le partenaire de la seconde.
    ASSERT_TRUE(p.presser(chat));
    ASSERT_TRUE(p.presser(chien));
    EXPECT_EQ(chat->etat, "normal");
    EXPECT_EQ(chien->etat, "choisi");
    ASSERT_TRUE(p.presser(cote(p, 1, "chiot")));
    EXPECT_EQ(chien->etat, "ok");
    EXPECT_EQ(chat->etat, "normal");
    EXPECT_EQ(paires(p).restantes, 2);
    EXPECT_EQ(p.rate, 0);

    // Un double appui : marqué « double clic » à moins de 350 ms, il sélectionne une fois et
    // ne désélectionne pas ; sans la marque, le second appui désélectionne.
    struct Cas {
        bool double_clic;
        int attente_ms;
        const char* etat;
    };
    for (const Cas& c : {Cas{true, 200, "choisi"}, Cas{true, 349, "choisi"}, Cas{false, 200, "normal"},
                         Cas{true, 350, "normal"}}) {
        ASSERT_TRUE(p.presser(chat));
        p.attendre(c.attente_ms / 1000.0);
        const Vec2 centre = chat->rect_global().centre();
        p.h.appuyer(centre, BoutonSouris::Gauche, c.double_clic);
        p.h.relacher(centre);
        EXPECT_EQ(chat->etat, std::string(c.etat)) << c.double_clic << " " << c.attente_ms;
        if (chat->etat == "choisi") {
            ASSERT_TRUE(p.presser(chat));  // rendue à « normal » pour le cas suivant
        }
    }
}

TEST(Paires, PartenaireEnFormeSimpleRognee) {
    // « chat / » : sa forme simple garde une espace ; la tuile « chat » la rogne.
    const std::string bloc = "=== paires\nfamille: ortho\npaire: chat / | cha/ton\npaire: ( chien) | chiot\n";
    EXPECT_EQ(Jeux::verifier(bloc_de(bloc)), "");
    Partie p(bloc, 0.01);
    p.attendre(1.0);
    EXPECT_EQ(paires(p).partenaire(cote(p, 1, "chaton")), "chat");
    ASSERT_TRUE(p.presser(cote(p, 1, "chaton")));
    ASSERT_TRUE(p.presser(cote(p, 0, "chat")));
    ASSERT_TRUE(p.presser(cote(p, 0, "chien")));
    ASSERT_TRUE(p.presser(cote(p, 1, "chiot")));
    EXPECT_EQ(p.rate, 0);
    p.attendre(0.8);
    EXPECT_EQ(p.gagne, 1);
}

// Les deux bonnes réponses d'une paire tombent au même instant : la garde n'en laisse passer
// qu'un son, et la paire k sonne au degré 2 × (k − 1).
TEST(PairesEtMemoire, LaKiemePaireSonneAuDegreDouble) {
    for (const std::string type : {"paires", "memoire"}) {
        std::string bloc = "=== " + type + "\nfamille: ortho\n";
        const std::vector<std::string> items = {"a", "b", "c", "d", "e"};
        for (const std::string& m : items) bloc += "paire: " + m + " | " + m + m + "\n";
        Partie p(bloc, 0.005);
        Mixeur mixeur;
        Son* son = p.h.racine().creer<Son>(mixeur);
        p.attendre(1.0);
        ASSERT_EQ(Son::courant(), son);
        for (std::size_t k = 0; k < items.size(); ++k) {
            Tuile* x = p.tuile(items[k]);
            Tuile* y = p.tuile(items[k] + items[k]);
            auto avant = voix(*son);
            ASSERT_TRUE(p.presser(x));
            if (type == "paires" && k == 0) {
                EXPECT_EQ(nouvelles(*son, avant, "clic"), std::vector<double>{1.3});
            }
            p.attendre(0.05);
            avant = voix(*son);
            ASSERT_TRUE(p.presser(y));
            p.attendre(type == "memoire" ? 0.3 : 0.05);
            EXPECT_EQ(x->etat, "ok");
            EXPECT_EQ(y->etat, "ok");
            // Un seul son pour les deux tuiles ; la cinquième paire, au degré 8, est bornée à 2,0.
            EXPECT_EQ(nouvelles(*son, avant, "bonne"), std::vector<double>{Son::degre(2 * static_cast<int>(k))})
                << type << " paire " << k + 1;
            EXPECT_EQ(p.jeu->_bonnes, 2 * static_cast<int>(k + 1));
        }
        EXPECT_DOUBLE_EQ(Son::degre(8), 2.0);
    }
}

TEST(Memoire, GrilleSelonLeNombreDeCartesOuLesColonnes) {
    struct Cas {
        int lignes;
        const char* colonnes;  // "" : pas de clé
        int attendu;
        std::vector<int> rangees;
    };
    const Cas cas[] = {
        {2, "", 4, {4}},          {3, "", 4, {4, 2}},          {4, "", 4, {4, 4}},
        {5, "", 6, {6, 4}},       {6, "", 6, {6, 6}},          {7, "", 6, {6, 6, 2}},
        {8, "", 6, {6, 6, 4}},    {4, "2", 2, {2, 2, 2, 2}},   {3, "3", 3, {3, 3}},
    };
    for (const Cas& c : cas) {
        std::string bloc = "=== memoire\nfamille: ortho\n";
        if (*c.colonnes) bloc += std::string("colonnes: ") + c.colonnes + "\n";
        for (int i = 0; i < c.lignes; ++i) bloc += "paire: m" + std::to_string(i) + " | n" + std::to_string(i) + "\n";
        Partie p(bloc);
        p.attendre(1.0);
        const Memoire& m = memoire(p);
        ASSERT_NE(m.grille, nullptr);
        EXPECT_EQ(m.grille->colonnes(), c.attendu) << c.lignes << " " << c.colonnes;
        EXPECT_EQ(rangees(p), c.rangees) << c.lignes << " " << c.colonnes;
        EXPECT_EQ(m.restantes, c.lignes);
    }
}

TEST(Memoire, CartesFaceCacheeEcartsEtConsigne) {
    Hasard::graine(2);
    Partie p("=== memoire\nfamille: ortho\npaire: rond-rouge | rond/\npaire: carre-bleu | car/ré\n");
    EXPECT_EQ(p.jeu->consigne_defaut(), "Re/trou/ve les pai/res.");
    // Aucune carte ne se montre, pas même à la première image.
    const auto tuiles = p.tuiles();
    ASSERT_EQ(tuiles.size(), 4u);
    for (Tuile* t : tuiles) {
        EXPECT_TRUE(t->face_cachee);
        ASSERT_NE(t->label, nullptr) << t->texte;
        EXPECT_EQ(t->label->texte_brut(), "?");
        EXPECT_EQ(t->forme, nullptr);
        EXPECT_EQ(t->taille_police(), 40);
    }
    p.attendre(1.0);
    EXPECT_TRUE(p.tout_tient());
    // Une rangée de 190 × 110 à 18 l'une de l'autre, centrée.
    std::vector<Rect> r;
    for (Tuile* t : tuiles) r.push_back(t->rect());
    std::sort(r.begin(), r.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_GE(r[i].l, 190);
        EXPECT_GE(r[i].h, 110);
        if (i > 0) {
            EXPECT_FLOAT_EQ(r[i].x - (r[i - 1].x + r[i - 1].l), 18);
        }
    }
    const Rect g = memoire(p).grille->rect_global(), place = p.place->rect_global();
    EXPECT_NEAR(g.x - place.x, place.x + place.l - (g.x + g.l), 1);

    // Le jeton de forme : « ? » face cachée, la figure une fois retournée.
    Tuile* rond = p.tuile("rond-rouge");
    ASSERT_TRUE(p.presser(rond));
    p.attendre(0.3);
    EXPECT_FALSE(rond->face_cachee);
    EXPECT_NE(rond->forme, nullptr);
    EXPECT_EQ(rond->label, nullptr);
    // Un mot retourné montre son texte.
    Tuile* carre = p.tuile("carré");
    ASSERT_TRUE(p.presser(carre));
    p.attendre(0.3);
    ASSERT_NE(carre->label, nullptr);
    EXPECT_EQ(carre->label->texte_brut(), "carré");
}

// Une carte qui se retourne ne déplace rien : toutes les cartes ont dès le départ la taille de la
// plus grande face du jeu, qu'on les retourne une à une, par paires manquées ou trouvées.
TEST(Memoire, LesCartesNeBougentPasQuandOnLesRetourne) {
    Hasard::graine(5);
    Partie p("=== memoire\nfamille: ortho\npaire: a | hip/po/po/ta/me\npaire: chat | cro/co/di/le\n"
             "paire: pie | rond-rouge\npaire: o | ours\n");
    p.attendre(1.0);
    const auto rects = [&] {
        // La place donnée par la mise en page (l'échelle d'un appui ou d'un retournement n'y est pas).
        std::vector<Rect> r{memoire(p).grille->rect()};
        for (Tuile* t : p.tuiles()) r.push_back(t->rect());
        return r;
    };
    const std::vector<Rect> depart = rects();
    ASSERT_EQ(depart.size(), 9u);
    for (const Rect& r : std::vector<Rect>(depart.begin() + 1, depart.end())) {
        EXPECT_FLOAT_EQ(r.l, depart[1].l);
        EXPECT_FLOAT_EQ(r.h, depart[1].h);
    }
    // Chaque carte une fois montrée avec une carte d'une autre paire, puis chaque paire trouvée.
    const auto suivre = [&](double secondes) {
        for (int i = 0; i < static_cast<int>(secondes * 60); ++i) {
            p.h.avancer(1);
            ASSERT_EQ(rects(), depart) << "image " << i;
        }
    };
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(p.presser(cartes(p, k)[0]));
        ASSERT_TRUE(p.presser(cartes(p, (k + 1) % 4)[1]));
        suivre(1.4);
    }
    for (int k = 0; k < 4; ++k) {
        Tuile* a = cartes(p, k)[0];
        retourner_paire(p, k);
        suivre(0.5);
        // La face la plus large tient dans sa carte.
        if (a->label) {
            EXPECT_LE(a->label->rect().l, a->rect().l - 2 * 22) << a->texte;
        }
    }
    EXPECT_TRUE(memoire(p).fini);
}

TEST(Memoire, EssaiManqueBloqueUnQuartDeSecondeDePlusSansFaute) {
    Partie p(MEMOIRE, 0.001);
    p.attendre(1.0);
    Tuile* chat = cartes(p, 0)[0];
    Tuile* loup = cartes(p, 1)[0];
    Tuile* pie = cartes(p, 2)[0];
    ASSERT_TRUE(p.presser(chat));
    EXPECT_FALSE(chat->face_cachee);
    EXPECT_EQ(memoire(p).ouvertes.size(), 1u);
    p.presser(chat);  // déjà visible : rien
    EXPECT_EQ(memoire(p).ouvertes.size(), 1u);
    ASSERT_TRUE(p.presser(loup));
    EXPECT_TRUE(memoire(p).bloque);
    EXPECT_TRUE(memoire(p).ouvertes.empty());
    // Une troisième carte pendant que les deux se montrent : ignorée.
    p.attendre(0.5);
    p.presser(pie);
    EXPECT_TRUE(pie->face_cachee);
    p.attendre(0.499);
    EXPECT_FALSE(chat->face_cachee);
    p.attendre(0.001);
    EXPECT_TRUE(chat->face_cachee);
    EXPECT_TRUE(loup->face_cachee);
    p.attendre(0.249);
    p.presser(pie);
    EXPECT_TRUE(pie->face_cachee) << "encore bloqué 1,249 s après la seconde carte";
    p.attendre(0.001);
    EXPECT_FALSE(memoire(p).bloque);
    ASSERT_TRUE(p.presser(pie));
    EXPECT_FALSE(pie->face_cachee);
    // Ni faute, ni « faux », ni secousse.
    EXPECT_EQ(p.rate, 0);
    for (Tuile* t : p.tuiles()) {
        EXPECT_NE(t->etat, "faux");
        EXPECT_EQ(t->decalage().x, 0);
    }
}

TEST(Memoire, PaireTrouveeVerteUnQuartDeSecondePlusTardPuisVictoire) {
    Partie p(MEMOIRE, 0.001);
    p.attendre(1.0);
    for (int k = 0; k < 3; ++k) {
        const auto c = cartes(p, k);
        retourner_paire(p, k);
        EXPECT_EQ(memoire(p).restantes, 2 - k) << "compté tout de suite";
        EXPECT_FALSE(memoire(p).bloque);
        p.attendre(0.249);
        EXPECT_EQ(c[0]->etat, "normal");
        p.attendre(0.001);
        EXPECT_EQ(c[0]->etat, "ok");
        EXPECT_EQ(c[1]->etat, "ok");
        if (k < 2) p.attendre(0.2);
    }
    gagnee_puis_muette(p);
}

TEST(Memoire, DeuxPairesCoupSurCoupPassentToutesDeuxAuVert) {
    Partie p("=== memoire\nfamille: ortho\npaire: chat | chat\npaire: loup | loup\n", 0.001);
    p.attendre(1.0);
    // La seconde paire trouvée pendant le quart de seconde de la première.
    for (int k = 0; k < 2; ++k) {
        retourner_paire(p, k);
        p.attendre(0.1);
    }
    p.attendre(0.2);
    for (Tuile* t : p.tuiles()) EXPECT_EQ(t->etat, "ok");
    p.attendre(1.0);
    EXPECT_EQ(p.gagne, 1);
}

TEST(Memoire, JamaisTrouveeDuPremierCoupJamaisDeFaute) {
    Partie p(MEMOIRE, 0.01);
    p.attendre(1.0);
    for (int k = 0; k < 3; ++k) {
        // D'abord une carte de cette paire avec une de la suivante (la dernière paire ne peut
        // plus se manquer), puis la paire.
        if (k < 2) {
            ASSERT_TRUE(p.presser(cartes(p, k)[0]));
            ASSERT_TRUE(p.presser(cartes(p, k + 1)[0]));
            EXPECT_TRUE(memoire(p).bloque);
            p.attendre(1.3);
        }
        retourner_paire(p, k);
        p.attendre(0.3);
    }
    p.attendre(0.8);
    EXPECT_EQ(p.gagne, 1);
    EXPECT_EQ(p.rate, 0);
}

TEST(Memoire, LibereeEnPleinDelaiNeFaitPlusRien) {
    for (bool meme_paire : {false, true}) {
        Partie p(MEMOIRE, 0.01);
        p.attendre(1.0);
        ASSERT_TRUE(p.presser(cartes(p, 0)[0]));
        ASSERT_TRUE(p.presser(cartes(p, meme_paire ? 0 : 1)[meme_paire ? 1 : 0]));
        const PoigneeFaible<Controle> jeu(p.jeu);
        p.jeu->liberer();
        p.attendre(2.0);  // sous ASan : aucune étape ne touche une carte détruite
        EXPECT_FALSE(jeu);
        EXPECT_EQ(p.gagne, 0);
    }
}

// Chaque mémoire livrée se gagne sans faute ; celles qui débordent de la place ne débordent que
// par la largeur de leur grille (6 colonnes de 190 et 5 écarts de 18 : 1230), et restent dans le
// canevas, donc pressables, en attendant l'ajusteur de l'écran d'énigme.
TEST(Memoire, LesMemoiresLivreesSeGagnent) {
    Hasard::graine(11);
    Banque banque;
    banque.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
    int n = 0;
    std::vector<std::string> trop_larges;
    for (const Bloc& b : banque.blocs) {
        if (b.type != "memoire" || !Jeux::verifier(b).empty()) continue;
        Partie p(b);
        ASSERT_NE(p.jeu, nullptr) << b.source;
        p.attendre(1.0);
        if (!p.tout_tient()) {
            trop_larges.push_back(b.source);
            const Rect g = memoire(p).grille->rect_global(), place = p.place->rect_global();
            EXPECT_GT(memoire(p).grille->taille_min_combinee().x, LARGEUR_ENIGME) << b.source;
            EXPECT_GE(g.y, place.y) << b.source;
            EXPECT_LE(g.y + g.h, place.y + place.h) << b.source;
            EXPECT_GE(g.x, 0) << b.source;
            EXPECT_LE(g.x + g.l, 1280) << b.source;
        }
        EXPECT_TRUE(resoudre(p, n % 3 == 0 ? 1 : 0)) << b.source;
        ++n;
    }
    EXPECT_GT(n, 0);
    std::string liste;
    for (const std::string& s : trop_larges) liste += " " + s;
    std::printf("%d mémoires livrées gagnées ; %zu plus larges que la place :%s\n", n, trop_larges.size(),
                liste.c_str());
}
