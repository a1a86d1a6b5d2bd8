// Chien de garde des tests : il arrête le programme de test qui reste bloqué.
#include "aide_garde.h"

#include <cstdio>
#include <cstdlib>

ChienDeGarde::ChienDeGarde(std::string quoi, std::chrono::seconds delai)
    : _fil([this, quoi = std::move(quoi), delai] {
          std::unique_lock<std::mutex> verrou(_m);
          if (_cv.wait_for(verrou, delai, [this] { return _fini; })) return;
          std::fprintf(stderr, "Bloqué : %s\n", quoi.c_str());
          std::fflush(stderr);
          std::_Exit(1);
      }) {}

ChienDeGarde::~ChienDeGarde() {
    {
        std::lock_guard<std::mutex> verrou(_m);
        _fini = true;
    }
    _cv.notify_all();
    _fil.join();
}
