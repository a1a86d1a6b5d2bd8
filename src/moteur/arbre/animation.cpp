// Animation : groupes d'étapes parcourus avec le dt de chaque image.
#include "moteur/arbre/animation.h"

#include <algorithm>

#include "moteur/arbre/controle.h"

namespace {
// Tolerance in seconds for reaching an end: ten steps of 0.1 add up to 0.9999999999999999, which
// must still count as 1.0.
constexpr double EPSILON = 1e-9;
// Les propriétés des raccourcis : leur adresse sert de nom.
constexpr char ECHELLE = 0, ECHELLE_X = 0, OPACITE = 0, DECALAGE = 0, DECALAGE_X = 0, POSITION = 0, ROTATION = 0;
}

bool PoigneeAnimation::en_cours() const {
    auto a = _a.lock();
    return a && a->en_cours();
}

void PoigneeAnimation::arreter() {
    // The locked pointer keeps the animation alive while arreter() has the control remove it.
    if (auto a = _a.lock()) a->arreter();
}

Animation::Animation(Controle* proprietaire, long long naissance) : _proprio(proprietaire), _naissance(naissance) {}

Animation& Animation::parallele() {
    _parallele_suivant = true;
    return *this;
}

Animation& Animation::tout_en_parallele(bool oui) {
    // Stays on until called with false, and also joins the group already open: a step added before
    // this call runs together with those added after it.
    _tout_parallele = oui;
    return *this;
}

// Adds a step to the last group, or opens a new group when nothing asks for parallel or no group
// exists yet. A group lasts as long as its longest step: 0.2 s beside 0.5 s holds the next group
// back for 0.5 s. Negative durations become 0.
Animation& Animation::_ajouter(double duree, Courbe c, std::function<void()> demarrer,
                               std::function<void(double, bool)> appliquer, std::function<void()> appel) {
    const bool avec_precedente = (_parallele_suivant || _tout_parallele) && !_groupes.empty();
    // Consumed by this one step, even when there was no previous step to join.
    _parallele_suivant = false;
    if (!avec_precedente) _groupes.emplace_back();
    Groupe& g = _groupes.back();
    duree = std::max(0.0, duree);
    g.pistes.push_back(Piste{duree, c, std::move(demarrer), std::move(appliquer), std::move(appel)});
    g.duree = std::max(g.duree, duree);
    return *this;
}

template <class T>
Animation& Animation::_membre(T (Controle::*lire)() const, void (Controle::*ecrire)(T), T fin, double duree, Courbe c,
                              const void* cle) {
    Controle* p = _proprio;
    return vers<T>([p, lire] { return (p->*lire)(); }, [p, ecrire](const T& v) { (p->*ecrire)(v); }, fin, duree, c)
        .propriete(cle);
}

Animation& Animation::echelle(Vec2 fin, double duree, Courbe c) {
    return _membre(&Controle::echelle, &Controle::definir_echelle, fin, duree, c, &ECHELLE);
}

Animation& Animation::opacite(float fin, double duree, Courbe c) {
    return _membre(&Controle::opacite, &Controle::definir_opacite, fin, duree, c, &OPACITE);
}

Animation& Animation::decalage(Vec2 fin, double duree, Courbe c) {
    return _membre(&Controle::decalage, &Controle::definir_decalage, fin, duree, c, &DECALAGE);
}

Animation& Animation::position(Vec2 fin, double duree, Courbe c) {
    return _membre(&Controle::position, &Controle::definir_position, fin, duree, c, &POSITION);
}

Animation& Animation::rotation(float fin, double duree, Courbe c) {
    return _membre(&Controle::rotation, &Controle::definir_rotation, fin, duree, c, &ROTATION);
}

// Un seul axe : l'autre garde la valeur qu'il a à chaque image (une autre animation peut le mener).
Animation& Animation::echelle_x(float fin, double duree, Courbe c) {
    Controle* p = _proprio;
    return vers<float>([p] { return p->echelle().x; },
                       [p](const float& v) { p->definir_echelle(Vec2(v, p->echelle().y)); }, fin, duree, c)
        .propriete(&ECHELLE_X);
}

Animation& Animation::decalage_x(float fin, double duree, Courbe c) {
    Controle* p = _proprio;
    return vers<float>([p] { return p->decalage().x; },
                       [p](const float& v) { p->definir_decalage(Vec2(v, p->decalage().y)); }, fin, duree, c)
        .propriete(&DECALAGE_X);
}

Animation& Animation::propriete(const void* cle) {
    // Marks the last step added, so it must be called right after that step; without any step it
    // does nothing.
    if (!_groupes.empty() && !_groupes.back().pistes.empty()) _groupes.back().pistes.back().cle = cle;
    return *this;
}

bool Animation::_mene(const void* cle) const {
    // Before the starts are read, the group has taken nothing over yet. A finished or released
    // step has an empty appliquer and no longer counts.
    if (!en_cours() || !_departs_lus || _g >= _groupes.size()) return false;
    for (const Piste& p : _groupes[_g].pistes)
        if (p.cle == cle && p.appliquer) return true;
    return false;
}

