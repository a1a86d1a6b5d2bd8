// PNG : aller-retour exact d'une image, erreurs rendues en messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "moteur/dessin/png.h"

namespace fs = std::filesystem;

// Writes a 5 by 3 image with opaque, half-transparent and untouched pixels, reads it back and
// compares the two, then tries writes and reads that must fail. The process id in the directory
// name keeps parallel runs from sharing files.
TEST(Png, AllerRetourExactEtMessagesDErreur) {
    const fs::path dossier = fs::temp_directory_path() / ("tirlivane_png_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    ImageRGBA img(5, 3);
    img.definir_pixel(0, 0, Couleur::rgb(0xff0000));
    img.definir_pixel(4, 2, Couleur::rgb(0x2a9d8f).avec_alpha(0.5f));
    img.definir_pixel(2, 1, Couleur::rgb(0xffffff));
    const std::string chemin = (dossier / "img.png").string();
    EXPECT_EQ(Png::ecrire(img, chemin), "");
    ImageRGBA relue;
    EXPECT_EQ(Png::lire(chemin, relue), "");
    EXPECT_EQ(relue, img);

    EXPECT_NE(Png::ecrire(img, (dossier / "absent" / "x.png").string()), "");
    EXPECT_NE(Png::ecrire(ImageRGBA(), (dossier / "vide.png").string()), "");
    std::ofstream((dossier / "faux.png").string()) << "pas une image";
    // Its known width of 1 would change if a failing read resized the output before giving up.
    ImageRGBA garde(1, 1);
    EXPECT_NE(Png::lire((dossier / "faux.png").string(), garde), "");
    EXPECT_EQ(garde.largeur(), 1) << "une lecture ratée ne touche pas l'image";
    EXPECT_NE(Png::lire((dossier / "absent.png").string(), garde), "");
    fs::remove_all(dossier);
}
