// Encodage Vorbis : analyse par blocs, pages Ogg écrites au fil de l'eau.
#include "ecriture_ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {
// A page is a header and a body in two separate buffers, written in that order. A short write of
// either one makes the result false.
bool ecrire_page(FILE* f, const ogg_page& p) {
    return std::fwrite(p.header, 1, static_cast<size_t>(p.header_len), f) == static_cast<size_t>(p.header_len) &&
           std::fwrite(p.body, 1, static_cast<size_t>(p.body_len), f) == static_cast<size_t>(p.body_len);
}

// Toutes les structures de libvorbis, libérées ensemble quoi qu'il arrive.
struct Encodeur {
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    bool pret = false;
    FILE* f = nullptr;

    // The structures are released in the reverse order of their setup, with vorbis_info last
    // because the others depend on it. It is cleared even when pret is false, since ecrire_ogg
    // initialises it before its first return.
    ~Encodeur() {
        if (pret) {
            ogg_stream_clear(&os);
            vorbis_block_clear(&vb);
            vorbis_dsp_clear(&vd);
            vorbis_comment_clear(&vc);
        }
        vorbis_info_clear(&vi);
        if (f) std::fclose(f);
    }

    // Envoie à l'encodeur ce qu'il a d'analysé, et écrit les pages pleines.
    bool vider_blocs() {
        ogg_packet paquet;
        ogg_page page;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &paquet)) {
                ogg_stream_packetin(&os, &paquet);
                // pageout gives a page only once enough data has gathered. The remainder waits in
                // the stream for later packets or for the final flush in ecrire_ogg.
                while (ogg_stream_pageout(&os, &page) != 0)
                    if (!ecrire_page(f, page)) return false;
            }
        }
        return true;
    }
};
}  // namespace

// Samples come interleaved, one per channel for each frame. An empty string means success;
// otherwise the text says what failed.
std::string ecrire_ogg(const std::string& chemin, const std::vector<float>& entrelace, int voies, int frequence,
                       float qualite, uint32_t serie) {
    Encodeur e;
    vorbis_info_init(&e.vi);
    // The channel count is tested first, which also protects the division by voies further down.
    if (voies < 1 || vorbis_encode_init_vbr(&e.vi, voies, frequence, qualite) != 0) return "réglages Vorbis refusés";
    vorbis_comment_init(&e.vc);
    vorbis_comment_add_tag(&e.vc, "ENCODER", "tirlivane outils/sons");
    vorbis_analysis_init(&e.vd, &e.vi);
    vorbis_block_init(&e.vd, &e.vb);
    ogg_stream_init(&e.os, static_cast<int>(serie));
    // Set only once the four other structures are initialised, so that the destructor never clears
    // one that was not.
    e.pret = true;

    e.f = std::fopen(chemin.c_str(), "wb");
    if (!e.f) return "impossible d'ouvrir " + chemin;
    const std::string interrompu = "écriture interrompue : " + chemin;

    ogg_packet entete, entete_comm, entete_code;
    vorbis_analysis_headerout(&e.vd, &e.vc, &entete, &entete_comm, &entete_code);
    ogg_stream_packetin(&e.os, &entete);
    ogg_stream_packetin(&e.os, &entete_comm);
    ogg_stream_packetin(&e.os, &entete_code);
    ogg_page page;
    // Les en-têtes sur leurs propres pages, avant le son.
    while (ogg_stream_flush(&e.os, &page) != 0)
        if (!ecrire_page(e.f, page)) return interrompu;

    // The integer division leaves out an incomplete last frame: 2049 samples on two channels give
    // 1024 frames.
    const long long trames = static_cast<long long>(entrelace.size()) / voies;
    constexpr long long MORCEAU = 1024;
    for (long long debut = 0; debut < trames; debut += MORCEAU) {
        // The last piece may be shorter: 2500 frames go in as 1024, 1024 and 452.
        const int n = static_cast<int>(std::min(MORCEAU, trames - debut));
        float** tampon = vorbis_analysis_buffer(&e.vd, n);
        for (int i = 0; i < n; ++i)
            for (int v = 0; v < voies; ++v) tampon[v][i] = entrelace[static_cast<size_t>((debut + i) * voies + v)];
        vorbis_analysis_wrote(&e.vd, n);
        if (!e.vider_blocs()) return interrompu;
    }
    vorbis_analysis_wrote(&e.vd, 0);  // fin du flux
    if (!e.vider_blocs()) return interrompu;
    while (ogg_stream_flush(&e.os, &page) != 0)
        if (!ecrire_page(e.f, page)) return interrompu;
    // Buffered data may only reach the disk on closing, so the result of fclose counts as well.
    // Resetting the pointer keeps the destructor from closing the file twice.
    const bool ferme = std::fclose(e.f) == 0;
    e.f = nullptr;
    return ferme ? std::string() : interrompu;
}
