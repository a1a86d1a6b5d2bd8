// Rendu hors écran : pixels du rendu logiciel (agrandissement net, opacité et échelle héritées, neuf tranches…).
#include <gtest/gtest.h>

#include <cmath>

#include "aide_controles.h"
#include "moteur/systeme/harnais.h"
#include "moteur/arbre/panneau.h"
#include "moteur/dessin/rendu.h"
#include "moteur/dessin/texture.h"

namespace {
constexpr std::uint32_t NOIR = 0x000000ff, BLANC = 0xffffffff, ROUGE = 0xff0000ff, VERT = 0x00ff00ff, BLEU = 0x0000ffff,
                        JAUNE = 0xffff00ff, GRIS = 0x808080ff;

std::uint8_t rouge(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }

Dessin* dessin(Harnais& h, std::function<void(Rendu&, Vec2)> f) {
    auto* d = h.ajouter(std::make_unique<Dessin>(std::move(f)));
    d->definir_plein_parent(true);
    return d;
}

std::shared_ptr<Texture> rouge_bleu(Filtrage f) {
    ImageRGBA img(2, 1);
    img.definir_pixel(0, 0, Couleur::rgb(0xff0000));
    img.definir_pixel(1, 0, Couleur::rgb(0x0000ff));
    return Texture::depuis_image(img, f);
}
}  // namespace

TEST(Rendu, ProcheGardeLesBordsNetsLineaireLesAdoucit) {
    for (Filtrage f : {Filtrage::Proche, Filtrage::Lineaire}) {
        Harnais h(64, 36);
        auto tex = rouge_bleu(f);
        dessin(h, [&](Rendu& r, Vec2) { r.texture(*tex, Rect(0, 0, 16 * 20, 8 * 20)); });
        h.avancer();
        const ImageRGBA cap = h.capture();
        // Canevas 1280 × 720 sur 64 × 36 pixels : la texture couvre 16 × 8 pixels.
        int intermediaires = 0;
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t p = cap.pixel_rgba(x, 3);
            if (f == Filtrage::Proche) {
                EXPECT_EQ(p, x < 8 ? ROUGE : BLEU) << x;
            }
            if (p != ROUGE && p != BLEU) ++intermediaires;
        }
        EXPECT_EQ(intermediaires > 0, f == Filtrage::Lineaire);
        EXPECT_EQ(cap.pixel_rgba(16, 3), NOIR);
    }
}

TEST(Rendu, OpaciteEtEchelleSAppliquentAuxEnfants) {
    Harnais h(400, 225);  // échelle 0,3125 : le canevas reste en 1280 × 720
    auto* parent = h.racine().creer<Controle>();
    parent->definir_rect(Rect(0, 0, 640, 640));
    parent->definir_opacite(0.5f);
    auto* enfant = parent->ajouter(aplat(0xffffff));
    enfant->definir_plein_parent(true);
    auto* petit = enfant->ajouter(aplat(0xffffff, 1));
    petit->definir_rect(Rect(0, 0, 320, 320));
    petit->definir_opacite(0.5f);
    h.avancer();
    ImageRGBA cap = h.capture();
    // 0,5 sur noir, puis 0,25 de plus par-dessus pour le petit : ~0x80 et ~0xa0.
    EXPECT_NEAR(rouge(cap.pixel_rgba(150, 50)), 128, 2);
    EXPECT_NEAR(rouge(cap.pixel_rgba(50, 50)), 160, 2);
    // Échelle 1,5 autour du centre : le dessin déborde de 160 de chaque côté, enfants compris.
    parent->definir_opacite(1);
    petit->definir_visible(false);
    parent->definir_pivot_centre();
    parent->definir_echelle(Vec2(1.5f, 1.5f));
    h.avancer();
    cap = h.capture();
    const int bord = static_cast<int>(800 * 0.3125f);  // 250
    EXPECT_EQ(cap.pixel_rgba(bord - 1, 10), BLANC);
    EXPECT_EQ(cap.pixel_rgba(bord + 1, 10), NOIR);
    EXPECT_EQ(cap.pixel_rgba(0, 224), BLANC);  // le bas déborde de la sortie
    // Opacité nulle ou contrôle caché : rien.
    parent->definir_opacite(0);
    h.avancer();
    EXPECT_EQ(h.capture().pixel_rgba(10, 10), NOIR);
}

