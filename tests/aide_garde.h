// Un chien de garde pour les tests de ce qui pourrait bloquer (une FIFO ouverte en lecture attend
// un écrivain pour toujours) : passé le délai, le test échoue au lieu de pendre.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class ChienDeGarde {
public:
    // `quoi` dit ce qui est resté bloqué. Le délai ne mesure rien : il n'est là que pour l'échec.
    explicit ChienDeGarde(std::string quoi, std::chrono::seconds delai = std::chrono::seconds(60));
    ~ChienDeGarde();
    ChienDeGarde(const ChienDeGarde&) = delete;
    ChienDeGarde& operator=(const ChienDeGarde&) = delete;

private:
    std::mutex _m;
    std::condition_variable _cv;
    bool _fini = false;
    std::thread _fil;
};
