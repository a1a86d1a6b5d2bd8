// La voix courante : demandes, cache, lecture sur le bus Voix, repères à l'heure de l'application.
#include "voix/voix.h"

#include <chrono>

#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/application.h"
#include "moteur/systeme/journal.h"
#include "son/son.h"
#include "voix/moteur_espeak.h"
#include "voix/prononciations.h"

namespace {
// Plays one utterance at a time and emits its word and syllable cues when they fall due. A request
// cuts the current speech, then plays from the cache or goes to the synthesis under a new id. Each
// frame collects finished work, keeps the result still awaited, starts it, and compares its cues
// with horloge. The static calls go through this pointer, which demarrer sets, so they do nothing
// before it has run.
Voix* g_courante = nullptr;
}  // namespace

Voix::Voix() : Voix(Mixeur::principal()) {}

Voix::Voix(Mixeur& mixeur, Synthese::Mode mode)
    : horloge([] {
          // The choice is made at each reading, not once at construction, so an application
          // created later is picked up.
          if (Application::courante()) return Application::temps_ms();
          return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
      }),
      _mixeur(mixeur),
      _mode(mode) {}

Voix::~Voix() {
    // Another Voix may have become current since; its pointer must then be left alone.
    if (g_courante == this) g_courante = nullptr;
    _synthese.reset();  // le fil s'arrête avant que le lecteur parte
    if (_lecteur) _mixeur.liberer(_lecteur);
}

void Voix::demarrer() {
    // Entering the tree calls this again; a second run would create another player and replace the
    // synthesis.
    if (_demarree) return;
    _demarree = true;
    g_courante = this;
    Son::creer_bus_voix(_mixeur);
    _lecteur = _mixeur.creer_lecteur("Voix");
    // Le moteur s'ouvre ici, avant que le fil ne parte : on sait tout de suite s'il parle.
    const std::string absence = [] {
        MoteurEspeak& m = MoteurEspeak::instance();
        std::lock_guard<std::mutex> g(m.verrou());
        return m.ouvrir();
    }();
    // ouvrir returns an empty string on success and a reason otherwise. On failure _liste and
    // _synthese stay null, and _disponible keeps dire and dire_mot from reaching them.
    _disponible = absence.empty();
    if (!_disponible) {
        Journal::avertissement("Voix absente : " + absence);
        return;
    }
    auto liste = std::make_shared<Prononciations>();
    liste->charger();
    for (const std::string& e : liste->erreurs()) Journal::avertissement("voix/prononciations.txt, " + e);
    _liste = std::move(liste);
    _synthese = std::make_unique<Synthese>(_mode);
}

Voix* Voix::courante() { return g_courante; }

bool Voix::disponible() { return g_courante && g_courante->_disponible; }

bool Voix::parle() { return g_courante && g_courante->_en_cours != 0; }

void Voix::definir_active(bool oui) {
    _active = oui;
    // arreter acts on the current voice, so another instance must not call it here or it would cut
    // someone else's speech.
    if (!oui && g_courante == this) arreter();
    const int bus = _mixeur.index_bus("Voix");
    if (bus >= 0) _mixeur.definir_muet(bus, !oui);
}

void Voix::arreter() {
    Voix* v = g_courante;
    if (!v) return;
    // With _attendu at 0, a result that still arrives fails the id test in _chaque_image and is
    // not played.
    v->_attendu = 0;
    if (v->_synthese) v->_synthese->annuler();
    if (v->_en_cours) v->_finir();
}

int Voix::dire(std::string_view texte) {
    Voix* v = g_courante;
    if (!v || !v->_disponible || !v->_active) return 0;
    // Set before _demander, because a cache hit or Immediat mode plays within that call and _jouer
    // copies this text.
    v->_texte_attendu = texte;
    return v->_demander("T|" + std::string(texte), TravailVoix(TravailVoix::Sorte::Texte, std::string(texte), 0, v->_liste));
}

int Voix::dire_mot(std::string_view texte, int mot) {
    Voix* v = g_courante;
    if (!v || !v->_disponible || !v->_active) return 0;
    v->_texte_attendu = texte;
    // The prefix and rank keep keys apart: word 2 of a text is "M|2|texte", while the whole text
    // is "T|texte".
    return v->_demander("M|" + std::to_string(mot) + "|" + std::string(texte),
                        TravailVoix(TravailVoix::Sorte::Mot, std::string(texte), mot, v->_liste));
}

