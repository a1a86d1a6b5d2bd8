// Texture : envoi paresseux de l'image au rendu qui dessine.
#include "moteur/dessin/texture.h"

#include <SDL.h>

#include "moteur/dessin/rendu.h"

namespace {
// Shared by every texture and incremented before use, so versions start at 1 and a cache still
// holding -1 can't match one.
long long g_derniere_version = 0;
long long g_envois = 0;

SDL_ScaleMode mode_sdl(Filtrage f) { return f == Filtrage::Proche ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }
}  // namespace

namespace {
long long g_vivantes = 0;
}

Texture::Texture(ImageRGBA image, Filtrage f) : _image(std::move(image)), _version(++g_derniere_version), _filtrage(f) {
    ++g_vivantes;
}

Texture::~Texture() {
    --g_vivantes;
    _lacher();
}

long long Texture::nb_vivantes() { return g_vivantes; }

void Texture::_lacher() {
    if (_tex && Rendu::generation_vivante(_generation)) SDL_DestroyTexture(_tex);
    _tex = nullptr;
}

std::shared_ptr<Texture> Texture::depuis_image(ImageRGBA image, Filtrage f) {
    return std::make_shared<Texture>(std::move(image), f);
}

void Texture::definir_filtrage(Filtrage f) {
    _filtrage = f;
    // An existing SDL texture switches at once, with no pixels sent again; otherwise sdl() applies
    // the mode at creation.
    if (_tex) SDL_SetTextureScaleMode(_tex, mode_sdl(f));
}

void Texture::remplacer(ImageRGBA image) {
    // An SDL texture's size is fixed at creation, so only an image of the same size can reuse it
    // and just resend its pixels.
    if (image.largeur() != _image.largeur() || image.hauteur() != _image.hauteur()) _lacher();
    _image = std::move(image);
    _version = ++g_derniere_version;
    _parties.clear();
    _a_envoyer = true;
}

// The reference points into _parties and the next call may invalidate it, so callers read their
// field straight away.
const Texture::Partie& Texture::_partie(int x, int y, int l, int h) const {
    for (const Partie& p : _parties)
        if (p.x == x && p.y == y && p.l == l && p.h == h) return p;
    Partie n{x, y, l, h, false, false, 0};
    // An empty or overflowing part skips the scan and is stored with both flags false and colour
    // 0.
    if (l > 0 && h > 0 && x >= 0 && y >= 0 && x + l <= largeur() && y + h <= hauteur()) {
        n.couleur = _image.pixel_rgba(x, y);
        n.opaque = n.unie = true;
        for (int j = y; j < y + h && (n.opaque || n.unie); ++j)
            for (int i = x; i < x + l; ++i) {
                const std::uint32_t p = _image.pixel_rgba(i, j);
                // Alpha is the low byte: 0x336699ff keeps the part opaque, 0x33669980 ends it.
                n.opaque = n.opaque && (p & 0xff) == 0xff;
                n.unie = n.unie && p == n.couleur;
            }
    }
    // Peu de parties par texture ; une texture dessinée de mille façons ne les garde pas toutes.
    if (_parties.size() >= 32) _parties.clear();
    _parties.push_back(n);
    return _parties.back();
}

long long Texture::nb_envois() { return g_envois; }

bool Texture::unie(int x, int y, int l, int h, std::uint32_t& rgba) const {
    const Partie& p = _partie(x, y, l, h);
    // Written even when the answer is false, so rgba means something only on true.
    rgba = p.couleur;
    return p.unie;
}

SDL_Texture* Texture::sdl(Rendu& r) {
    if (_image.vide()) return nullptr;
    // Must run before _generation is overwritten below, since _lacher() uses it to tell whether
    // the old owner still lives.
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
        // A new SDL texture holds no image yet, even if this one was already sent to an earlier
        // renderer.
        _a_envoyer = true;
    }
    if (_a_envoyer) {
        // The pitch is in bytes, four per pixel: a 100-pixel row takes 400.
        SDL_UpdateTexture(_tex, nullptr, _image.donnees(), _image.largeur() * 4);
        _a_envoyer = false;
        ++g_envois;
    }
    return _tex;
}
