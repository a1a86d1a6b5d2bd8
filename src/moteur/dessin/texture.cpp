// Texture : envoi paresseux de l'image au rendu qui dessine.
#include "moteur/dessin/texture.h"

#include <SDL.h>

#include "moteur/dessin/rendu.h"

namespace {
long long g_derniere_version = 0;

SDL_ScaleMode mode_sdl(Filtrage f) { return f == Filtrage::Proche ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }
}  // namespace

Texture::Texture(ImageRGBA image, Filtrage f) : _image(std::move(image)), _version(++g_derniere_version), _filtrage(f) {}

Texture::~Texture() { _lacher(); }

void Texture::_lacher() {
    if (_tex && Rendu::generation_vivante(_generation)) SDL_DestroyTexture(_tex);
    _tex = nullptr;
}

std::shared_ptr<Texture> Texture::depuis_image(ImageRGBA image, Filtrage f) {
    return std::make_shared<Texture>(std::move(image), f);
}

void Texture::definir_filtrage(Filtrage f) {
    _filtrage = f;
    if (_tex) SDL_SetTextureScaleMode(_tex, mode_sdl(f));
}

void Texture::remplacer(ImageRGBA image) {
    if (image.largeur() != _image.largeur() || image.hauteur() != _image.hauteur()) _lacher();
    _image = std::move(image);
    _version = ++g_derniere_version;
    _opacites.clear();
    _a_envoyer = true;
}

bool Texture::opaque(int x, int y, int l, int h) const {
    for (const Opacite& o : _opacites)
        if (o.x == x && o.y == y && o.l == l && o.h == h) return o.opaque;
    bool oui = l > 0 && h > 0 && x >= 0 && y >= 0 && x + l <= largeur() && y + h <= hauteur();
    for (int j = y; oui && j < y + h; ++j) {
        const std::uint8_t* p = _image.donnees() + (static_cast<std::size_t>(j) * largeur() + x) * 4 + 3;
        for (int i = 0; i < l; ++i, p += 4)
            if (*p != 255) {
                oui = false;
                break;
            }
    }
    // Peu de parties par texture ; une texture dessinée de mille façons ne garde pas tout.
    if (_opacites.size() >= 32) _opacites.clear();
    _opacites.push_back({x, y, l, h, oui});
    return oui;
}

SDL_Texture* Texture::sdl(Rendu& r) {
    if (_image.vide()) return nullptr;
    if (_generation != r.generation()) _lacher();
    if (!_tex) {
        _tex = SDL_CreateTexture(r.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _image.largeur(),
                                 _image.hauteur());
        if (!_tex) {
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "Texture %dx%d impossible : %s", _image.largeur(), _image.hauteur(),
                        SDL_GetError());
            return nullptr;
        }
        _generation = r.generation();
        SDL_SetTextureBlendMode(_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_tex, mode_sdl(_filtrage));
        _a_envoyer = true;
    }
    if (_a_envoyer) {
        SDL_UpdateTexture(_tex, nullptr, _image.donnees(), _image.largeur() * 4);
        _a_envoyer = false;
    }
    return _tex;
}
