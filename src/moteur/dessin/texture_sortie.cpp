// TextureSortie : la texture cible rendue à son rendu s'il vit encore.
#include "moteur/dessin/texture_sortie.h"

#include <SDL.h>

#include "moteur/dessin/rendu.h"

TextureSortie::~TextureSortie() { _lacher(); }

void TextureSortie::_lacher() {
    if (_tex && Rendu::generation_vivante(_generation)) SDL_DestroyTexture(_tex);
    _tex = nullptr;
    _generation = -1;
    _version = -1;
}
