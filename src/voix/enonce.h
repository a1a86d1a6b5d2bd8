// Enonce : ce que la voix a préparé pour une demande, un son et des repères dans le temps.
#pragma once
#include <memory>
#include <vector>

class FluxAudio;

// Un mot ou une syllabe qui commence à l'instant t (en secondes depuis le début du son).
struct Repere {
    double t = 0;
    bool syllabe = false;  // faux : un mot entier
    int mot = 0;
    int syl_debut = 0, syl_fin = 0;  // les syllabes allumées (syllabe), bornes comprises
};

struct Enonce {
    static constexpr int FREQUENCE = 22050;
    std::vector<float> mono;  // le son à FREQUENCE
    std::shared_ptr<FluxAudio> audio;  // le même, prêt pour le mixeur
    std::vector<Repere> reperes;       // dans l'ordre du temps
    double duree() const { return static_cast<double>(mono.size()) / FREQUENCE; }
};
