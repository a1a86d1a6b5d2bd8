// Les briques de base du moteur : UTF-8, couleurs, images logicielles.
#include <gtest/gtest.h>

#include "moteur/dessin/couleur.h"
#include "moteur/dessin/image_rgba.h"
#include "moteur/systeme/utf8.h"

TEST(Utf8, CompteLesCaracteresEtRemplaceLesOctetsInvalides) {
    EXPECT_EQ(Utf8::longueur("é"), 1u);
    EXPECT_EQ(Utf8::longueur("éléphant"), 8u);
    EXPECT_EQ(Utf8::valide("a\xff" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf8::valide("\xC3"), "\xEF\xBF\xBD");          // séquence tronquée
    EXPECT_EQ(Utf8::valide("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // demi-code
    EXPECT_EQ(Utf8::valide("déjà ✓"), "déjà ✓");
    EXPECT_EQ(Utf8::minuscules("ÉLÉPHANT Œuf"), "éléphant œuf");
    EXPECT_EQ(Utf8::rogner(" \t x y\r\n"), "x y");
}

TEST(Utf8, EchapperGardeUneLigneLisible) {
    struct Cas { std::string_view brut; const char* montre; };
    for (const Cas& c : {Cas{"a\nb\tc\rd", "a\\nb\\tc\\rd"},
                         Cas{std::string_view("\0\x1b[31m\x7f", 7), "\\x00\\x1B[31m\\x7F"},
                         Cas{"\xff\xc3", "\\xFF\\xC3"},                       // invalides, séquence tronquée
                         Cas{"\xc2\x85\xc2\x9b", "\\xC2\\x85\\xC2\\x9B"},  // contrôles C1 (U+0085 coupe une ligne)
                         Cas{"déjà « ✓ » \xEF\xBF\xBD \\n", "déjà « ✓ » \xEF\xBF\xBD \\n"}})  // tout le reste tel quel
        EXPECT_EQ(Utf8::echapper(c.brut), c.montre) << c.montre;
}

TEST(Couleur, CodesHexadecimaux) {
    struct Cas { const char* texte; bool hex; };
    for (const Cas& c : {Cas{"2a9d8f", true}, {"#2A9D8F", true}, {"abc", true}, {"#abcd", true},
                         {"2a9d8fff", true}, {"12345", false}, {"", false}, {"#", false}, {"vert", false},
                         {"2a9d8g", false}})
        EXPECT_EQ(Couleur::est_hex(c.texte), c.hex) << c.texte;
    EXPECT_EQ(Couleur::depuis_hex("#2a9d8f").en_hex(), "2a9d8f");
    EXPECT_EQ(Couleur::depuis_hex("f00").en_hex(), "ff0000");
    EXPECT_EQ(Couleur::depuis_hex("zz", Couleur::rgb(0x2a9d8f)), Couleur::rgb(0x2a9d8f));
    EXPECT_EQ(Couleur::rgb(0x808080).foncee(0.5f).en_hex(), "404040");
    EXPECT_EQ(Couleur::rgb(0x000000).eclaircie(0.5f).en_hex(), "808080");
}

TEST(ImageRGBA, AgrandissementAuPlusProcheGardeLesBordsNets) {
    ImageRGBA img(2, 1);
    img.definir_pixel(0, 0, Couleur::rgb(0xff0000));
    img.definir_pixel(1, 0, Couleur::rgb(0x0000ff));
    img.definir_pixel(5, 5, Couleur::rgb(0xffffff));  // hors de l'image : ignoré
    const ImageRGBA g = img.redimensionnee(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(g.pixel_rgba(x, y), x < 4 ? 0xff0000ffu : 0x0000ffffu) << x << "," << y;
    EXPECT_EQ(img.pixel_rgba(-1, 0), 0u);
}

TEST(ImageRGBA, ComposerPoseParDessusSansAssombrirEtRogneLesBords) {
    // Sur du transparent, la source reste telle quelle (pas d'alpha prémultiplié qui noircit) ;
    // sur de l'opaque, le mélange suit l'alpha de la source ; ce qui déborde est ignoré.
    ImageRGBA source(2, 1);
    source.definir_pixel(0, 0, Couleur::octets(255, 255, 255, 128));
    source.definir_pixel(1, 0, Couleur::octets(255, 0, 0, 0));
    ImageRGBA dest(3, 2);
    dest.definir_pixel(1, 1, Couleur::rgb(0x000000));
    dest.definir_pixel(2, 1, Couleur::rgb(0x0000ff));
    dest.composer(source, 0, 0);
    dest.composer(source, 1, 1);
    dest.composer(source, -1, 0);  // seul le pixel transparent entre
    dest.composer(source, 2, -1);  // tout sort par le haut
    EXPECT_EQ(dest.pixel_rgba(0, 0), 0xffffff80u);
    EXPECT_EQ(dest.pixel_rgba(1, 0), 0u);
    EXPECT_EQ(dest.pixel_rgba(1, 1), 0x808080ffu);
    EXPECT_EQ(dest.pixel_rgba(2, 1), 0x0000ffffu) << "un pixel transparent ne change rien";
    // Deux voiles l'un sur l'autre : l'alpha se cumule, la couleur reste la leur.
    ImageRGBA voile(1, 1);
    voile.definir_pixel(0, 0, Couleur::octets(255, 255, 255, 128));
    dest.composer(voile, 0, 0);
    EXPECT_EQ(dest.pixel_rgba(0, 0), 0xffffffc0u);
}
