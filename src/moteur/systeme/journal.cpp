// Journal par SDL_Log : il marche sans SDL_Init, donc aussi pour --check sans fenêtre.
#include "moteur/systeme/journal.h"

#include <SDL.h>

#include <string>

namespace {
SDL_LogOutputFunction g_sortie = nullptr;
void* g_sortie_donnee = nullptr;

const char* nom_categorie(int c) {
    switch (c) {
        case SDL_LOG_CATEGORY_ERROR: return "erreur";
        case SDL_LOG_CATEGORY_ASSERT: return "assertion";
        case SDL_LOG_CATEGORY_SYSTEM: return "système";
        case SDL_LOG_CATEGORY_AUDIO: return "son";
        case SDL_LOG_CATEGORY_VIDEO: return "vidéo";
        case SDL_LOG_CATEGORY_RENDER: return "rendu";
        case SDL_LOG_CATEGORY_INPUT: return "entrées";
        default: return "autre";
    }
}

// Les messages du programme passent tels quels ; ceux de SDL, devenus avertissements, disent d'où ils
// viennent (un pilote de son absent, une texture refusée).
void relayer(void*, int categorie, SDL_LogPriority priorite, const char* message) {
    if (categorie == SDL_LOG_CATEGORY_APPLICATION) {
        if (g_sortie) g_sortie(g_sortie_donnee, categorie, priorite, message);
        return;
    }
    if (priorite < SDL_LOG_PRIORITY_WARN) return;
    Journal::avertissement(std::string("SDL (") + nom_categorie(categorie) + ") : " + message);
}
}  // namespace

void Journal::avertissement(std::string_view message) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(message).c_str());
}

void Journal::erreur(std::string_view message) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(message).c_str());
}

void Journal::recueillir_sdl() {
    SDL_LogOutputFunction f = nullptr;
    void* donnee = nullptr;
    SDL_LogGetOutputFunction(&f, &donnee);
    if (f != &relayer) {
        g_sortie = f;
        g_sortie_donnee = donnee;
        SDL_LogSetOutputFunction(&relayer, nullptr);
    }
    // SDL ne montre par défaut que ses messages critiques ; ceux du programme gardent leur réglage.
    const SDL_LogPriority programme = SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, programme);
}
