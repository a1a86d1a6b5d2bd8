// Synthese : où se prépare la voix — un fil à lui, tout de suite (harnais), ou un pas par image.
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "voix/travail_voix.h"

// Une seule demande compte à la fois : une nouvelle remplace celle qui attend encore.
class Synthese {
public:
    enum class Mode {
        Fil,       // le jeu : un fil possède le moteur, la boucle principale n'attend jamais
        Immediat,  // le harnais et --dire : préparé dans l'appel, déterministe
        ParImage,  // le navigateur, sans fils : un pas (une phrase) par image
    };
    // Le mode du jeu : un pas par image dans le navigateur, tout de suite sous un harnais, sinon le fil.
    static Mode mode_du_jeu();

    explicit Synthese(Mode mode);
    ~Synthese();
    Synthese(const Synthese&) = delete;
    Synthese& operator=(const Synthese&) = delete;

    Mode mode() const { return _mode; }
    void demander(int id, TravailVoix travail);
    // Oublie la demande en cours (elle peut finir, son résultat ne sera pas rendu).
    void annuler();
    // Boucle principale, à chaque image : un pas en mode ParImage, puis ce qui est prêt.
    std::vector<std::pair<int, std::shared_ptr<const Enonce>>> recuperer();

private:
    void _boucle();

    Mode _mode;
    std::mutex _m;
    std::condition_variable _cv;
    std::optional<std::pair<int, TravailVoix>> _attente;  // sous _m
    std::vector<std::pair<int, std::shared_ptr<const Enonce>>> _prets;  // sous _m
    int _annule_jusqua = 0;  // sous _m : les ids jusque-là ne sont plus rendus
    bool _fin = false;       // sous _m
    std::thread _fil;
};
