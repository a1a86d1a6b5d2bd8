// Png : par l'interface simplifiée de libpng, qui rend ses erreurs en valeurs (pas de longjmp ici).
#include "moteur/dessin/png.h"

#include <png.h>

#include <cstring>

// Moves pixels between ImageRGBA and PNG files through a png_image structure that is zeroed and
// given its version before any libpng call. Both directions use RGBA rows without padding,
// matching the image buffer. Failures return as text, copied from the structure before it is
// freed.
std::string Png::ecrire(const ImageRGBA& image, const std::string& chemin) {
    if (image.vide()) return "image vide : rien à écrire dans " + chemin;
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    pi.width = static_cast<png_uint_32>(image.largeur());
    pi.height = static_cast<png_uint_32>(image.hauteur());
    pi.format = PNG_FORMAT_RGBA;
    // The zero stride means tightly packed rows, and no colormap is needed for RGBA.
    const int ok = png_image_write_to_file(&pi, chemin.c_str(), 0, image.donnees(), 0, nullptr);
    std::string erreur;
    if (!ok || PNG_IMAGE_FAILED(pi)) erreur = "écriture de " + chemin + " impossible : " + pi.message;
    png_image_free(&pi);
    return erreur;
}

std::string Png::lire(const std::string& chemin, ImageRGBA& image) {
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, chemin.c_str())) {
        const std::string erreur = "lecture de " + chemin + " impossible : " + pi.message;
        png_image_free(&pi);
        return erreur;
    }
    // Set after the header is read, since that step fills in the file's own format; finish_read
    // then converts palette or grey files to RGBA.
    pi.format = PNG_FORMAT_RGBA;
    // Une image démesurée n'est pas un de nos fichiers : on refuse plutôt que d'allouer des gigaoctets.
    if (pi.width == 0 || pi.height == 0 || pi.width > 16384 || pi.height > 16384) {
        png_image_free(&pi);
        return "lecture de " + chemin + " refusée : dimensions hors bornes";
    }
    ImageRGBA lue(static_cast<int>(pi.width), static_cast<int>(pi.height));
    if (!png_image_finish_read(&pi, nullptr, lue.donnees(), 0, nullptr)) {
        const std::string erreur = "lecture de " + chemin + " impossible : " + pi.message;
        png_image_free(&pi);
        return erreur;
    }
    // Reached only after a complete decode, so on any failure the caller's image keeps its
    // previous content.
    image = std::move(lue);
    return {};
}
