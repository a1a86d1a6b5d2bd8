// Le générateur des sons du jeu : « sons DOSSIER » écrit les effets et les musiques en Ogg Vorbis.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ecriture_ogg.h"
#include "effets.h"
#include "musiques.h"

namespace {
constexpr float QUALITE_EFFETS = 0.4f;
// Une qualité plus basse pour les musiques : le jeu dans le navigateur les télécharge toutes.
constexpr float QUALITE_MUSIQUE = 0.1f;

// Numéro de série tiré du nom : le même fichier à chaque fabrication.
uint32_t serie(const std::string& nom) {
    uint32_t h = 2166136261u;
    for (unsigned char c : nom) h = (h ^ c) * 16777619u;
    return h;
}

bool ecrire(const std::string& chemin, const std::vector<float>& donnees, int voies, float qualite) {
    const std::string nom = std::filesystem::path(chemin).filename().string();
    const std::string erreur = ecrire_ogg(chemin, donnees, voies, FREQ, qualite, serie(nom));
    if (!erreur.empty()) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return false;
    }
    std::error_code ec;
    const auto taille = std::filesystem::file_size(chemin, ec);
    std::printf("%-24s %6.2f s  %7llu octets\n", nom.c_str(), static_cast<double>(donnees.size()) / voies / FREQ,
                static_cast<unsigned long long>(ec ? 0 : taille));
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : sons DOSSIER\n");
        return 2;
    }
    const std::filesystem::path dossier = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dossier, ec);
    if (ec) {
        std::fprintf(stderr, "impossible de créer %s : %s\n", dossier.string().c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    // Tout en mono : la moitié de la place ; les effets sont joués au centre, et les musiques
    // téléchargées par le jeu dans le navigateur pèsent moins.
    for (const EffetFabrique& e : fabriquer_effets())
        ok = ecrire((dossier / (e.nom + ".ogg")).string(), e.piste.mono(), 1, QUALITE_EFFETS) && ok;
    for (const MusiqueFabriquee& m : fabriquer_musiques())
        ok = ecrire((dossier / ("musique_" + m.nom + ".ogg")).string(), m.piste.mono(), 1, QUALITE_MUSIQUE) && ok;
    return ok ? 0 : 1;
}