TEST(Rendu, NeufTranchesGardeSesCoinsATouteTaille) {
    // 6 × 6 : coins 2 × 2 rouge, vert, bleu, jaune ; bords gris ; centre blanc.
    ImageRGBA img(6, 6);
    img.remplir(Couleur::rgb(0x808080));
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) img.definir_pixel(x, y, Couleur::rgb(0xffffff));
    const std::uint32_t coins[4] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00};
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) img.definir_pixel(x + (i % 2) * 4, y + (i / 2) * 4, Couleur::rgb(coins[i]));
    StyleCadre style;
    style.texture = Texture::depuis_image(img);
    style.tranches = {2, 2, 2, 2};
    const Rect tailles[] = {{10, 10, 40, 30}, {100, 10, 200, 100}, {10, 200, 6, 6}, {400, 10, 7, 300}};
    Harnais h;
    for (const Rect& r : tailles) {
        auto* p = h.ajouter(std::make_unique<Panneau>(style));
        p->definir_rect(r);
    }
    h.avancer();
    const ImageRGBA cap = h.capture();
    for (const Rect& r : tailles) {
        const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y), x1 = static_cast<int>(r.droite()) - 1,
                  y1 = static_cast<int>(r.bas()) - 1;
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(cap.pixel_rgba(x0 + d, y0 + d), ROUGE) << r.l << "x" << r.h;
            EXPECT_EQ(cap.pixel_rgba(x1 - d, y0 + d), VERT) << r.l << "x" << r.h;
            EXPECT_EQ(cap.pixel_rgba(x0 + d, y1 - d), BLEU) << r.l << "x" << r.h;
            EXPECT_EQ(cap.pixel_rgba(x1 - d, y1 - d), JAUNE) << r.l << "x" << r.h;
        }
        EXPECT_EQ(cap.pixel_rgba(x0 + 2, y0), GRIS);  // le bord s'étire juste après le coin
        EXPECT_EQ(cap.pixel_rgba(x0 + 2, y0 + 2), BLANC);
        EXPECT_EQ(cap.pixel_rgba(x1 + 1, y0), NOIR);
    }
}

// Réduit à une échelle qui n'est pas entière (un ajusteur), un cadre ne laisse aucune fente entre ses
// neuf parts : chaque bord tombe sur un pixel, le même pour les deux parts qui le partagent.
TEST(Rendu, UnCadreReduitNeLaissePasDeFente) {
    ImageRGBA img(12, 12);
    img.remplir(Couleur::rgb(0x808080));
    StyleCadre style;
    style.texture = Texture::depuis_image(img);
    style.tranches = {4, 4, 4, 4};
    for (float k : {0.947f, 0.83f, 0.6f, 1.17f}) {
        for (bool raccourcis : {true, false}) {
            Harnais h;
            h.app().rendu()->definir_raccourcis(raccourcis);
            auto* zone = h.racine().creer<Controle>();
            zone->definir_rect(Rect(13, 17, 1000, 600));
            zone->definir_echelle(Vec2(k, k));
            auto* p = zone->ajouter(std::make_unique<Panneau>(style));
            p->definir_rect(Rect(31, 23, 517, 211));
            h.avancer(3);  // un cadre revu est posé une fois : les deux chemins sont dessinés
            const ImageRGBA cap = h.capture();
            const Rect g = p->rect_global();
            const int y = static_cast<int>(g.y + g.h / 2), x = static_cast<int>(g.x + g.l / 2);
            for (int i = static_cast<int>(std::ceil(g.x)) + 1; i < static_cast<int>(g.x + g.l) - 1; ++i)
                ASSERT_EQ(cap.pixel_rgba(i, y), GRIS) << k << " x=" << i;
            for (int j = static_cast<int>(std::ceil(g.y)) + 1; j < static_cast<int>(g.y + g.h) - 1; ++j)
                ASSERT_EQ(cap.pixel_rgba(x, j), GRIS) << k << " y=" << j;
        }
    }
}

