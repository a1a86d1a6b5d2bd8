// Chargement des flux audio : décodage complet ou simple vérification du fichier.
#include "moteur/audio/flux_audio.h"

#include "moteur/audio/decodeur_ogg.h"

// Builds streams in two ways: decoded whole into memory, where charger_ogg ends in depuis_trames
// for the final checks, or left on disk with only the path, frequency and length recorded. Failure
// gives a null pointer in both.
std::shared_ptr<FluxAudio> FluxAudio::depuis_trames(std::vector<float> stereo, int frequence) {
    if (frequence <= 0 || stereo.size() < 2) return nullptr;
    auto f = std::make_shared<FluxAudio>();
    f->_frequence = frequence;
    f->_longueur = static_cast<long long>(stereo.size() / 2);
    // Drops a trailing half frame: 7 floats make 3 frames, so 6 are kept.
    stereo.resize(static_cast<size_t>(f->_longueur) * 2);
    f->_trames = std::move(stereo);
    return f;
}

std::shared_ptr<FluxAudio> FluxAudio::charger_ogg(const std::string& chemin) {
    DecodeurOgg d;
    if (!d.ouvrir(chemin)) return nullptr;
    std::vector<float> tout;
    // The length can be -1, and is only a hint here: the loop reads until lire returns 0.
    if (d.longueur() > 0) tout.reserve(static_cast<size_t>(d.longueur()) * 2);
    constexpr int MORCEAU = 4096;
    std::vector<float> morceau(2 * MORCEAU);
    for (;;) {
        const int n = d.lire(morceau.data(), MORCEAU);
        if (n < 0) return nullptr;
        if (n == 0) break;
        tout.insert(tout.end(), morceau.begin(), morceau.begin() + 2 * n);
    }
    auto f = depuis_trames(std::move(tout), d.frequence());
    if (f) f->_chemin = chemin;
    return f;
}

// The local decoder only proves that the file opens and closes on return; playback needs its own.
std::shared_ptr<FluxAudio> FluxAudio::ouvrir_ogg_continu(const std::string& chemin) {
    DecodeurOgg d;
    if (!d.ouvrir(chemin)) return nullptr;
    auto f = std::make_shared<FluxAudio>();
    f->_continu = true;
    f->_frequence = d.frequence();
    f->_longueur = d.longueur();
    f->_chemin = chemin;
    return f;
}
