// icone : l'icône du jeu, la tête de Vuraz des sprites, en PNG aux tailles des thèmes d'icônes.
// « icone DOSSIER » écrit DOSSIER/NxN/apps/tirlivane.png pour chaque taille.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "moteur/dessin/png.h"
#include "presentation/sprites.h"

namespace {
constexpr int TAILLES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Le sprite sans sa bordure transparente.
ImageRGBA rognee(const ImageRGBA& img) {
    int x0 = img.largeur(), y0 = img.hauteur(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.hauteur(); ++y)
        for (int x = 0; x < img.largeur(); ++x)
            if (img.pixel_rgba(x, y) & 0xFF) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    ImageRGBA out(x1 - x0 + 1, y1 - y0 + 1);
    out.composer(img, -x0, -y0);
    return out;
}

// Agrandie d'un facteur entier et centrée : chaque pixel d'art reste un carré net. Plus petite
// que le dessin (16 px), elle est réduite au plus proche voisin.
ImageRGBA icone(const ImageRGBA& dessin, int taille) {
    const int cote = std::max(dessin.largeur(), dessin.hauteur());
    const int k = taille / cote;
    const ImageRGBA grande = k >= 1 ? dessin.redimensionnee(dessin.largeur() * k, dessin.hauteur() * k)
                                    : dessin.redimensionnee(dessin.largeur() * taille / cote,
                                                            dessin.hauteur() * taille / cote);
    ImageRGBA out(taille, taille);
    out.composer(grande, (taille - grande.largeur()) / 2, (taille - grande.hauteur()) / 2);
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : icone DOSSIER   (écrit DOSSIER/NxN/apps/tirlivane.png)\n");
        return 1;
    }
    const ImageRGBA dessin = rognee(Sprites::image("vuraz"));
    int echecs = 0;
    for (const int t : TAILLES) {
        const std::string n = std::to_string(t);
        const std::filesystem::path dossier = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dossier, ec);
        const std::string erreur = Png::ecrire(icone(dessin, t), (dossier / "tirlivane.png").string());
        if (!erreur.empty()) {
            std::fprintf(stderr, "%s\n", erreur.c_str());
            ++echecs;
        }
    }
    return echecs ? 1 : 0;
}