TEST(Rendu, DisquesLissesOuFrancsEtPolygonesCreux) {
    Harnais h(200, 200);  // canevas 1280 × 1280 : échelle 0,15625
    const float k = 1280.0f / 200;
    // Une étoile à cinq branches : creuse entre ses pointes.
    std::vector<Vec2> etoile;
    for (int i = 0; i < 10; ++i) {
        const float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float r = (i % 2 ? 20.0f : 50.0f) * k;
        etoile.push_back(Vec2(150 * k + r * std::cos(a), 150 * k + r * std::sin(a)));
    }
    dessin(h, [&](Rendu& r, Vec2) {
        r.disque(Vec2(50, 50) * k, 30 * k, Couleur::rgb(0xffffff), true);
        r.disque(Vec2(150, 50) * k, 30 * k, Couleur::rgb(0xffffff), false);
        r.polygone(etoile, Couleur::rgb(0xffffff));
    });
    h.avancer();
    const ImageRGBA cap = h.capture();
    int lisse = 0, franc = 0;
    for (int x = 0; x < 100; ++x) {
        const std::uint8_t a = rouge(cap.pixel_rgba(x, 50)), b = rouge(cap.pixel_rgba(x + 100, 50));
        if (a != 0 && a != 255) ++lisse;
        if (b != 0 && b != 255) ++franc;
    }
    EXPECT_GT(lisse, 0);
    EXPECT_EQ(franc, 0);
    EXPECT_EQ(cap.pixel_rgba(50, 50), BLANC);
    EXPECT_EQ(cap.pixel_rgba(50, 85), NOIR);
    EXPECT_EQ(cap.pixel_rgba(150, 150), BLANC);  // le cœur de l'étoile
    EXPECT_EQ(cap.pixel_rgba(150, 104), BLANC);  // la pointe du haut
    EXPECT_EQ(cap.pixel_rgba(150, 182), NOIR);   // entre les deux pointes du bas
}

TEST(Rendu, CalquesAuDessusEtAuDessousDeLaRacine) {
    Harnais h(64, 36);
    h.app().calque(5).ajouter(aplat(0xff0000))->definir_rect(Rect(0, 0, 640, 720));
    h.app().calque(-1).ajouter(aplat(0x00ff00))->definir_plein_parent(true);
    h.ajouter(aplat(0x0000ff))->definir_rect(Rect(0, 0, 960, 720));
    h.avancer();
    const ImageRGBA cap = h.capture();
    EXPECT_EQ(cap.pixel_rgba(10, 10), ROUGE);  // calque 5 par-dessus l'écran
    EXPECT_EQ(cap.pixel_rgba(40, 10), BLEU);   // l'écran par-dessus le calque −1
    EXPECT_EQ(cap.pixel_rgba(60, 10), VERT);
}

TEST(Rendu, RotationTeinteEtTextureReutiliseeDUnRenduALAutre) {
    ImageRGBA blanc(4, 4);
    blanc.remplir(Couleur::rgb(0xffffff));
    auto tex = Texture::depuis_image(blanc);
    for (int tour = 0; tour < 2; ++tour) {  // deux harnais, deux rendus : la texture suit
        Harnais h(128, 72);
        auto* barre = h.ajouter(std::make_unique<Dessin>(
            [&](Rendu& r, Vec2 t) { r.texture(*tex, Rect(Vec2(), t), Couleur::rgb(0xff0000)); }));
        barre->definir_rect(Rect(240, 340, 800, 40));  // horizontale, centre en 640, 360
        barre->definir_pivot_centre();
        barre->definir_rotation(3.14159265f / 2);
        h.avancer();
        const ImageRGBA cap = h.capture();
        EXPECT_EQ(cap.pixel_rgba(64, 10), ROUGE);  // devenue verticale
        EXPECT_EQ(cap.pixel_rgba(64, 60), ROUGE);
        EXPECT_EQ(cap.pixel_rgba(30, 36), NOIR);
        EXPECT_EQ(cap.pixel_rgba(100, 36), NOIR);
    }
    // Une image remplacée est renvoyée au prochain dessin.
    Harnais h(8, 8);
    dessin(h, [&](Rendu& r, Vec2 t) { r.texture(*tex, Rect(Vec2(), t)); });
    h.avancer();
    EXPECT_EQ(h.capture().pixel_rgba(4, 4), BLANC);
    ImageRGBA vert(4, 4);
    vert.remplir(Couleur::rgb(0x00ff00));
    tex->remplacer(vert);
    h.avancer();
    EXPECT_EQ(h.capture().pixel_rgba(4, 4), VERT);
}

