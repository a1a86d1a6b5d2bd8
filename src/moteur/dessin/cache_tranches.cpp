// CacheTranches : la table des cadres posés, et ce qui en sort quand ils ne servent plus.
#include "moteur/dessin/cache_tranches.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

// Keeps the table of framed textures and the running total of their pixels. A caller gets an entry
// through voir, fills in its texture and size, then reports it with compter; elaguer and vider
// take entries out again. The total stays right only if an entry's size is unchanged between
// compter and its release.
std::size_t CacheTranches::Hache::operator()(const CleTranches& c) const {
    std::size_t h = std::hash<long long>()(c.version);
    const auto melanger = [&h](long long v) { h ^= static_cast<std::size_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (int v : c.tranches) melanger(v);
    for (int v : c.colonnes) melanger(v);
    for (int v : c.rangees) melanger(v);
    melanger(c.centre);
    return h;
}

CacheTranches::Entree& CacheTranches::voir(const CleTranches& c, long long image) {
    Entree& e = _entrees[c];
    // Several requests in the same image count once, so `images` counts distinct images. The
    // returned reference survives later insertions, but not the removal of its entry.
    if (e.vue != image) {
        e.vue = image;
        ++e.images;
    }
    return e;
}

void CacheTranches::_liberer(Entree& e) {
    if (e.tex) {
        SDL_DestroyTexture(e.tex);
        _pixels -= static_cast<long long>(e.l) * e.h;
    }
    e.tex = nullptr;
}

void CacheTranches::elaguer(long long image) {
    for (auto it = _entrees.begin(); it != _entrees.end();) {
        // At image 1000, an entry last seen at 399 goes and one seen at 400 stays.
        if (it->second.vue < image - IMAGES_SANS_USAGE) {
            _liberer(it->second);
            it = _entrees.erase(it);
        } else {
            ++it;
        }
    }
    if (_pixels <= PIXELS_MAX) return;
    std::vector<std::pair<long long, const CleTranches*>> ages;
    // Entries without a texture weigh nothing, so removing them would not lower the total.
    for (const auto& [cle, e] : _entrees)
        if (e.tex) ages.push_back({e.vue, &cle});
    std::sort(ages.begin(), ages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CleTranches> partants;
    for (const auto& [vue, cle] : ages) {
        if (_pixels <= PIXELS_MAX) break;
        _liberer(_entrees.at(*cle));
        partants.push_back(*cle);
    }
    for (const CleTranches& c : partants) _entrees.erase(c);
}

void CacheTranches::vider(bool detruire) {
    if (detruire)
        for (auto& [cle, e] : _entrees) _liberer(e);
    _entrees.clear();
    _pixels = 0;
}
