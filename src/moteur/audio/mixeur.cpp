// Le mixeur : périphérique SDL, bus et boucle de mixage par blocs.
#include "moteur/audio/mixeur.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "moteur/audio/lecteur.h"

// Mixes the players into named buses, then the buses into one stereo float output, either from the
// SDL callback or through a direct call to mixer(). Each audible player adds its frames to its
// bus's buffer, the other buses add theirs to bus 0, and bus 0 goes to the output with clamping.
// The main loop creates players and buses, sets gains and decodes ahead in alimenter(). It takes a
// Verrou only for the moments when it changes what the callback reads, so slow work such as
// allocating or closing files stays outside the lock.
const std::string Mixeur::PRINCIPAL = "Master";

namespace {
// 0.75 × 48000 + 1 = 36001 frames; the constructor doubles it for the two channels.
constexpr int TRAMES_DECODAGE = static_cast<int>(Mixeur::ANNEAU_SECONDES * Mixeur::FREQUENCE) + 1;

// Ajoute src dans dst avec un gain qui va de g0 à g1 le long du bloc.
void ajouter_rampe(const float* src, float* dst, int trames, float g0, float g1) {
    // trames must be above zero, which mixer() ensures. The last frame stops one step short of g1:
    // from 0 to 1 over 4 frames the gains are 0, 0.25, 0.5, 0.75, and the next block starts at 1.
    const float dg = (g1 - g0) / static_cast<float>(trames);
    for (int i = 0; i < trames; ++i) {
        const float g = g0 + dg * static_cast<float>(i);
        dst[2 * i] += src[2 * i] * g;
        dst[2 * i + 1] += src[2 * i + 1] * g;
    }
}
}  // namespace

Mixeur& Mixeur::principal() {
    static Mixeur m;
    return m;
}

Mixeur::Mixeur() : _tampon_decodage(2 * static_cast<size_t>(TRAMES_DECODAGE)) {
    _bus.reserve(16);
    _lecteurs.reserve(32);
    // Must be the first bus added: mixer() treats index 0 as the destination of the others.
    ajouter_bus(PRINCIPAL);
}

Mixeur::~Mixeur() {
    // The device closes first, so the callback can no longer walk the players while they are
    // destroyed.
    fermer();
    _lecteurs.clear();
}

bool Mixeur::ouvrir() {
    if (_peripherique != 0) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "Pas de son : %s", SDL_GetError());
            return false;
        }
        // Remembers that the subsystem was started here, so that fermer() doesn't stop audio that
        // someone else initialised.
        _sdl_audio = true;
    }
    SDL_AudioSpec voulu{};
    voulu.freq = FREQUENCE;
    voulu.format = AUDIO_F32SYS;
    voulu.channels = 2;
    voulu.samples = TRAMES_PERIPHERIQUE;
    voulu.callback = &Mixeur::_rappel;
    voulu.userdata = this;
    SDL_AudioSpec obtenu{};
    // Aucun changement permis : SDL convertit lui-même si la carte veut autre chose.
    _peripherique = SDL_OpenAudioDevice(nullptr, 0, &voulu, &obtenu, 0);
    if (_peripherique == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "Pas de son : %s", SDL_GetError());
        // Undoes our own initialisation, so a later call to ouvrir() starts again from the
        // beginning.
        if (_sdl_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _sdl_audio = false;
        return false;
    }
    // SDL opens devices paused; the callback only starts running after this.
    SDL_PauseAudioDevice(_peripherique, 0);
    return true;
}

void Mixeur::fermer() {
    if (_peripherique != 0) {
        SDL_CloseAudioDevice(_peripherique);
        _peripherique = 0;
    }
    if (_sdl_audio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _sdl_audio = false;
    }
}

// The id is copied so that the destructor unlocks the very device that was locked.
Mixeur::Verrou::Verrou(const Mixeur& m) : _id(m._peripherique) {
    if (_id != 0) SDL_LockAudioDevice(_id);
}

Mixeur::Verrou::~Verrou() {
    if (_id != 0) SDL_UnlockAudioDevice(_id);
}

double Mixeur::db_vers_gain(double db) { return std::pow(10.0, db / 20.0); }

// The floor avoids the logarithm of zero or of a negative, and joins the curve without a jump: 20
// × log10(1e-10) is exactly -200.
double Mixeur::gain_vers_db(double gain) { return gain <= 1e-10 ? -200.0 : 20.0 * std::log10(gain); }

int Mixeur::index_bus(const std::string& nom) const {
    for (size_t i = 0; i < _bus.size(); ++i)
        if (_bus[i]->nom == nom) return static_cast<int>(i);
    return -1;
}