TEST(Rendu, UneEchelleNegativeRetourneLaTexture) {
    // Rouge à gauche, bleu à droite ; retournée autour de son centre, l'image échange ses côtés.
    struct Cas {
        Vec2 echelle;
        std::uint32_t gauche, droite;
    };
    for (const Cas& c : {Cas{{1, 1}, ROUGE, BLEU}, Cas{{-1, 1}, BLEU, ROUGE}, Cas{{1, -1}, ROUGE, BLEU},
                         Cas{{-1, -1}, BLEU, ROUGE}}) {
        Harnais h(64, 36);
        auto tex = rouge_bleu(Filtrage::Proche);
        auto* d = h.ajouter(std::make_unique<Dessin>([&](Rendu& r, Vec2 t) { r.texture(*tex, Rect(Vec2(), t)); }));
        d->definir_rect(Rect(0, 0, 320, 160));  // 16 × 8 pixels de sortie
        d->definir_pivot_centre();
        d->definir_echelle(c.echelle);
        h.avancer();
        const ImageRGBA cap = h.capture();
        EXPECT_EQ(cap.pixel_rgba(2, 4), c.gauche) << c.echelle.x << " " << c.echelle.y;
        EXPECT_EQ(cap.pixel_rgba(13, 4), c.droite) << c.echelle.x << " " << c.echelle.y;
        EXPECT_EQ(cap.pixel_rgba(20, 4), NOIR);
    }
}

TEST(Texture, SaitQuellesPartiesSontOpaques) {
    // 4 × 3 : un seul pixel à demi transparent, en (3, 0).
    ImageRGBA img(4, 3);
    img.remplir(Couleur::rgb(0x336699));
    img.definir_pixel(3, 0, Couleur(1, 1, 1, 0.5f));
    Texture t(img);
    struct Cas {
        int x, y, l, h;
        bool opaque;
    };
    for (const Cas& c : {Cas{0, 0, 4, 3, false}, Cas{0, 0, 3, 3, true}, Cas{3, 1, 1, 2, true}, Cas{2, 0, 2, 1, false},
                         Cas{0, 0, 5, 3, false}, Cas{-1, 0, 2, 2, false}, Cas{0, 0, 0, 3, false}})
        EXPECT_EQ(t.opaque(c.x, c.y, c.l, c.h), c.opaque) << c.x << "," << c.y << " " << c.l << "x" << c.h;
    // Une image neuve se réexamine.
    const long long version = t.version();
    img.remplir(Couleur::rgb(0x336699));
    t.remplacer(img);
    EXPECT_TRUE(t.opaque());
    EXPECT_NE(t.version(), version);
}

TEST(Rendu, LesPixelsTransparentsSeMelangentToujours) {
    // Un cadre opaque sauf ses quatre pixels de coin : posé sur du vert, agrandi ; ses coins laissent
    // voir le vert, le reste est rouge ; à demi opaque, tout se mêle au vert.
    ImageRGBA img(6, 6);
    img.remplir(Couleur::rgb(0xff0000));
    for (int x : {0, 5})
        for (int y : {0, 5}) img.definir_pixel(x, y, Couleur(0, 0, 0, 0));
    StyleCadre style;
    style.texture = Texture::depuis_image(img);
    style.tranches = {2, 2, 2, 2};
    for (float opacite : {1.0f, 0.5f}) {
        Harnais h;
        h.ajouter(aplat(0x00ff00))->definir_plein_parent(true);
        auto* p = h.ajouter(std::make_unique<Panneau>(style));
        p->definir_rect(Rect(100, 100, 600, 400));
        p->definir_opacite(opacite);
        // Et une texture tout opaque, étirée, à demi teintée.
        dessin(h, [&](Rendu& r, Vec2) { r.texture(*style.texture, Rect(2, 2, 4, 4), Rect(800, 100, 300, 300), Couleur(1, 1, 1, opacite)); });
        h.avancer();
        const ImageRGBA cap = h.capture();
        const std::uint32_t milieu = opacite < 1 ? 0x808000ff : ROUGE;
        EXPECT_EQ(cap.pixel_rgba(100, 100), VERT) << opacite;  // le pixel de coin, transparent
        EXPECT_EQ(cap.pixel_rgba(699, 499), VERT) << opacite;
        for (auto [x, y] : {std::pair{101, 100}, {100, 101}, {400, 300}, {698, 499}, {900, 200}}) {
            const std::uint32_t px = cap.pixel_rgba(x, y);
            EXPECT_NEAR(rouge(px), rouge(milieu), 2) << x << "," << y << " " << opacite;
            EXPECT_NEAR(static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(milieu >> 16), 2) << x << "," << y;
        }
    }
}

