// Cible libFuzzer : n'importe quels octets lus comme un fichier de mondes/, les niveaux vérifiés
// contre les énigmes livrées, puis le rapport de --check, qui doit garder un problème par ligne.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"
#include "principal/catalogue.h"

namespace {
// Les énigmes livrées, chargées et vérifiées une fois : les inclure, filtres et types des niveaux
// s'y rapportent.
Catalogue& catalogue() {
    static Catalogue* c = [] {
        auto* nouveau = new Catalogue;
        nouveau->enigmes.charger_dossier(Fichiers::ressource("enigmes"));
        nouveau->_verifier_enigmes();
        return nouveau;
    }();
    return *c;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    // Avant un octet nul, le nom du fichier : un nom peut porter n'importe quels octets.
    std::string nom = "fuzz.txt";
    if (const auto nul = octets.find('\0'); nul != std::string_view::npos && nul < 256) {
        nom = std::string(octets.substr(0, nul));
        octets.remove_prefix(nul + 1);
    }
    Catalogue& c = catalogue();
    c.banque_mondes = Banque();
    c.banque_mondes.copier_entete = false;
    c.mondes.clear();
    c.problemes.clear();
    c.banque_mondes.charger_texte(octets, nom);
    c._construire_mondes();
    for (const std::string& ligne : c._lignes_rapport()) {
        // Une ligne du rapport est de l'UTF-8 valide, sans aucun caractère de contrôle.
        if (!Utf8::est_valide(ligne)) __builtin_trap();
        for (const char o : ligne)
            if (static_cast<unsigned char>(o) < 0x20 || o == 0x7F) __builtin_trap();
    }
    return 0;
}
