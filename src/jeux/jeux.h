// Jeux : le registre des types d'énigmes et la vérification générale d'un bloc.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contenu/banque.h"
#include "contenu/types_enigmes.h"

class JeuBase;

// Les types viennent de la table TypesEnigmes ; chacun inscrit contre sa ligne, depuis son propre
// fichier, sa vérification et sa fabrique :
//     [[maybe_unused]] const bool inscrit = Jeux::inscrire<Quiz>("quiz");
class Jeux {
public:
    // Les noms des types, dans l'ordre de la table (celui du message « type inconnu »).
    static constexpr std::array<std::string_view, TypesEnigmes::NOMBRE> NOMS = [] {
        std::array<std::string_view, TypesEnigmes::NOMBRE> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = TypesEnigmes::TOUS[i].nom;
        return n;
    }();
    // Les types jamais tirés au hasard, dans l'ordre de la table.
    static constexpr std::array<std::string_view, TypesEnigmes::nombre_pas_au_hasard()> PAS_AU_HASARD = [] {
        std::array<std::string_view, TypesEnigmes::nombre_pas_au_hasard()> n{};
        std::size_t k = 0;
        for (const TypeEnigme& t : TypesEnigmes::TOUS)
            if (!t.au_hasard) n[k++] = t.nom;
        return n;
    }();

    using Verification = std::string (*)(const Bloc&);
    using Fabrique = std::unique_ptr<JeuBase> (*)();
    // Inscrit la vérification et la fabrique de T sous son nom ; faux pour un nom hors de la table.
    template <class T>
    static bool inscrire(std::string_view nom) {
        return _inscrire(nom, &T::verifier, [] { return std::unique_ptr<JeuBase>(std::make_unique<T>()); });
    }
    // Ce qui manque au registre : un type de la table sans inscription, une inscription hors de la
    // table ou faite deux fois ; "" quand chaque ligne a la sienne.
    static std::string inscriptions_en_defaut();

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

private:
    static bool _inscrire(std::string_view nom, Verification v, Fabrique f);
};