int Voix::_demander(std::string cle, TravailVoix travail) {
    const int id = ++_dernier_id;
    // Une seule voix : ce qui parle se tait, ce qui attendait est oublié.
    if (_en_cours) _finir();
    _synthese->annuler();
    if (auto e = _en_cache(cle)) {
        _attendu = 0;
        _jouer(id, std::move(e));
        return id;
    }
    _attendu = id;
    _cle_attendue = std::move(cle);
    _synthese->demander(id, std::move(travail));
    // Sous le harnais c'est déjà prêt : la lecture part dans le même appel.
    if (_mode == Synthese::Mode::Immediat) _chaque_image(0);
    return id;
}

void Voix::_jouer(int id, std::shared_ptr<const Enonce> e) {
    // Without audio there is nothing to play, yet fini is still emitted so that whoever waits for
    // this id is released.
    if (!e || !e->audio) {
        fini.emettre(id);
        return;
    }
    _en_cours = id;
    _enonce = std::move(e);
    _texte_en_cours = _texte_attendu;
    _mots = MotsVoix::decouper(_texte_en_cours);
    _repere = 0;
    _debut_ms = horloge();
    _lecteur->definir_flux(_enonce->audio);
    _lecteur->jouer();
    Son::baisser_musique(true);
}

void Voix::_finir() {
    // The id is saved and the state cleared before fini goes out, so a listener that asks for new
    // speech finds the voice idle.
    const int id = _en_cours;
    _en_cours = 0;
    _enonce.reset();
    _lecteur->arreter();
    Son::baisser_musique(false);
    fini.emettre(id);
}

void Voix::_chaque_image(double) {
    if (_synthese)
        for (auto& [id, e] : _synthese->recuperer()) {
            // After requests 4 and 5, _attendu is 5 and a late result for 4 is dropped.
            if (id != _attendu) continue;
            _attendu = 0;
            _garder(_cle_attendue, e);
            _jouer(id, std::move(e));
        }
    if (!_en_cours) return;
    const double t = static_cast<double>(horloge() - _debut_ms) / 1000.0;
    const int id = _en_cours;
    // A listener may stop or replace the speech during an emission, which resets _enonce. The id
    // is therefore tested first, before _enonce is read. After a slow frame, the loop sends all
    // the cues that are due, in order.
    while (_en_cours == id && _repere < _enonce->reperes.size() && _enonce->reperes[_repere].t <= t) {
        // Copied, and the index advanced, before emitting: a reference could dangle once a
        // listener lets go of the utterance.
        const Repere r = _enonce->reperes[_repere++];
        if (r.mot < 0 || static_cast<std::size_t>(r.mot) >= _mots.size()) continue;
        if (r.syllabe) {
            syllabe_dite.emettre(SyllabeDite{id, r.mot, r.syl_debut, r.syl_fin});
        } else {
            const MotVoix& m = _mots[static_cast<std::size_t>(r.mot)];
            mot_dit.emettre(MotDit{id, r.mot, m.simple, m.debut, m.fin});
        }
    }
    // The end comes from the clock, not from the player's state.
    if (_en_cours == id && t >= _enonce->duree()) _finir();
}

std::shared_ptr<const Enonce> Voix::_en_cache(const std::string& cle) {
    const auto it = _cache.find(cle);
    if (it == _cache.end()) return nullptr;
    // splice moves the node to the front without invalidating the iterators stored in _cache.
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->second;
}

void Voix::_garder(const std::string& cle, std::shared_ptr<const Enonce> e) {
    if (!e || _cache.count(cle)) return;
    _lru.emplace_front(cle, e);
    _cache[cle] = _lru.begin();
    _echantillons_caches += e->mono.size();
    const auto borne = static_cast<std::size_t>(CACHE_SECONDES * Enonce::FREQUENCE);
    // Eviction starts from the oldest and spares the newest entry, even when it alone exceeds the
    // limit: 130 s stays until the next utterance arrives.
    while (_lru.size() > 1 && (_lru.size() > CACHE_ENONCES || _echantillons_caches > borne)) {
        _echantillons_caches -= _lru.back().second->mono.size();
        // The key is read from the last node, so the map entry goes before the node does.
        _cache.erase(_lru.back().first);
        _lru.pop_back();
    }
}

void Voix::vider_cache() {
    _lru.clear();
    _cache.clear();
    _echantillons_caches = 0;
}