void Animation::_lacher(const void* cle) {
    for (std::size_t g = _g; g < _groupes.size(); ++g)
        for (Piste& p : _groupes[g].pistes)
            if (p.cle == cle) {
                // Only the functions go. The step keeps its duration, so the groups and callbacks
                // that follow keep their timing.
                p.demarrer = nullptr;
                p.appliquer = nullptr;
            }
}

Animation& Animation::intervalle(double duree) { return _ajouter(duree, LINEAIRE, nullptr, nullptr); }

// Takes no time and leaves at the start of its group: after parallele() it fires when the previous
// step begins, not when it ends.
Animation& Animation::appeler(std::function<void()> f) { return _ajouter(0, LINEAIRE, nullptr, nullptr, std::move(f)); }

Animation& Animation::a_la_fin(std::function<void()> f) {
    _a_la_fin = std::move(f);
    return *this;
}

void Animation::arreter() {
    if (_arretee || _finie) return;
    // Set before the removal, so that _avancer_image() gives up when a callback stops its own
    // animation; a_la_fin is then not called.
    _arretee = true;
    if (_proprio) _proprio->_retirer_animation(this);
}

double Animation::duree_totale() const {
    double d = 0;
    for (const Groupe& g : _groupes) d += g.duree;
    return d;
}

// Resumable: each call picks up from _g, _t and _appel_suivant. Callbacks are returned as copies
// instead of being run here, so no reference into _groupes is in use while they run and they may
// add steps.
std::function<void()> Animation::_avancer(double& reste) {
    while (_g < _groupes.size()) {
        Groupe& G = _groupes[_g];
        if (!_groupe_demarre) {
            _groupe_demarre = true;
            _departs_lus = false;
            _appel_suivant = 0;
            _t = 0;
        }
        // 1. Les rappels du groupe partent à son début, un par un, rendus à l'appelant.
        while (_appel_suivant < G.pistes.size()) {
            Piste& p = G.pistes[_appel_suivant++];
            if (!p.appel) continue;
            // True only if nothing is left after this callback: last group, no duration, no later
            // callback, no value to write. Beside a 0.3 s step, the animation stays in progress.
            const bool dernier =
                _g + 1 == _groupes.size() && G.duree <= EPSILON &&
                std::none_of(G.pistes.begin() + static_cast<std::ptrdiff_t>(_appel_suivant), G.pistes.end(),
                             [](const Piste& q) { return q.appel || q.appliquer; }) &&
                std::none_of(G.pistes.begin(), G.pistes.end(), [](const Piste& q) { return q.appliquer; });
            if (dernier) _finie = true;  // retirée avant que son dernier rappel ne parte
            return p.appel;
        }
        // 2. Les départs sont lus quand le groupe commence vraiment ; ses propriétés passent alors
        //    à cette animation.
        if (!_departs_lus) {
            // Set first, so that _mene() already answers for this group during the handover.
            // Properties are all taken before any start is read, and callbacks have already run,
            // so a start includes what they changed.
            _departs_lus = true;
            for (Piste& p : G.pistes)
                if (p.cle && p.appliquer && _proprio) _proprio->_prendre_propriete(p.cle, this);
            for (Piste& p : G.pistes)
                if (p.demarrer) p.demarrer();
        }
        // 3. On avance.
        const double pas = std::clamp(G.duree - _t, 0.0, reste);
        _t += pas;
        reste -= pas;
        for (Piste& p : G.pistes) {
            if (!p.appliquer) continue;
            // A step ends at its own duration, even in a longer group. A zero duration counts as
            // ended at once, which also avoids dividing by zero.
            const bool bout = p.duree <= EPSILON || _t >= p.duree - EPSILON;
            p.appliquer(bout ? 1.0 : p.courbe.appliquer(_t / p.duree), bout);
            if (bout) p.appliquer = nullptr;  // posée une fois pour toutes
        }
        // The next group starts in the same image, even with no time left, so zero-length groups
        // add no delay.
        if (_t >= G.duree - EPSILON) {
            ++_g;
            _groupe_demarre = false;
            continue;
        }
        return nullptr;
    }
    // Also reached at the first advance of an animation without steps.
    _finie = true;
    return nullptr;
}

void Animation::_avancer_image(double dt) {
    if (!_proprio || !en_cours()) return;
    if (_naissance == Controle::mise_a_jour_courante()) return;  // née pendant cette mise à jour
    const std::shared_ptr<Animation> moi = shared_from_this();   // survit à son retrait
    // A callback may free the control; this witness tells so without touching _proprio.
    const std::weak_ptr<char> temoin = _proprio->jeton().temoin();
    double reste = dt;
    while (true) {
        std::function<void()> f = _avancer(reste);
        if (_finie) _proprio->_retirer_animation(this);
        if (!f) break;
        f();
        if (temoin.expired() || _arretee) return;
        // Once _finie is set, arreter() does nothing, so a last callback that calls it does not
        // prevent a_la_fin.
        if (_finie) break;
    }
    if (_finie && _a_la_fin && !temoin.expired()) {
        // Moved out before the call, so it can run only once.
        std::function<void()> fin = std::move(_a_la_fin);
        fin();
    }
}