TEST(Rendu, LaCopieFigeeDonneLesPixelsDeLaCopieAgrandie) {
    // Un motif sans régularité, agrandi à des tailles de sortie entières ou non, qui déborde parfois
    // de la sortie (comme le fond, arrondi au pixel d'art supérieur).
    ImageRGBA img(81, 46);
    for (int y = 0; y < img.hauteur(); ++y)
        for (int x = 0; x < img.largeur(); ++x)
            img.definir_pixel(x, y, Couleur::rgb(static_cast<std::uint32_t>((x * 7919 + y * 104729) * 2654435761u) >> 8));
    auto tex = Texture::depuis_image(img);
    struct Cas {
        int l, h;
        Rect dest;
    };
    for (const Cas& c : {Cas{1280, 720, {0, 0, 1280, 720}}, Cas{1366, 768, {0, 0, 1284, 724}},
                         Cas{333, 187, {0, 0, 1296, 736}}, Cas{400, 300, {-17.5f, 30.25f, 1000, 600}}}) {
        ImageRGBA attendue, figee;
        for (bool fige : {false, true}) {
            Harnais h(c.l, c.h);
            TextureSortie copie;
            dessin(h, [&](Rendu& r, Vec2) {
                if (fige) {
                    r.texture_figee(*tex, c.dest, copie);
                } else {
                    r.texture(*tex, c.dest);
                }
            });
            h.avancer(3);
            (fige ? figee : attendue) = h.capture();
            if (fige) {
                EXPECT_EQ(copie.nb_constructions(), 1) << c.l << "x" << c.h;  // une fois pour trois images
            }
        }
        EXPECT_TRUE(figee == attendue) << c.l << "x" << c.h;
    }
}

TEST(Rendu, LaCopieFigeeSeRefaitQuandLaTextureOuLaSortieChangent) {
    ImageRGBA rouge_img(8, 4), vert_img(8, 4);
    rouge_img.remplir(Couleur::rgb(0xff0000));
    vert_img.remplir(Couleur::rgb(0x00ff00));
    auto tex = Texture::depuis_image(rouge_img);
    Harnais h(64, 36);
    TextureSortie copie;
    Vec2 decalage;
    dessin(h, [&](Rendu& r, Vec2 t) { r.texture_figee(*tex, Rect(decalage, t), copie); });
    h.avancer(2);
    EXPECT_EQ(h.capture().pixel_rgba(32, 18), ROUGE);
    tex->remplacer(vert_img);
    h.avancer(2);
    EXPECT_EQ(h.capture().pixel_rgba(32, 18), VERT);
    EXPECT_EQ(copie.nb_constructions(), 2);
    h.app().definir_taille_sortie(32, 18);  // une autre échelle : un autre rectangle de sortie
    h.avancer();
    EXPECT_EQ(copie.nb_constructions(), 3);
    decalage = Vec2(640, 0);  // la moitié droite seulement, le reste est le fond effacé
    h.avancer();
    EXPECT_EQ(copie.nb_constructions(), 4);
    const ImageRGBA cap = h.capture();
    EXPECT_EQ(cap.pixel_rgba(8, 9), NOIR);
    EXPECT_EQ(cap.pixel_rgba(24, 9), VERT);
}