bool Mixeur::bus_en_lecture(const std::string& nom) const {
    for (const auto& l : _lecteurs)
        if (l->bus() == nom && l->en_lecture()) return true;
    return false;
}

int Mixeur::ajouter_bus(const std::string& nom) {
    const int deja = index_bus(nom);
    if (deja >= 0) return deja;
    auto b = std::make_unique<Bus>();
    b->nom = nom;
    b->tampon.assign(2 * BLOC, 0.0f);
    // The bus is fully built before the lock; only the insertion, which the callback could see,
    // happens under it.
    Verrou v(*this);
    _bus.push_back(std::move(b));
    return static_cast<int>(_bus.size()) - 1;
}

const std::string& Mixeur::nom_bus(int i) const { return _bus.at(static_cast<size_t>(i))->nom; }

// Muting leaves volume_db alone, so the former level comes back when the mute is lifted.
float Mixeur::_gain_bus(const Bus& b) { return b.muet ? 0.0f : static_cast<float>(db_vers_gain(b.volume_db)); }

void Mixeur::definir_volume_bus_db(int i, double db) {
    Bus& b = *_bus.at(static_cast<size_t>(i));
    b.volume_db = db;
    _maj_gain_bus(b);
}

double Mixeur::volume_bus_db(int i) const { return _bus.at(static_cast<size_t>(i))->volume_db; }

void Mixeur::definir_muet(int i, bool muet) {
    Bus& b = *_bus.at(static_cast<size_t>(i));
    b.muet = muet;
    _maj_gain_bus(b);
}

bool Mixeur::muet(int i) const { return _bus.at(static_cast<size_t>(i))->muet; }

void Mixeur::_maj_gain_bus(Bus& b) {
    // Computed before locking. Only the target changes here; mixer() slides to it over its next
    // block, which avoids a click.
    const float g = _gain_bus(b);
    Verrou v(*this);
    b.gain_cible = g;
}

Lecteur* Mixeur::creer_lecteur(const std::string& bus) {
    std::unique_ptr<Lecteur> l(new Lecteur(*this));
    // Configured while the callback can't see it yet.
    l->definir_bus(bus);
    Lecteur* brut = l.get();
    Verrou v(*this);
    _lecteurs.push_back(std::move(l));
    return brut;
}

void Mixeur::liberer(Lecteur* lecteur) {
    std::unique_ptr<Lecteur> garde;
    {
        Verrou v(*this);
        auto it = std::find_if(_lecteurs.begin(), _lecteurs.end(),
                               [&](const std::unique_ptr<Lecteur>& l) { return l.get() == lecteur; });
        // A null or unknown pointer is ignored; only addresses are compared.
        if (it == _lecteurs.end()) return;
        garde = std::move(*it);
        _lecteurs.erase(it);
    }
    // Détruit hors du verrou : le rappel n'attend pas la fermeture d'un fichier.
}

void Mixeur::alimenter() {
    for (auto& l : _lecteurs) l->_alimenter(_tampon_decodage);
}

void Mixeur::_rappel(void* moi, Uint8* flux, int octets) {
    // A stereo frame takes 8 bytes, so 4096 bytes make 512 frames.
    static_cast<Mixeur*>(moi)->mixer(reinterpret_cast<float*>(flux), octets / static_cast<int>(2 * sizeof(float)));
}

void Mixeur::mixer(float* sortie, int trames) {
    while (trames > 0) {
        // A request of 1200 frames is mixed as 512, 512 and 176.
        const int k = std::min(trames, BLOC);
        for (auto& b : _bus) std::fill_n(b->tampon.begin(), 2 * k, 0.0f);
        for (auto& l : _lecteurs)
            if (l->_audible()) l->_rendre(_bus[static_cast<size_t>(l->_p.bus)]->tampon.data(), k);
        // Les bus envoient au principal, qui sort tel quel, borné à [-1, 1].
        std::fill_n(sortie, 2 * k, 0.0f);
        // Runs backwards so that bus 0 comes last, once its buffer has received all the others.
        for (size_t i = _bus.size(); i-- > 0;) {
            Bus& b = *_bus[i];
            float* dst = i == 0 ? sortie : _bus[0]->tampon.data();
            // Skipped only if both ends are silent: a bus being muted still gets its ramp down to
            // zero.
            if (b.gain != 0.0f || b.gain_cible != 0.0f) ajouter_rampe(b.tampon.data(), dst, k, b.gain, b.gain_cible);
            b.gain = b.gain_cible;
        }
        for (int i = 0; i < 2 * k; ++i) sortie[i] = std::clamp(sortie[i], -1.0f, 1.0f);
        sortie += 2 * k;
        trames -= k;
    }
}
