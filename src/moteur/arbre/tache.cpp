// Tache : reprise sûre des coroutines et attentes portées par leur contrôle.
#include "moteur/arbre/tache.h"

#include <exception>

#include "moteur/arbre/animation.h"
#include "moteur/arbre/controle.h"

// Drives coroutines for the control that owns them: reprendre runs a frame up to its next
// co_await, where await_suspend hands the wait to the owner. The frame belongs to the Tache until
// launch, then to the shared Etat, and en_cours keeps it from being destroyed while it runs.
Tache::Etat::~Etat() {
    if (h && !en_cours) h.destroy();
}

void Tache::promise_type::unhandled_exception() noexcept { std::terminate(); }

Tache& Tache::operator=(Tache&& t) noexcept {
    if (this != &t) {
        if (_h) _h.destroy();
        _h = std::exchange(t._h, {});
    }
    return *this;
}

Tache::~Tache() {
    if (_h) _h.destroy();  // jamais lancée
}

void Tache::reprendre(const std::weak_ptr<Etat>& faible) {
    const std::shared_ptr<Etat> e = faible.lock();  // garde l'état en vie pendant la reprise
    if (!e || e->annulee || e->en_cours || !e->h || e->h.done()) return;
    e->en_cours = true;
    e->h.resume();
    e->en_cours = false;
    if (e->h.done() || e->annulee) {
        // Emptying the handle before destroying the frame keeps ~Etat from destroying it a second
        // time.
        Poignee h = std::exchange(e->h, {});
        h.destroy();
        if (e->proprio) e->proprio->_retirer_tache(e.get());
    }
}

bool Attente::await_suspend(Tache::Poignee h) {
    const std::shared_ptr<Tache::Etat> e = h.promise().etat.lock();
    // Sans contrôle vivant, la tâche reste suspendue : Tache::reprendre la détruit en revenant.
    if (e && !e->annulee && e->proprio && !e->proprio->en_liberation()) e->proprio->_attendre(*this, e);
    return true;
}

Attente attendre(double secondes) { return Attente{Attente::Sorte::Duree, secondes, {}}; }

Attente image_suivante() { return Attente{Attente::Sorte::Image, 0, {}}; }

Attente fin(const PoigneeAnimation& a) {
    // The lambda holds its own copy of the handle, so the caller's may go away during the wait.
    return Attente{Attente::Sorte::Condition, 0, [a] { return !a.en_cours(); }};
}

Attente fin(Animation& a) { return fin(a.poignee()); }

Attente quand(std::function<bool()> condition) {
    return Attente{Attente::Sorte::Condition, 0, std::move(condition)};
}
