// Les étoiles d'un résultat qui s'allument une à une, puis la fanfare.
#include "principal/ecrans/revelation.h"

#include <algorithm>

#include "moteur/arbre/animation.h"
#include "moteur/controles/image_controle.h"
#include "presentation/fx.h"
#include "presentation/sprites.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/contexte.h"
#include "son/son.h"

// The handles are taken by value so they live in the coroutine across its waits, whereas `c` is a
// reference and must outlive the task.
Tache revelation_etoiles(const Contexte& c, std::vector<PoigneeFaible<ImageControle>> etoiles, int note, bool confettis) {
    // Les trois étoiles montent d'un ton entier à chaque fois (gamme tempérée).
    static constexpr double HAUTEURS[3] = {1.0, 1.122, 1.26};
    // One dead handle is enough to count the row as gone; an empty list never does, so it goes
    // straight on to the fanfare.
    const auto rangee_partie = [&] {
        return std::any_of(etoiles.begin(), etoiles.end(), [](const auto& e) { return !e; });
    };
    co_await attendre(0.3);
    // Bounds both the handle index and `HAUTEURS`: a note of 5 with three stars lights 3, a
    // negative one lights none.
    const int n = std::clamp(note, 0, std::min(3, static_cast<int>(etoiles.size())));
    for (int i = 0; i < n; ++i) {
        co_await attendre(0.38);
        // Stars can be freed during the wait, so this check must precede the unguarded dereference
        // below.
        if (rangee_partie()) co_return;
        ImageControle* e = etoiles[static_cast<std::size_t>(i)].get();
        e->definir_texture(Sprites::texture("etoile"));
        e->definir_pivot_centre();
        e->definir_echelle({1.6f, 1.6f});
        e->animer().echelle({1, 1}, 0.25, RETOUR_SORTIE);
        const Rect r = e->rect_global();
        Fx::etincelles(Vec2(r.x + r.l / 2, r.y + r.h / 2), 22);
        Son::jouer("etoile", HAUTEURS[i]);
        if (Vuraz* v = c.courant.vuraz.get()) v->content();
    }
    co_await attendre(0.3);
    if (rangee_partie()) co_return;
    Son::jouer("fanfare");
    if (Controle* ecran = c.courant.ecran.get(); confettis && ecran) Fx::confettis(ecran->taille().x);
}
