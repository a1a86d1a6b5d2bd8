// Décodage Ogg Vorbis par libvorbisfile, la lecture passant par SDL_RWops.
#include "moteur/audio/decodeur_ogg.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "moteur/systeme/fichiers.h"

namespace {
// Feeds libvorbisfile through SDL_RWops callbacks and turns its per-channel output into
// interleaved stereo. ouvrir must succeed before lire or aller_a do anything, and it closes the
// previous file first, so one object can serve several files in turn. A non-null _vf is the only
// mark of an open file.
size_t rw_lire(void* dst, size_t taille, size_t nombre, void* source) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), dst, taille, nombre);
}
int rw_deplacer(void* source, ogg_int64_t decalage, int depuis) {
    const int sdl = depuis == SEEK_SET ? RW_SEEK_SET : depuis == SEEK_CUR ? RW_SEEK_CUR : RW_SEEK_END;
    return SDL_RWseek(static_cast<SDL_RWops*>(source), decalage, sdl) < 0 ? -1 : 0;
}
int rw_fermer(void* source) { return SDL_RWclose(static_cast<SDL_RWops*>(source)); }
long rw_position(void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); }
}  // namespace

DecodeurOgg::~DecodeurOgg() { fermer(); }

bool DecodeurOgg::ouvrir(const std::string& chemin) {
    fermer();
    // Un fichier qui n'est pas ordinaire (une FIFO) bloquerait le jeu dès l'ouverture : pas de son.
    SDL_RWops* rw = Fichiers::ouvrir_flux_sdl(chemin);
    if (!rw) return false;
    auto* vf = new OggVorbis_File;
    const ov_callbacks rappels{rw_lire, rw_deplacer, rw_fermer, rw_position};
    if (ov_open_callbacks(rw, vf, nullptr, 0, rappels) != 0) {
        // Sur un échec, libvorbisfile ne ferme pas la source.
        SDL_RWclose(rw);
        delete vf;
        return false;
    }
    // From here on libvorbisfile owns the source: ov_clear closes it through rw_fermer, so the
    // failure path below must not call SDL_RWclose as well.
    const vorbis_info* info = ov_info(vf, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        ov_clear(vf);
        delete vf;
        return false;
    }
    _vf = vf;
    _frequence = static_cast<int>(info->rate);
    _voies = info->channels;
    const ogg_int64_t total = ov_pcm_total(vf, -1);
    // ov_pcm_total returns a negative code when the source can't be seeked; all such codes become
    // -1, the value for an unknown length.
    _longueur = total < 0 ? -1 : static_cast<long long>(total);
    return true;
}

void DecodeurOgg::fermer() {
    if (!_vf) return;
    ov_clear(_vf);
    delete _vf;
    _vf = nullptr;
    _frequence = _voies = 0;
    _longueur = -1;
}

int DecodeurOgg::lire(float* stereo, int trames) {
    if (!_vf) return -1;
    int faites = 0;
    int trous = 0;
    while (faites < trames) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(_vf, &pcm, trames - faites, &section);
        if (n == 0) break;
        // Up to seven holes are skipped per call; the eighth falls through to the error test
        // below, which bounds the loop on a badly damaged file.
        if (n == OV_HOLE && ++trous < 8) continue;  // un trou dans les données : on saute
        // Frames already decoded are handed over first, so -1 is returned only when the call has
        // produced nothing.
        if (n < 0) return faites > 0 ? faites : -1;
        const float* g = pcm[0];
        const float* d = _voies > 1 ? pcm[1] : pcm[0];
        float* o = stereo + 2 * faites;
        for (long i = 0; i < n; ++i) {
            o[2 * i] = g[i];
            o[2 * i + 1] = d[i];
        }
        faites += static_cast<int>(n);
    }
    return faites;
}

bool DecodeurOgg::aller_a(long long trame) {
    if (!_vf) return false;
    return ov_pcm_seek(_vf, std::max(0LL, trame)) == 0;
}
