// Tache : une suite d'étapes écrite d'un trait (coroutine C++20) qui appartient à un contrôle.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "moteur/arbre/poignee.h"

class Controle;
class Animation;
class PoigneeAnimation;

// Une fonction qui rend `Tache` et attend avec co_await devient une tâche :
//
//     Tache Ecran::_revelation() {
//         co_await attendre(0.3);
//         for (int i = 0; i < 3; ++i) { co_await attendre(0.38); ... }
//     }
//     lancer(_revelation());
//
// La tâche démarre dans lancer() et court jusqu'à sa première attente. Les attentes comptent le
// temps de l'application (virtuel sous le harnais), comme les minuteries. Quand son contrôle est
// libéré, la tâche ne reprend jamais et son cadre est détruit (ses variables locales avec) :
// rien ne court après le remplacement d'un écran.
class Tache {
public:
    struct promise_type;
    using Poignee = std::coroutine_handle<promise_type>;

    // L'état partagé entre le contrôle (qui possède la tâche) et ses réveils en attente.
    struct Etat {
        Poignee h;
        Controle* proprio = nullptr;
        bool en_cours = false;  // en train de courir (ne pas détruire son cadre maintenant)
        bool annulee = false;   // son contrôle est parti : détruite dès qu'elle rend la main
        ~Etat();
    };

    struct promise_type {
        std::weak_ptr<Etat> etat;
        Tache get_return_object() { return Tache(Poignee::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    Tache() = default;
    Tache(Tache&& t) noexcept : _h(std::exchange(t._h, {})) {}
    Tache& operator=(Tache&& t) noexcept;
    Tache(const Tache&) = delete;
    Tache& operator=(const Tache&) = delete;
    ~Tache();

    // Rend la coroutine à qui va la posséder (le contrôle qui la lance).
    Poignee liberer() { return std::exchange(_h, {}); }

    // Reprend la tâche si elle vit encore ; la détruit si elle a fini ou si son contrôle est parti.
    static void reprendre(const std::weak_ptr<Etat>& etat);

private:
    explicit Tache(Poignee h) : _h(h) {}
    Poignee _h;
};

// Ce qu'on attend avec co_await dans une tâche. Le contrôle propriétaire porte l'attente : elle
// meurt avec lui.
struct Attente {
    enum class Sorte { Duree, Image, Condition };
    Sorte sorte = Sorte::Duree;
    double secondes = 0;
    std::function<bool()> condition;  // vérifiée à chaque image, après les animations du propriétaire

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Tache::Poignee h);
    void await_resume() const noexcept {}
};

// Attendre des secondes (au plus tôt l'image suivante).
Attente attendre(double secondes);
// Attendre l'image suivante (après la mise en page et le dessin de celle-ci).
Attente image_suivante();
// Attendre qu'une animation soit finie ou arrêtée (ou que son contrôle soit parti).
Attente fin(const PoigneeAnimation& a);
Attente fin(Animation& a);
// Attendre qu'une condition devienne vraie.
Attente quand(std::function<bool()> condition);
