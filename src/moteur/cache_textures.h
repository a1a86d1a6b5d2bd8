// CacheTextures : des textures fabriquées une fois par clé et gardées pour toute la partie.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "moteur/texture.h"

class CacheTextures {
public:
    // La texture de cette clé ; fabriquée par `fabriquer` la première fois.
    std::shared_ptr<Texture> obtenir(const std::string& cle, const std::function<ImageRGBA()>& fabriquer,
                                     Filtrage f = Filtrage::Proche) {
        auto& t = _textures[cle];
        if (!t) t = Texture::depuis_image(fabriquer(), f);
        return t;
    }
    bool contient(const std::string& cle) const { return _textures.count(cle) != 0; }
    std::size_t taille() const { return _textures.size(); }
    void vider() { _textures.clear(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};
