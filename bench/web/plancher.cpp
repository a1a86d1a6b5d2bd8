// Le plancher des mesures de la page : SDL nu qui présente une texture plein écran à chaque image,
// par la même boucle du navigateur que le jeu. Ce que le jeu coûte de plus se lit au-dessus.
#include <SDL.h>
#include <emscripten.h>

#include <vector>

namespace {
SDL_Window* g_fenetre = nullptr;
SDL_Renderer* g_rendu = nullptr;
SDL_Texture* g_texture = nullptr;

void image() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderClear(g_rendu);
    SDL_RenderCopy(g_rendu, g_texture, nullptr, nullptr);
    SDL_RenderPresent(g_rendu);
}
}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    g_fenetre = SDL_CreateWindow("plancher", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    g_rendu = SDL_CreateRenderer(g_fenetre, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Une image de 320 × 180 agrandie, comme le fond du jeu.
    std::vector<Uint32> pixels(320 * 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) pixels[y * 320 + x] = 0xFF000000u | (x * 0x010000u * 255 / 320) | (y * 255 / 180);
    g_texture = SDL_CreateTexture(g_rendu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 320, 180);
    SDL_UpdateTexture(g_texture, nullptr, pixels.data(), 320 * 4);
    emscripten_set_main_loop(image, 0, 1);
}
