// Le lecteur : réglages depuis la boucle principale, rendu interpolé dans le rappel audio.
#include "moteur/audio/lecteur.h"

#include <algorithm>
#include <cmath>

#include "moteur/audio/anneau_audio.h"
#include "moteur/audio/decodeur_ogg.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/mixeur.h"

namespace {
// Plays one stream at a variable speed, with settings made from the main loop and sound produced
// in the audio callback. Both sides meet in _p, which the main-loop methods touch under
// Mixeur::Verrou, while opening, seeking and decoding stay outside it so that file work doesn't
// hold up the callback. A stream in memory is read in place; a continuous one passes through
// _anneau, first filled by jouer and then topped up by _alimenter. _rendre interpolates between
// neighbouring frames and adds the result to acc, along with the fading remainder of a sound cut
// short.
constexpr int CAPACITE_ANNEAU = static_cast<int>(Mixeur::ANNEAU_SECONDES * Mixeur::FREQUENCE);
constexpr int AVANCE = static_cast<int>(Mixeur::AVANCE_SECONDES * Mixeur::FREQUENCE);
// En dessous, on attend l'image suivante pour décoder un morceau plus utile.
constexpr int MORCEAU_MIN = 2048;
// Ce qui reste d'un son coupé net s'éteint en quelques millisecondes au lieu de claquer.
constexpr float DECROISSANCE_RELIQUAT = 0.996f;

// Les deux sortes de sources, lues trame par trame par la même boucle de rendu.
struct SourceMemoire {
    const float* t;
    long long n;
    // A reference into _p, so the read position outlives this source, which is rebuilt for each
    // block.
    long long& suivante;
    bool boucle;
    bool manque() const { return false; }
    bool lire(float* f) {
        if (suivante >= n) {
            if (!boucle) return false;
            suivante = 0;
        }
        f[0] = t[2 * suivante];
        f[1] = t[2 * suivante + 1];
        ++suivante;
        return true;
    }
};

struct SourceAnneau {
    AnneauAudio& anneau;
    bool fin;
    // Plus rien de décodé alors que le flux continue : on attend sans avancer.
    bool manque() const { return !fin && anneau.disponibles() == 0; }
    bool lire(float* f) { return anneau.tirer(f[0], f[1]); }
};

}  // namespace

Lecteur::Lecteur(Mixeur& mixeur) : _mixeur(mixeur) {}

Lecteur::~Lecteur() = default;

void Lecteur::definir_flux(std::shared_ptr<FluxAudio> flux) {
    // Ouvrir le fichier se fait hors du verrou.
    if (flux && flux->en_continu()) {
        if (!_anneau) _anneau = std::make_unique<AnneauAudio>(CAPACITE_ANNEAU);
        if (!_decodeur) _decodeur = std::make_unique<DecodeurOgg>();
        // The same file already open is kept as it is; jouer seeks before decoding anyway.
        if (_chemin_decode != flux->chemin() || !_decodeur->ouvert()) {
            _chemin_decode = _decodeur->ouvrir(flux->chemin()) ? flux->chemin() : std::string();
        }
    }
    std::shared_ptr<FluxAudio> ancien;
    {
        Mixeur::Verrou v(_mixeur);
        _couper();
        const bool continu = flux && flux->en_continu();
        _p.trames = flux && !continu ? flux->trames().data() : nullptr;
        _p.nb_trames = flux && !continu ? flux->longueur() : 0;
        _p.anneau = continu ? _anneau.get() : nullptr;
        if (_p.anneau) _p.anneau->vider();
        _p.fin_flux = false;
        // The old stream is moved out so that, if this was its last owner, its samples are freed
        // after the lock is released.
        ancien = std::move(_flux);
        _flux = std::move(flux);
    }
    _pas();
}

void Lecteur::definir_vitesse(double vitesse) {
    _vitesse = std::clamp(vitesse, VITESSE_MIN, VITESSE_MAX);
    _pas();
}

void Lecteur::_pas() {
    const double f = _flux ? _flux->frequence() : Mixeur::FREQUENCE;
    Mixeur::Verrou v(_mixeur);
    // Source frames consumed per output frame: a stream at half the mixer's frequency played at
    // speed 2 gives 1.
    _p.pas = _vitesse * f / Mixeur::FREQUENCE;
}

