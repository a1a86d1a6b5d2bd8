// Les trois façons de préparer la voix ; le fil n'a que deux files à partager avec la boucle.
#include "voix/synthese.h"

#include "moteur/systeme/plateforme.h"
#include "voix/moteur_espeak.h"

Synthese::Mode Synthese::mode_du_jeu() {
#ifdef __EMSCRIPTEN__
    return Mode::ParImage;
#else
    return Plateforme::harnais_actif() ? Mode::Immediat : Mode::Fil;
#endif
}

Synthese::Synthese(Mode mode) : _mode(mode) {
    if (_mode == Mode::Fil) _fil = std::thread([this] { _boucle(); });
}

Synthese::~Synthese() {
    {
        std::lock_guard<std::mutex> g(_m);
        _fin = true;
    }
    _cv.notify_all();
    if (_fil.joinable()) _fil.join();
}

void Synthese::demander(int id, TravailVoix travail) {
    if (_mode == Mode::Immediat) {
        auto e = travail.faire(MoteurEspeak::instance());
        std::lock_guard<std::mutex> g(_m);
        _prets.emplace_back(id, std::move(e));
        return;
    }
    {
        std::lock_guard<std::mutex> g(_m);
        _attente.emplace(id, std::move(travail));
    }
    _cv.notify_one();
}

void Synthese::annuler() {
    std::lock_guard<std::mutex> g(_m);
    if (_attente) _annule_jusqua = std::max(_annule_jusqua, _attente->first);
    for (const auto& p : _prets) _annule_jusqua = std::max(_annule_jusqua, p.first);
    _attente.reset();
    _prets.clear();
}

std::vector<std::pair<int, std::shared_ptr<const Enonce>>> Synthese::recuperer() {
    if (_mode == Mode::ParImage) {
        {
            std::lock_guard<std::mutex> g(_m);
            if (_attente) {
                MoteurEspeak& moteur = MoteurEspeak::instance();
                std::lock_guard<std::mutex> v(moteur.verrou());
                if (_attente->second.avancer(moteur)) {
                    _prets.emplace_back(_attente->first, _attente->second.resultat());
                    _attente.reset();
                }
            }
        }
    }
    std::vector<std::pair<int, std::shared_ptr<const Enonce>>> out;
    std::lock_guard<std::mutex> g(_m);
    for (auto& p : _prets)
        if (p.first > _annule_jusqua) out.push_back(std::move(p));
    _prets.clear();
    return out;
}

void Synthese::_boucle() {
    MoteurEspeak& moteur = MoteurEspeak::instance();
    for (;;) {
        std::optional<std::pair<int, TravailVoix>> travail;
        {
            std::unique_lock<std::mutex> g(_m);
            _cv.wait(g, [this] { return _fin || _attente.has_value(); });
            if (_fin) return;
            travail = std::move(_attente);
            _attente.reset();
        }
        auto e = travail->second.faire(moteur);
        std::lock_guard<std::mutex> g(_m);
        if (travail->first > _annule_jusqua) _prets.emplace_back(travail->first, std::move(e));
    }
}
