// Écriture d'un fichier Ogg Vorbis par libvorbisenc, avec un numéro de série fixe (fichiers reproductibles).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// « entrelace » : voies entrelacées ; rend un message d'erreur, vide si tout va bien.
std::string ecrire_ogg(const std::string& chemin, const std::vector<float>& entrelace, int voies, int frequence,
                       float qualite, uint32_t serie);
