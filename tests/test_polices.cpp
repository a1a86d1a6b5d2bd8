// Polices : textes tramés une seule fois, à l'échelle réelle, avec leur contour et la face de secours.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "aide_dossier.h"
#include "aide_ecrans.h"
#include "aide_garde.h"
#include "moteur/dessin/polices.h"
#include "moteur/dessin/recherche_polices.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"
#include "presentation/ui.h"

TEST(Polices, UnTexteTrameUneFoisPuisServiDuCache) {
    const Couleur blanc = Couleur::rgb(0xffffff);
    const std::uint64_t avant = Polices::nb_tramages();
    const TexteTrame a = Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", blanc);
    ASSERT_NE(a.texture, nullptr) << "police introuvable sous " << UI::POLICE_GRASSE;
    EXPECT_EQ(Polices::nb_tramages(), avant + 1);
    EXPECT_EQ(Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", blanc).texture, a.texture);
    EXPECT_EQ(Polices::nb_tramages(), avant + 1) << "même texte, même style : rien de plus à tramer";

    // Chaque élément de la clé compte.
    Polices::trame(UI::POLICE_REGULIERE, 34, "Jouer  ▶", blanc);
    Polices::trame(UI::POLICE_GRASSE, 36, "Jouer  ▶", blanc);
    Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", Couleur::rgb(0x2b2a33));
    Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", blanc, 5, Couleur::rgb(0x103030));
    Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", blanc, 5, Couleur::rgb(0x000000));
    Polices::trame(UI::POLICE_GRASSE, 34, "Jouer  ▶", blanc, 0, Couleur(), 2.0f);
    Polices::trame(UI::POLICE_GRASSE, 34, "Jouer", blanc);
    EXPECT_EQ(Polices::nb_tramages(), avant + 8);

    // Rien à tramer pour un texte vide.
    EXPECT_EQ(Polices::trame(UI::POLICE_GRASSE, 34, "", blanc).texture, nullptr);
}

TEST(Polices, TrameALEchelleReelleEtMesureEnPixelsLogiques) {
    const Couleur c = Couleur::rgb(0x2b2a33);
    const TexteTrame x1 = Polices::trame(UI::POLICE_REGULIERE, 30, "éléphant", c, 0, Couleur(), 1.0f);
    const TexteTrame x2 = Polices::trame(UI::POLICE_REGULIERE, 30, "éléphant", c, 0, Couleur(), 2.0f);
    ASSERT_NE(x2.texture, nullptr);
    EXPECT_NE(x1.texture, x2.texture);
    // Deux fois plus de pixels réels, la même place logique (à l'arrondi des glyphes près).
    EXPECT_NEAR(x2.texture->largeur(), 2 * x1.texture->largeur(), 4);
    EXPECT_NEAR(x2.largeur, x1.largeur, 2.0f);
    EXPECT_NEAR(x1.largeur, Polices::largeur(UI::POLICE_REGULIERE, 30, "éléphant"), 1.0f);
    EXPECT_EQ(x1.texture->filtrage(), Filtrage::Lineaire);
    // Une autre taille logique qui tombe sur les mêmes pixels (15 à l'échelle 2 : 30 pixels) sert la
    // même image, mais à sa propre place logique : deux fois plus petite que le 30 à l'échelle 1.
    const TexteTrame x3 = Polices::trame(UI::POLICE_REGULIERE, 15, "éléphant", c, 0, Couleur(), 2.0f);
    EXPECT_EQ(x3.texture, x1.texture);
    EXPECT_FLOAT_EQ(x3.largeur, x1.largeur / 2);
    EXPECT_FLOAT_EQ(Polices::trame(UI::POLICE_REGULIERE, 30, "éléphant", c, 0, Couleur(), 1.0f).largeur, x1.largeur);

    // Le contour agrandit le texte de son épaisseur de chaque côté, et se voit sous le texte.
    const TexteTrame o = Polices::trame(UI::POLICE_GRASSE, 30, "Suite", Couleur::rgb(0xffffff), 5, Couleur::rgb(0xff0000));
    const TexteTrame n = Polices::trame(UI::POLICE_GRASSE, 30, "Suite", Couleur::rgb(0xffffff));
    EXPECT_NEAR(o.largeur, n.largeur + 10, 1.0f);
    EXPECT_FLOAT_EQ(o.contour, 5.0f);
    int rouges = 0, blancs = 0;
    const ImageRGBA& img = o.texture->image();
    for (int y = 0; y < img.hauteur(); ++y)
        for (int x = 0; x < img.largeur(); ++x) {
            const std::uint32_t p = img.pixel_rgba(x, y);
            rouges += p == 0xff0000ffu;
            blancs += p == 0xffffffffu;
        }
    EXPECT_GT(rouges, 100);
    EXPECT_GT(blancs, 100);
}

TEST(Polices, UneFaceAbsenteNeFaitRienTomber) {
    // Ni dans les ressources ni, ici, parmi les polices du système.
    const auto familles = RecherchePolices::familles();
    RecherchePolices::definir_familles({});
    EXPECT_EQ(Polices::fonte("fonts/absente.ttf", 30), nullptr);
    EXPECT_EQ(Polices::trame("fonts/absente.ttf", 30, "chat", Couleur()).texture, nullptr);
    EXPECT_EQ(Polices::metriques("fonts/absente.ttf", 30).hauteur, 30);
    std::string essais;
    EXPECT_FALSE(Polices::disponible("fonts/absente.ttf", &essais));
    EXPECT_NE(essais.find("fonts/absente.ttf"), std::string::npos) << essais;
    RecherchePolices::definir_familles(familles);
}

TEST(Polices, UnDossierDeRessourcesSansPoliceOuAvecUnePoliceAbimeeDessineQuandMeme) {
    namespace fs = std::filesystem;
    // Le dossier d'un auteur (TIRLIVANE_RESSOURCES) n'a souvent pas de fonts/ : aucun texte ne se
    // dessinait. Les polices du jeu prennent le relais, et celles du système après elles.
    struct Cas {
        const char* quoi;
        std::function<void(const fs::path&)> poser;
    };
    const Cas cas[] = {
        {"sans fonts/", [](const fs::path&) {}},
        {"une police abîmée", [](const fs::path& f) { std::ofstream(f / "Andika-Regular.ttf") << "pas une police"; }},
        {"une police vide", [](const fs::path& f) { std::ofstream(f / "Andika-Regular.ttf"); }},
        {"une FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo((f / "Andika-Regular.ttf").c_str(), 0600), 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierTemp d;
        fs::create_directories(fs::path(d.chemin()) / "fonts");
        c.poser(fs::path(d.chemin()) / "fonts");
        setenv("TIRLIVANE_RESSOURCES", d.chemin().c_str(), 1);
        Polices::fermer();
        {
            ChienDeGarde garde(std::string("police lue depuis ") + c.quoi);
            EXPECT_NE(Polices::trame(UI::POLICE_REGULIERE, 30, "chat", Couleur()).texture, nullptr);
        }
        EXPECT_TRUE(Polices::disponible(UI::POLICE_REGULIERE));
        unsetenv("TIRLIVANE_RESSOURCES");
        Polices::fermer();
    }
    // Un chemin absolu qui ne mène à rien : le système donne Andika.
    EXPECT_NE(Polices::fonte("/nulle/part/Andika-Regular.ttf", 30), nullptr);
    Polices::fermer();
}

TEST(Polices, LeSystemeDonneAndikaPuisDejaVuSansParFontconfig) {
    const auto fichiers = [](const std::string& face) {
        std::vector<std::string> noms;
        for (const auto& f : RecherchePolices::dans_le_systeme(face)) noms.push_back(Fichiers::nom(f.chemin));
        return noms;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(fichiers("fonts/Andika-Regular.ttf"), (V{"Andika-Regular.ttf", "DejaVuSans.ttf"}));
    EXPECT_EQ(fichiers("fonts/Andika-Bold.ttf"), (V{"Andika-Bold.ttf", "DejaVuSans-Bold.ttf"}));
    // La face de secours reste DejaVu : Andika n'a pas ses flèches.
    EXPECT_EQ(fichiers("fonts/DejaVuSans-Bold.ttf"), (V{"DejaVuSans-Bold.ttf"}));
    EXPECT_EQ(fichiers("fonts/Autre.ttf"), (V{"Andika-Regular.ttf", "DejaVuSans.ttf"}));
    // fontconfig rend toujours une police, au besoin d'une autre famille : elle ne compte pas.
    const auto familles = RecherchePolices::familles();
    RecherchePolices::definir_familles({"Pas Une Police Du Tout"});
    EXPECT_EQ(fichiers("fonts/Andika-Regular.ttf"), V{});
    RecherchePolices::definir_familles(familles);
}

TEST(Polices, LeDossierDUnAuteurSansPolicesMontreLesMemesTextesQueLeJeu) {
    namespace fs = std::filesystem;
    // Le contenu livré, sans fonts/ ni sons/ à côté.
    DossierTemp auteur;
    const std::string livre = Fichiers::racine_ressources();
    for (const char* d : {"enigmes", "mondes"}) fs::create_directory_symlink(fs::path(livre) / d, fs::path(auteur.chemin()) / d);
    const auto bouton_jouer = [](const std::string& ressources) {
        JeuEssai e({.ressources = ressources, .dessin = true});
        e.attendre(3);
        const Bouton* b = e.bouton("Jouer  ▶");
        EXPECT_NE(b, nullptr);
        const Vec2 c = b ? e.h.centre_dessine(*b) : Vec2();
        const ImageRGBA image = e.h.capture();
        std::vector<std::uint32_t> zone;
        for (int y = -20; y < 20; ++y)
            for (int x = -80; x < 80; ++x) zone.push_back(image.pixel_rgba(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y));
        return zone;
    };
    const auto jeu = bouton_jouer(""), sien = bouton_jouer(auteur.chemin());
    ASSERT_EQ(jeu.size(), sien.size());
    int differents = 0;
    for (std::size_t i = 0; i < jeu.size(); ++i) differents += jeu[i] != sien[i];
    EXPECT_EQ(differents, 0) << "la légende de « Jouer  ▶ » ne se dessine pas de la même façon";
}

namespace {
// Les faces, l'encre et le trait du jeu, donnés au moteur comme au démarrage.
[[maybe_unused]] const bool MOTEUR_REGLE = (UI::regler_moteur(), true);

// Le texte tramé tel que SDL_ttf le donne d'une seule fonte, sans rien d'autre.
ImageRGBA rendu_direct(const char* face, int taille, const char* texte, const Couleur& c) {
    const SDL_Color sdl{c.r8(), c.g8(), c.b8(), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(Polices::fonte(face, taille), texte, sdl);
    ImageRGBA img = ImageRGBA::depuis_surface(s);
    SDL_FreeSurface(s);
    return img;
}

// La petite image se retrouve dans la grande en (x0, y0) (les pixels transparents se valent tous).
bool meme_zone(const ImageRGBA& grande, int x0, int y0, const ImageRGBA& petite) {
    for (int y = 0; y < petite.hauteur(); ++y)
        for (int x = 0; x < petite.largeur(); ++x) {
            const std::uint32_t a = grande.pixel_rgba(x0 + x, y0 + y), b = petite.pixel_rgba(x, y);
            if (a != b && ((a & 0xff) || (b & 0xff))) return false;
        }
    return x0 + petite.largeur() <= grande.largeur() && y0 + petite.hauteur() <= grande.hauteur();
}
}  // namespace

TEST(Polices, LesFlechesQuAndikaNAPasViennentDeLaFaceDeSecours) {
    const Couleur blanc = Couleur::rgb(0xffffff), bord = Couleur::rgb(0x103030);
    const int taille = 34;
    TTF_Font* andika = Polices::fonte(UI::POLICE_GRASSE, taille);
    TTF_Font* dejavu = Polices::fonte(UI::POLICE_SECOURS_GRASSE, taille);
    ASSERT_NE(andika, nullptr);
    ASSERT_NE(dejavu, nullptr) << "police de secours introuvable sous " << UI::POLICE_SECOURS_GRASSE;
    struct Cas { std::string texte, avant, fleche; };
    for (const Cas& c : {Cas{"Jouer  ▶", "Jouer  ", "▶"}, Cas{"◀ Retour", "", "◀"}}) {
        const char32_t code = Utf8::decoder(c.fleche)[0];
        ASSERT_FALSE(TTF_GlyphIsProvided32(andika, code)) << "Andika a maintenant " << c.fleche;
        int minx, maxx, miny, maxy, avance;
        ASSERT_EQ(TTF_GlyphMetrics32(dejavu, code, &minx, &maxx, &miny, &maxy, &avance), 0);
        // La flèche compte pour l'avance de DejaVu, le reste pour sa mesure dans Andika.
        const int x_fleche = Polices::largeur(UI::POLICE_GRASSE, taille, c.avant);
        const std::string apres = c.texte.substr(c.avant.size() + c.fleche.size());
        EXPECT_EQ(Polices::largeur(UI::POLICE_GRASSE, taille, c.texte),
                  x_fleche + avance + Polices::largeur(UI::POLICE_GRASSE, taille, apres)) << c.texte;

        // À l'échelle 1, la flèche tramée est celle de DejaVu, entière, posée sur la ligne de base
        // d'Andika ; l'image a la hauteur d'une ligne d'Andika.
        const TexteTrame t = Polices::trame(UI::POLICE_GRASSE, taille, c.texte, blanc);
        ASSERT_NE(t.texture, nullptr);
        const ImageRGBA& img = t.texture->image();
        EXPECT_GE(img.largeur(), Polices::largeur(UI::POLICE_GRASSE, taille, c.texte));
        EXPECT_EQ(img.hauteur(), Polices::metriques(UI::POLICE_GRASSE, taille).hauteur);
        const ImageRGBA seule = rendu_direct(UI::POLICE_SECOURS_GRASSE, taille, c.fleche.c_str(), blanc);
        const int dy = TTF_FontAscent(andika) - TTF_FontAscent(dejavu);
        EXPECT_TRUE(meme_zone(img, x_fleche, dy, seule)) << c.texte;
        int pleins = 0;
        for (int y = 0; y < seule.hauteur(); ++y)
            for (int x = 0; x < avance; ++x) pleins += img.pixel_rgba(x_fleche + x, dy + y) == 0xffffffffu;
        EXPECT_GT(pleins, 100) << "la flèche est pleine, pas une case vide";

        // Avec un contour : la même place plus le contour, la flèche cernée de sa couleur.
        const TexteTrame o = Polices::trame(UI::POLICE_GRASSE, taille, c.texte, blanc, 5, bord);
        ASSERT_NE(o.texture, nullptr);
        EXPECT_EQ(o.texture->largeur(), img.largeur() + 10);
        EXPECT_FLOAT_EQ(o.contour, 5.0f);
        EXPECT_EQ(o.texture->hauteur(), img.hauteur() + 10);
        int blancs = 0, cernes = 0;
        for (int y = 0; y < o.texture->hauteur(); ++y)
            for (int x = x_fleche; x < x_fleche + avance + 10; ++x) {
                const std::uint32_t p = o.texture->image().pixel_rgba(x, y);
                blancs += p == 0xffffffffu;
                cernes += p == 0x103030ffu;
            }
        EXPECT_GT(blancs, 100) << c.texte;
        EXPECT_GT(cernes, 100) << c.texte;
    }
}

TEST(Polices, UnTexteQuAndikaSaitDessinerNePassePasParLaSecours) {
    const Couleur c = Couleur::rgb(0x2b2a33);
    for (const char* texte : {"Jouer", "« eau » : l'été\u00A0!"}) {
        int l = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(Polices::fonte(UI::POLICE_REGULIERE, 30), texte, &l, &h), 0);
        EXPECT_EQ(Polices::largeur(UI::POLICE_REGULIERE, 30, texte), l) << texte;
        const TexteTrame t = Polices::trame(UI::POLICE_REGULIERE, 30, texte, c);
        ASSERT_NE(t.texture, nullptr);
        EXPECT_EQ(t.texture->image(), rendu_direct(UI::POLICE_REGULIERE, 30, texte, c)) << texte;
    }
}
