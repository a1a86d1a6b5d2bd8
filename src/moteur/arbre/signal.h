// Signal : une liste d'écouteurs appelés dans l'ordre où ils se sont connectés.
#pragma once
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Fonction = std::function<void(Args...)>;

    // Rend un numéro qui sert à se déconnecter.
    int connecter(Fonction f) {
        _ecouteurs.push_back({++_dernier, std::move(f)});
        return _dernier;
    }
    void deconnecter(int numero) {
        std::erase_if(_ecouteurs, [numero](const Ecouteur& e) { return e.numero == numero; });
    }
    void vider() { _ecouteurs.clear(); }
    bool vide() const { return _ecouteurs.empty(); }

    // Sur une copie : un écouteur peut en connecter ou en retirer pendant l'émission.
    void emettre(Args... args) const {
        const std::vector<Ecouteur> copie = _ecouteurs;
        for (const Ecouteur& e : copie) e.f(args...);
    }

private:
    struct Ecouteur {
        int numero;
        Fonction f;
    };
    std::vector<Ecouteur> _ecouteurs;
    int _dernier = 0;
};