void Lecteur::definir_volume_db(double db) {
    _volume_db = db;
    const float g = static_cast<float>(Mixeur::db_vers_gain(db));
    Mixeur::Verrou v(_mixeur);
    _p.gain_cible = g;
    if (!_p.joue) _p.gain = g;  // pas de rampe depuis un ancien volume au prochain départ
}

void Lecteur::definir_boucle(bool boucle) {
    _boucle = boucle;
    Mixeur::Verrou v(_mixeur);
    _p.boucle = boucle;
}

void Lecteur::definir_bus(const std::string& nom) {
    const int i = _mixeur.index_bus(nom);
    _bus = i >= 0 ? nom : Mixeur::PRINCIPAL;
    Mixeur::Verrou v(_mixeur);
    _p.bus = std::max(i, 0);
}

void Lecteur::_couper() {
    if (_p.joue) {
        // Added rather than assigned, because the tail of an earlier cut may still be fading. The
        // caller must hold the lock.
        _p.reliquat[0] += _p.dernier[0];
        _p.reliquat[1] += _p.dernier[1];
    }
    _p.dernier[0] = _p.dernier[1] = 0.0f;
    _p.joue = false;
}

void Lecteur::_repartir(long long depuis) {
    _couper();
    _p.joue = true;
    _p.gain = _p.gain_cible;
    _p.suivante = depuis;
    _p.phase = 0;
    // Two reads are due before the first output, since interpolation needs a current frame and the
    // next one.
    _p.en_attente = 2;
    _p.b_valide = true;
    _p.fin_flux = false;
    _p.a[0] = _p.a[1] = _p.b[0] = _p.b[1] = 0.0f;
    _p.avances = 0;
}

void Lecteur::jouer(double depuis_secondes) {
    if (!_flux) return;
    const long long depuis = std::max(0LL, static_cast<long long>(std::llround(depuis_secondes * _flux->frequence())));
    if (!_flux->en_continu()) {
        Mixeur::Verrou v(_mixeur);
        // A start beyond the end is clamped to it: the first reads then stop the player, or wrap
        // to frame 0 when looping.
        _repartir(std::min(depuis, _p.nb_trames));
        return;
    }
    if (!_decodeur || !_decodeur->ouvert() || !_decodeur->aller_a(depuis)) {
        arreter();
        return;
    }
    // La première avance se décode avant de lancer le lecteur : pas de trou au départ.
    bool fin = false;
    // Decoded outside the lock, while the previous sound may still be playing; the restart, the
    // emptying and the refill then happen under one lock, so the callback can't see a half-changed
    // state.
    const int n = _decoder(_mixeur._tampon_decodage.data(), AVANCE, fin);
    Mixeur::Verrou v(_mixeur);
    _repartir(0);
    _anneau->vider();
    _anneau->pousser(_mixeur._tampon_decodage.data(), n);
    _p.fin_flux = fin;
}

void Lecteur::arreter() {
    Mixeur::Verrou v(_mixeur);
    _couper();
}

bool Lecteur::en_lecture() const {
    Mixeur::Verrou v(_mixeur);
    return _p.joue;
}

long long Lecteur::position() const {
    Mixeur::Verrou v(_mixeur);
    // Counts source frames since the last start. The 2 removes the initial fill: at the start 0 +
    // 2 - 2 gives 0, and once both frames are read 2 + 0 - 2 still does.
    return std::max(0LL, _p.avances + _p.en_attente - 2);
}

int Lecteur::_decoder(float* tampon, int trames, bool& fin) {
    fin = false;
    int faites = 0;
    bool vient_de_boucler = false;
    while (faites < trames) {
        // A short looping file can wrap several times in one call: 1000 frames fill a request for
        // 2500 as 1000, 1000 and 500.
        const int n = _decodeur->lire(tampon + 2 * faites, trames - faites);
        if (n > 0) {
            faites += n;
            vient_de_boucler = false;
            continue;
        }
        // Au bout du fichier : on repart du début, sauf pour un fichier vide ou illisible.
        if (n == 0 && _boucle && !vient_de_boucler && _decodeur->aller_a(0)) {
            vient_de_boucler = true;
            continue;
        }
        fin = true;
        break;
    }
    return faites;
}

