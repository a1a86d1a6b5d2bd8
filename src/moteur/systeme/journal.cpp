// Journal par SDL_Log : il marche sans SDL_Init, donc aussi pour --check sans fenêtre.
#include "moteur/systeme/journal.h"

#include <SDL.h>

#include <string>

void Journal::avertissement(std::string_view message) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(message).c_str());
}

void Journal::erreur(std::string_view message) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(message).c_str());
}
