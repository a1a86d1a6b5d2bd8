// Jeux : le registre des onze types d'énigmes et la vérification générale d'un bloc.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contenu/banque.h"

class JeuBase;

class Jeux {
public:
    // Les noms des types, dans l'ordre du registre (celui du message « type inconnu »).
    static const std::array<std::string_view, 11> NOMS;
    // Les types jamais tirés au hasard.
    static const std::array<std::string_view, 1> PAS_AU_HASARD;

    static bool existe(std::string_view type);
    // L'énigme du type du bloc, démarrée (pas encore placée) ; nullptr pour un type inconnu (seuls
    // les blocs vérifiés se jouent).
    static std::unique_ptr<JeuBase> creer(const Bloc& bloc);
    // Le premier problème du bloc, ou "" ; ne lit que type, famille et champs.
    static std::string verifier(const Bloc& b);

    // Forme simple rognée : ce que l'on compare entre réponses.
    static std::string simple(std::string_view s);
    // simple(a) == simple(b), sans rien construire.
    static bool memes_simples(std::string_view a, std::string_view b);
    // simple(s) est vide.
    static bool simple_vide(std::string_view s);
    // « texte » : la façon de citer une valeur dans les messages aux auteurs.
    static std::string guillemets(std::string_view s);
    // Un nombre entier : des chiffres, avec un « + » ou un « - » devant au plus.
    // Les valeurs énormes saturent (elles sont de toute façon hors des bornes).
    static std::optional<long long> entier(std::string_view s);
};