void Lecteur::_alimenter(std::vector<float>& tampon) {
    if (!_flux || !_flux->en_continu() || !_decodeur || !_decodeur->ouvert()) return;
    int libres = 0;
    {
        Mixeur::Verrou v(_mixeur);
        if (!_p.joue || _p.fin_flux) return;
        libres = _anneau->libres();
    }
    if (libres < MORCEAU_MIN) return;
    bool fin = false;
    // The callback only drains the ring, so the free space read earlier can't shrink during
    // decoding and all n frames will fit.
    const int n = _decoder(tampon.data(), std::min(libres, static_cast<int>(tampon.size() / 2)), fin);
    Mixeur::Verrou v(_mixeur);
    if (!_p.joue) return;
    _anneau->pousser(tampon.data(), n);
    _p.fin_flux = fin;
}

bool Lecteur::_audible() const {
    return _p.joue || _p.reliquat[0] != 0.0f || _p.reliquat[1] != 0.0f;
}

template <class Source>
void Lecteur::_rendre_source(Source src, float* acc, int trames) {
    Partage& p = _p;
    const float g0 = p.gain;
    // Spreads a volume change evenly over the block, as a sudden jump would click.
    const float dg = (p.gain_cible - g0) / static_cast<float>(trames);
    for (int i = 0; i < trames; ++i) {
        while (p.en_attente > 0) {
            // Leaving here keeps the phase and the pending count, so playback resumes at the same
            // point once the ring is refilled.
            if (p.b_valide && src.manque()) return;
            const bool a_valide = p.b_valide;
            p.a[0] = p.b[0];
            p.a[1] = p.b[1];
            if (p.b_valide && !src.lire(p.b)) {
                p.b[0] = p.b[1] = 0.0f;
                // The last real frame still plays, gliding towards silence; the next advance finds
                // this flag false and stops the player.
                p.b_valide = false;
            }
            --p.en_attente;
            ++p.avances;
            if (!a_valide) {
                _couper();  // fin du flux : le dernier échantillon s'éteint doucement
                return;
            }
        }
        const float g = g0 + dg * static_cast<float>(i);
        const float f = static_cast<float>(p.phase);
        p.dernier[0] = (p.a[0] + (p.b[0] - p.a[0]) * f) * g;
        p.dernier[1] = (p.a[1] + (p.b[1] - p.a[1]) * f) * g;
        acc[2 * i] += p.dernier[0];
        acc[2 * i + 1] += p.dernier[1];
        p.phase += p.pas;
        if (p.phase >= 1.0) {
            const double entier = std::floor(p.phase);
            p.phase -= entier;
            // Whole steps become reads for the next turn: phase 0.75 plus a step of 1.5 gives
            // 2.25, so two reads and phase 0.25.
            p.en_attente += static_cast<int>(entier);
        }
    }
}

void Lecteur::_rendre(float* acc, int trames) {
    if (_p.joue) {
        if (_p.anneau)
            _rendre_source(SourceAnneau{*_p.anneau, _p.fin_flux}, acc, trames);
        else if (_p.trames)
            _rendre_source(SourceMemoire{_p.trames, _p.nb_trames, _p.suivante, _p.boucle}, acc, trames);
        else
            _couper();
        // The ramp ends one step short of the target, so the next block must start exactly on it.
        _p.gain = _p.gain_cible;
    }
    if (_p.reliquat[0] == 0.0f && _p.reliquat[1] == 0.0f) return;
    for (int i = 0; i < trames; ++i) {
        acc[2 * i] += _p.reliquat[0];
        acc[2 * i + 1] += _p.reliquat[1];
        _p.reliquat[0] *= DECROISSANCE_RELIQUAT;
        _p.reliquat[1] *= DECROISSANCE_RELIQUAT;
    }
    // Multiplication alone would take very long to reach zero, and _audible tests for exactly
    // zero, so a negligible remainder is cleared.
    if (std::fabs(_p.reliquat[0]) < 1e-6f && std::fabs(_p.reliquat[1]) < 1e-6f) _p.reliquat[0] = _p.reliquat[1] = 0.0f;
}
