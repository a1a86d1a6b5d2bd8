// Signal : une liste d'écouteurs appelés dans l'ordre où ils se sont connectés.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "moteur/arbre/poignee.h"

// Un écouteur peut être lié à la vie d'un objet qui porte un Jeton (un contrôle) : quand l'objet
// est libéré, l'écouteur n'est plus jamais appelé, même si le signal vit bien plus longtemps que
// lui (un écran qui écoute un service de toute la partie).
template <class... Args>
class Signal {
public:
    using Fonction = std::function<void(Args...)>;

    Signal() = default;
    // Une copie d'un objet n'emporte pas ses écouteurs.
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }

    // Rend un numéro qui sert à se déconnecter.
    int connecter(Fonction f) { return _ajouter(std::move(f), {}, false); }
    // Lié à la vie du propriétaire (tout objet qui a jeton()).
    template <class P>
    int connecter(const P* proprietaire, Fonction f) {
        return _ajouter(std::move(f), proprietaire->jeton().temoin(), true);
    }
    void deconnecter(int numero) {
        for (auto& e : _ecouteurs)
            if (e->numero == numero) e->actif = false;
        std::erase_if(_ecouteurs, [numero](const auto& e) { return e->numero == numero; });
    }
    void vider() {
        for (auto& e : _ecouteurs) e->actif = false;
        _ecouteurs.clear();
    }
    bool vide() const { return nb_ecouteurs() == 0; }
    // Les écouteurs qui peuvent encore être appelés.
    std::size_t nb_ecouteurs() const {
        std::size_t n = 0;
        for (const auto& e : _ecouteurs) n += e->vivant() ? 1 : 0;
        return n;
    }

    // Sur une copie de la liste : un écouteur peut en connecter pendant l'émission (il ne sera
    // appelé qu'à la suivante) ; un écouteur déconnecté, ou dont le propriétaire est libéré, pendant
    // l'émission n'est plus appelé par elle.
    void emettre(Args... args) {
        std::erase_if(_ecouteurs, [](const auto& e) { return !e->vivant(); });
        const std::vector<std::shared_ptr<Ecouteur>> copie = _ecouteurs;
        for (const auto& e : copie)
            if (e->vivant()) e->f(args...);
    }

private:
    struct Ecouteur {
        int numero;
        Fonction f;
        std::weak_ptr<char> vie;
        bool lie;
        bool actif = true;
        bool vivant() const { return actif && (!lie || !vie.expired()); }
    };
    int _ajouter(Fonction f, std::weak_ptr<char> vie, bool lie) {
        _ecouteurs.push_back(std::make_shared<Ecouteur>(Ecouteur{++_dernier, std::move(f), std::move(vie), lie}));
        return _dernier;
    }
    std::vector<std::shared_ptr<Ecouteur>> _ecouteurs;
    int _dernier = 0;
};
