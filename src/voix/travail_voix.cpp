// La préparation d'un énoncé : diction, synthèse de chaque morceau, silences, repères.
#include "voix/travail_voix.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "moteur/audio/flux_audio.h"
#include "voix/moteur_espeak.h"
#include "voix/prononciations.h"

// Turns a text, or a single word of it, into samples with timed cues. The first call to avancer
// splits the text and dictates it into pieces; each later call renders one piece, through the
// engine or from a recording, and appends it to the same mono buffer and cue list. Cue times start
// from the duration already accumulated, so pieces must be added in order. After the last one, the
// mono samples are doubled to stereo and wrapped as an audio stream. faire runs every step in one
// call.
TravailVoix::TravailVoix(Sorte sorte, std::string texte, int mot, std::shared_ptr<const Prononciations> liste)
    : _sorte(sorte), _texte(std::move(texte)), _mot(mot), _liste(std::move(liste)) {
    // avancer dereferences _liste without testing it, so a null list is replaced here by a
    // default-built one.
    if (!_liste) _liste = std::make_shared<Prononciations>();
}

bool TravailVoix::avancer(MoteurEspeak& moteur) {
    if (!_dicte) {
        _dicte = true;
        Diction d(*_liste, [&moteur](std::string_view t) { return moteur.phonemes(t); });
        _mots = MotsVoix::decouper(_texte);
        _morceaux = _sorte == Sorte::Texte ? d.texte(_mots) : d.mot_appuye(_mots, _mot);
    } else if (_suivant < _morceaux.size()) {
        // _suivant moves on before _ajouter runs. Inside it, _suivant < _morceaux.size() therefore
        // means that another piece follows, and the last piece adds no pause.
        _ajouter(_morceaux[_suivant++], moteur);
    }
    // Tested after the step, so the call that adds the last piece also builds the audio and
    // returns true. With three pieces, the fourth call returns true: one for the diction, three
    // for the pieces.
    if (_suivant < _morceaux.size()) return false;
    if (!_enonce->audio) {
        // Le dernier silence ne sert à rien : l'énoncé finit avec sa dernière syllabe.
        std::vector<float> stereo(2 * _enonce->mono.size());
        for (std::size_t i = 0; i < _enonce->mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = _enonce->mono[i];
        _enonce->audio = FluxAudio::depuis_trames(std::move(stereo), Enonce::FREQUENCE);
    }
    return true;
}

std::shared_ptr<const Enonce> TravailVoix::faire(MoteurEspeak& moteur) {
    std::lock_guard<std::mutex> garde(moteur.verrou());
    while (!avancer(moteur)) {
    }
    return _enonce;
}

void TravailVoix::_taire(double secondes) {
    _enonce->mono.resize(_enonce->mono.size() + static_cast<std::size_t>(std::lround(secondes * Enonce::FREQUENCE)), 0.0f);
}

void TravailVoix::_ajouter(const MorceauDit& m, MoteurEspeak& moteur) {
    if (m.sorte == MorceauDit::Sorte::Enregistrement) {
        _ajouter_enregistrement(m);
        return;
    }
    const SonMoteur son = moteur.synthetiser(m.moteur);
    std::vector<float> s(son.echantillons.size());
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = son.echantillons[i] / 32768.0f;
    // Le moteur commence et finit par un peu de silence : on le retire, nos pauses le remplacent.
    std::size_t a = 0, b = s.size();
    while (a < b && std::fabs(s[a]) < SEUIL_SILENCE) ++a;
    while (b > a && std::fabs(s[b - 1]) < SEUIL_SILENCE) --b;
    const double depart = _enonce->duree();
    const auto instant = [&](long long echantillon) {
        // The engine counts its marks from the untrimmed sound, so the a samples cut from the
        // front are subtracted. With a = 300, a mark at sample 1300 lands 1000 samples after
        // depart; a mark inside the cut part is clamped to depart.
        return depart + static_cast<double>(std::max<long long>(0, echantillon - static_cast<long long>(a))) / Enonce::FREQUENCE;
    };
    if (m.sorte == MorceauDit::Sorte::Syllabe) {
        _enonce->reperes.push_back({depart, true, m.mot, m.syl_debut, m.syl_fin});
    } else {
        int dernier = -1;
        for (const MarqueMoteur& q : son.mots) {
            // Le mot qui contient la place dite par le moteur (un nombre peut en donner plusieurs).
            const auto p = std::find_if(m.places.begin(), m.places.end(),
                                        [&](const MorceauDit::Place& pl) { return q.position >= pl.debut && q.position < pl.fin; });
            // A mark outside every place is dropped, and successive marks for one word give a
            // single cue: words 4, 4, 5 send two.
            if (p == m.places.end() || p->mot == dernier) continue;
            dernier = p->mot;
            if (static_cast<std::size_t>(p->mot) < _mots.size() && _mots[static_cast<std::size_t>(p->mot)].trou) continue;
            _enonce->reperes.push_back({instant(q.echantillon), false, p->mot, 0, 0});
        }
    }
    _enonce->mono.insert(_enonce->mono.end(), s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(b));
    if (_suivant < _morceaux.size()) _taire(m.silence_apres);
}

void TravailVoix::_ajouter_enregistrement(const MorceauDit& m) {
    const auto flux = FluxAudio::charger_ogg(m.chemin);
    // A recording that cannot be loaded adds no samples, cue or pause, and the next pieces still
    // follow.
    if (!flux || flux->frequence() <= 0) return;
    _enonce->reperes.push_back({_enonce->duree(), false, m.mot, 0, 0});
    // Ramené à la fréquence de la voix, en mono, par interpolation linéaire.
    const auto& t = flux->trames();
    const long long n = flux->longueur();
    const double pas = static_cast<double>(flux->frequence()) / Enonce::FREQUENCE;
    // Each output sample blends frames i and i + 1, so x must stay below n - 1 or the read would
    // pass the end. At x = 3.25 the result lies a quarter of the way from frame 3 to frame 4.
    for (double x = 0; x < static_cast<double>(n - 1); x += pas) {
        const auto i = static_cast<std::size_t>(x);
        const float f = static_cast<float>(x - static_cast<double>(i));
        const float g = 0.5f * (t[2 * i] + t[2 * i + 1]);
        const float h = 0.5f * (t[2 * i + 2] + t[2 * i + 3]);
        _enonce->mono.push_back(g + (h - g) * f);
    }
    if (_suivant < _morceaux.size()) _taire(m.silence_apres);
}