TEST(Rendu, LEmpreinteSuitCeQuiFaitLesPixelsEtNeDessineRien) {
    ImageRGBA img(4, 4);
    img.remplir(Couleur::rgb(0x336699));
    auto tex = Texture::depuis_image(img);
    Harnais h(64, 36);
    Rendu& r = *h.app().rendu();
    struct Cas {
        const char* quoi;
        Couleur c = Couleur::rgb(0xff0000);
        Rect rect{10, 10, 100, 50};
        float opacite = 1;
        bool autre_image = false;
        bool lissage = false;
    };
    const auto empreinte = [&](const Cas& c) {
        r.commencer_empreinte(Couleur::rgb(0));
        r.empiler(Transformation(), c.opacite);
        r.rectangle(c.rect, c.c);
        r.texture(*tex, Rect(200, 10, 40, 40));
        r.depiler();
        return r.empreinte();
    };
    const std::uint64_t base = empreinte(Cas{"base"});
    EXPECT_EQ(empreinte(Cas{"la même"}), base);
    for (const Cas& c : {Cas{"couleur", Couleur::rgb(0xff0001)}, Cas{"place", Couleur::rgb(0xff0000), {10, 10.5f, 100, 50}},
                         Cas{"opacité", Couleur::rgb(0xff0000), {10, 10, 100, 50}, 0.99f},
                         Cas{"image", Couleur::rgb(0xff0000), {10, 10, 100, 50}, 1, true},
                         Cas{"lissage", Couleur::rgb(0xff0000), {10, 10, 100, 50}, 1, false, true}}) {
        if (c.autre_image) tex->remplacer(img);
        if (c.lissage) tex->definir_filtrage(Filtrage::Lineaire);
        EXPECT_NE(empreinte(c), base) << c.quoi;
        tex->definir_filtrage(Filtrage::Proche);
    }
    // Rien n'a été dessiné : la sortie est encore vierge.
    const ImageRGBA cap = h.capture();
    EXPECT_EQ(cap.pixel_rgba(5, 5), 0u);
}

namespace {
// Un cadre à coins crantés (pixels de coin transparents), agrandi quatre fois, tranches de 16.
StyleCadre cadre_crante() {
    ImageRGBA art(12, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 12; ++x) {
            if ((x == 0 || x == 11) && (y == 0 || y == 13)) continue;
            const bool bord = x == 0 || x == 11 || y == 0 || y == 13;
            art.definir_pixel(x, y, Couleur::rgb(bord ? 0x6b5a3a : y >= 11 ? 0xd8cfb8 : y == 1 ? 0xfffff0 : 0xfbf3e0));
        }
    StyleCadre s;
    s.texture = Texture::depuis_image(art.redimensionnee(48, 56));
    s.tranches = {16, 16, 16, 24};
    return s;
}

// De tout ce que les raccourcis du rendu touchent, à des places et des tailles qui tombent entre
// les pixels de sortie.
void construire_scene(Controle& racine) {
    static const StyleCadre cadre = cadre_crante();
    ImageRGBA motif(33, 19), uni(5, 5);
    for (int y = 0; y < motif.hauteur(); ++y)
        for (int x = 0; x < motif.largeur(); ++x)
            motif.definir_pixel(x, y, Couleur::rgb(static_cast<std::uint32_t>((x * 7919 + y * 104729) * 2654435761u) >> 8));
    uni.remplir(Couleur::rgb(0x2a9d8f));
    static const auto tex_motif = Texture::depuis_image(motif), tex_lisse = Texture::depuis_image(motif, Filtrage::Lineaire),
                      tex_uni = Texture::depuis_image(uni);
    static TextureSortie figee;
    racine.ajouter(std::make_unique<Dessin>([](Rendu& r, Vec2 t) {
        r.texture_figee(*tex_motif, Rect(Vec2(), t), figee);
        r.rectangle(Rect(10.3f, 20.7f, 300.4f, 80.2f), Couleur(1, 0.5f, 0, 0.6f));
        r.rectangle(Rect(30.5f, 40.25f, 100, 100), Couleur::rgb(0x1d5bd8));
        r.texture(*tex_lisse, Rect(400.5f, 20.3f, 150.7f, 90.1f));
        r.texture(*tex_uni, Rect(600.2f, 20.6f, 77.3f, 55.5f));
        r.texture(*tex_uni, Rect(700.2f, 20.6f, 77.3f, 55.5f), Couleur(1, 0.8f, 0.6f, 0.7f));
        r.disque(Vec2(100.4f, 400.3f), 46, Couleur::rgb(0x2a9d8f));
        r.disque(Vec2(220.7f, 400.6f), 30, Couleur(1, 1, 1, 0.4f));
        r.disque(Vec2(320.2f, 400.1f), 25, Couleur::rgb(0xd42a3c), false);
        std::vector<Vec2> etoile;
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
            etoile.push_back(Vec2(450.3f, 400.6f) + Vec2(std::cos(a), std::sin(a)) * (i % 2 ? 22.0f : 52.0f));
        }
        r.polygone(etoile, Couleur::rgb(0xf4a261));
        for (Vec2& p : etoile) p.x += 120;
        r.polygone(etoile, Couleur(0.2f, 0.3f, 0.9f, 0.5f));
    }))->definir_plein_parent(true);
    const Rect places[] = {{20.5f, 500.25f, 170.3f, 110.6f}, {210, 500, 48, 56}, {280.7f, 500.1f, 20.2f, 18.9f},
                           {330.25f, 480.5f, 400.1f, 200.3f}, {760.6f, 150.3f, 200, 130}, {1000.1f, 150.7f, 240.3f, 500.2f}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        auto* p = racine.creer<Panneau>(cadre);
        p->definir_rect(places[i]);
        if (i == 4) p->definir_opacite(0.5f);
        if (i == 5) {
            p->definir_pivot_centre();
            p->definir_echelle(Vec2(1.2f, 0.9f));
        }
    }
    StyleCadre sans_milieu = cadre;
    sans_milieu.centre = false;
    racine.creer<Panneau>(sans_milieu)->definir_rect(Rect(760.6f, 320.3f, 200, 130));
    // Retournée par une échelle négative.
    auto* retourne = racine.ajouter(std::make_unique<Dessin>([](Rendu& r, Vec2 t) { r.texture(*tex_motif, Rect(Vec2(), t)); }));
    retourne->definir_rect(Rect(760.6f, 480.3f, 160.5f, 90.25f));
    retourne->definir_pivot_centre();
    retourne->definir_echelle(Vec2(-1, 1));
}
}  // namespace

