// Recherche des polices : les racines des ressources d'abord, fontconfig ensuite.
#include "moteur/dessin/recherche_polices.h"

#include <algorithm>
#include <cctype>

#ifdef TIRLIVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "moteur/systeme/fichiers.h"

namespace {
// Andika, dessinée pour les lecteurs débutants ; DejaVu Sans, présente presque partout.
std::vector<std::string>& familles_reglees() {
    static std::vector<std::string> f = {"Andika", "DejaVu Sans"};
    return f;
}

// Les lettres et chiffres seuls, en minuscules : « DejaVuSans-Bold.ttf » et « DejaVu Sans » se rejoignent.
std::string tassee(std::string_view s) {
    std::string out;
    for (const char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

#ifdef TIRLIVANE_FONTCONFIG
// Le fichier que fontconfig choisit pour cette famille, s'il est bien de cette famille (il rend
// toujours quelque chose, au besoin une tout autre police).
bool demander(const std::string& famille, bool grasse, RecherchePolices::Fichier& trouve) {
    FcPattern* motif = FcPatternCreate();
    if (!motif) return false;
    FcPatternAddString(motif, FC_FAMILY, reinterpret_cast<const FcChar8*>(famille.c_str()));
    FcPatternAddInteger(motif, FC_WEIGHT, grasse ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(motif, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(motif, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, motif, FcMatchPattern);
    FcDefaultSubstitute(motif);
    FcResult resultat = FcResultNoMatch;
    FcPattern* choisi = FcFontMatch(nullptr, motif, &resultat);
    FcPatternDestroy(motif);
    if (!choisi) return false;
    bool bonne_famille = false;
    FcChar8* nom = nullptr;
    for (int i = 0; FcPatternGetString(choisi, FC_FAMILY, i, &nom) == FcResultMatch; ++i)
        if (tassee(reinterpret_cast<const char*>(nom)) == tassee(famille)) bonne_famille = true;
    FcChar8* fichier = nullptr;
    int index = 0;
    const bool ok = bonne_famille && FcPatternGetString(choisi, FC_FILE, 0, &fichier) == FcResultMatch;
    if (ok) {
        trouve.chemin = reinterpret_cast<const char*>(fichier);
        if (FcPatternGetInteger(choisi, FC_INDEX, 0, &index) == FcResultMatch) trouve.index = index;
    }
    FcPatternDestroy(choisi);
    return ok;
}
#endif
}  // namespace

std::vector<RecherchePolices::Fichier> RecherchePolices::dans_les_ressources(const std::string& face) {
    if (!face.empty() && face[0] == '/') return {{face, 0}};
    std::vector<Fichier> out;
    for (const std::string& racine : Fichiers::racines_ressources()) out.push_back({Fichiers::joindre(racine, face), 0});
    return out;
}

std::vector<RecherchePolices::Fichier> RecherchePolices::dans_le_systeme(const std::string& face) {
    std::vector<Fichier> out;
#ifdef TIRLIVANE_FONTCONFIG
    const bool grasse = Fichiers::nom(face).find("Bold") != std::string::npos;
    for (const std::string& famille : familles_pour(face)) {
        Fichier f;
        if (demander(famille, grasse, f)) out.push_back(std::move(f));
    }
#endif
    return out;
}

void RecherchePolices::definir_familles(std::vector<std::string> familles) { familles_reglees() = std::move(familles); }

const std::vector<std::string>& RecherchePolices::familles() { return familles_reglees(); }

std::vector<std::string> RecherchePolices::familles_pour(const std::string& face) {
    // La face de secours DejaVu ne se remplace pas par Andika, qui n'a pas ses flèches.
    const std::string fichier = tassee(Fichiers::nom(face));
    const auto& f = familles_reglees();
    const auto sienne = std::find_if(f.begin(), f.end(), [&](const std::string& famille) {
        return !tassee(famille).empty() && fichier.starts_with(tassee(famille));
    });
    return {sienne == f.end() ? f.begin() : sienne, f.end()};
}