TEST(Rendu, LesRaccourcisDonnentLesPixelsDuDessinDirect) {
    // Chaque primitive posée telle quelle et mélangée, puis par les raccourcis : au pixel près, à des
    // sorties d'échelle entière ou non (trois images, pour que les cadres revus soient posés).
    struct Cas {
        int l, h;
    };
    for (const Cas& c : {Cas{1280, 720}, Cas{1920, 1080}, Cas{1366, 768}, Cas{333, 187}, Cas{1000, 1000}}) {
        ImageRGBA images[2];
        for (int raccourcis = 0; raccourcis < 2; ++raccourcis) {
            Harnais h(c.l, c.h);
            h.app().rendu()->definir_raccourcis(raccourcis == 1);
            construire_scene(h.racine());
            h.avancer(3);
            images[raccourcis] = h.capture();
            if (raccourcis) {
                EXPECT_GT(h.app().rendu()->cadres().taille(), 0u) << c.l << "x" << c.h;
            }
        }
        EXPECT_TRUE(images[0] == images[1]) << c.l << "x" << c.h;
    }
}

TEST(Rendu, UnCadreRevuALaMemeTailleEstPoseUneFois) {
    Harnais h;
    auto* p = h.ajouter(std::make_unique<Panneau>(cadre_crante()));
    p->definir_rect(Rect(100, 100, 200, 120));
    const CacheTranches& cache = h.app().rendu()->cadres();
    h.avancer();
    EXPECT_EQ(cache.pixels(), 0);  // vu une fois : pièce à pièce
    h.avancer(3);
    EXPECT_EQ(cache.pixels(), 200 * 120);
    // Un cadre qui grandit à chaque image n'est jamais posé.
    for (int i = 1; i <= 20; ++i) {
        p->definir_rect(Rect(100, 100, 200.0f + i, 120));
        h.avancer();
    }
    EXPECT_EQ(cache.pixels(), 200 * 120);
    // Ce qui ne sert plus part.
    p->definir_visible(false);
    h.avancer(static_cast<int>(CacheTranches::IMAGES_SANS_USAGE) + 60);
    EXPECT_EQ(cache.taille(), 0u);
    EXPECT_EQ(cache.pixels(), 0);
}
