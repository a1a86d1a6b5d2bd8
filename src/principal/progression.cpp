// La sauvegarde de la progression et des options : lue une fois sans rien croire, réécrite à chaque changement.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "jeux/jeux.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/journal.h"
#include "moteur/systeme/operations_fichier.h"
#include "moteur/systeme/plateforme.h"
#include "principal/catalogue.h"
#include "principal/progression.h"
#include "son/son.h"
#include "lecture/syllabes.h"
#include "voix/voix.h"

// Lu dans un objet trié : l'objet ordonné cherche chaque clé de bout en bout, et un fichier de
// 100 000 clés prendrait des minutes. L'ordre des clés ne compte qu'à l'écriture.
using Json = nlohmann::json;
using JsonOrdonne = nlohmann::ordered_json;

namespace {
// Notre fichier a trois niveaux d'imbrication ; au-delà ce n'est pas le nôtre. La bibliothèque
// écrit et copie récursivement : une imbrication sans fin y épuiserait la pile.
constexpr int PROFONDEUR_MAX = 32;
constexpr int SEANCES_MAX = 1000000;
// Un vrai fichier fait quelques kilo-octets ; bien au-delà ce n'est pas le nôtre, et le lire
// retarderait le démarrage de plusieurs secondes sur un téléphone.
constexpr std::uintmax_t TAILLE_MAX = 16u << 20;

bool trop_imbrique(std::string_view texte) {
    int profondeur = 0;
    bool dans_chaine = false, echappe = false;
    for (const char c : texte) {
        if (dans_chaine) {
            if (echappe) echappe = false;
            else if (c == '\\') echappe = true;
            else if (c == '"') dans_chaine = false;
        } else if (c == '"') {
            dans_chaine = true;
        } else if (c == '[' || c == '{') {
            if (++profondeur > PROFONDEUR_MAX) return true;
        } else if (c == ']' || c == '}') {
            --profondeur;
        }
    }
    return false;
}

// La valeur de section/cle, ou null quand l'une ou l'autre manque.
const Json& champ(const Json& fichier, const char* section, const char* cle) {
    static const Json RIEN;
    if (!fichier.is_object()) return RIEN;
    const auto s = fichier.find(section);
    if (s == fichier.end() || !s->is_object()) return RIEN;
    const auto v = s->find(cle);
    return v == s->end() ? RIEN : *v;
}

bool contient(const Json& fichier, const char* section, const char* cle) {
    if (!fichier.is_object()) return false;
    const auto s = fichier.find(section);
    return s != fichier.end() && s->is_object() && s->contains(cle);
}

// Un nombre entier du fichier, sans perte de signe pour les très grands non signés.
bool entier(const Json& v, std::int64_t& n) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        n = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
        return true;
    }
    return false;
}
}  // namespace

bool Progression::_sauvegarde_active() const { return !Plateforme::harnais_actif() || sous_harnais_aussi; }

std::string Progression::_chemin_sauvegarde() const {
    return Fichiers::joindre(Fichiers::dossier_donnees(), SAUVEGARDE);
}

bool Progression::_bool_sauve(const Json& valeur, bool defaut) {
    return valeur.is_boolean() ? valeur.get<bool>() : defaut;
}

int Progression::_entier_sauve(const Json& valeur, int minimum, int maximum) {
    std::int64_t n;
    if (!entier(valeur, n)) return minimum;
    return static_cast<int>(std::clamp<std::int64_t>(n, minimum, std::max(minimum, maximum)));
}

std::map<std::string, int> Progression::_compteurs_valides(const Json& valeur, int maximum) {
    std::map<std::string, int> out;
    if (!valeur.is_object()) return out;
    for (const auto& [cle, v] : valeur.items()) {
        std::int64_t n;
        if (entier(v, n) && n > 0) out[cle] = static_cast<int>(std::min<std::int64_t>(n, maximum));
    }
    return out;
}

void Progression::_lire_sauvegarde(const Catalogue& cat, Son* son) {
    if (!_sauvegarde_active()) return;
    const std::string chemin = _chemin_sauvegarde();
    std::error_code ec;
    const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
    if (!ec && taille > TAILLE_MAX) {
        _sauvegarde_illisible = true;
        return;
    }
    std::string texte;
    if (!Fichiers::lire_texte(chemin, texte)) {
        // Quelque chose est là sans se lire (une FIFO, un dossier, pas le droit) : mis de côté comme
        // un fichier abîmé avant la première sauvegarde.
        _sauvegarde_illisible = std::filesystem::exists(std::filesystem::symlink_status(chemin, ec));
        return;
    }
    _sauvegarde_illisible = !_lire_texte_sauvegarde(texte, cat, son);
}

bool Progression::_lire_texte_sauvegarde(std::string_view texte, const Catalogue& cat, Son* son) {
    if (trop_imbrique(texte)) return false;
    const Json fichier = Json::parse(texte.begin(), texte.end(), nullptr, false);
    if (fichier.is_discarded() || !fichier.is_object()) return false;
    _appliquer_sauvegarde(fichier, cat, son);
    return true;
}

void Progression::_appliquer_sauvegarde(const Json& fichier, const Catalogue& cat, Son* son) {
    etoiles = _compteurs_valides(champ(fichier, "partie", "etoiles"), 3);
    a_revoir = _compteurs_valides(champ(fichier, "partie", "a_revoir"), 2);
    seances = _entier_sauve(champ(fichier, "partie", "seances"), 0, SEANCES_MAX);

    regles_vues.clear();
    const Json& vues = champ(fichier, "partie", "regles_vues");
    if (vues.is_object())
        for (const auto& [id, v] : vues.items())
            if (v.is_boolean() && v.get<bool>() && cat.enigmes.par_id(id).type == "regle") regles_vues[id] = true;

    // Une énigme à revoir doit encore exister, être valide et pouvoir être tirée.
    std::erase_if(a_revoir, [&](const auto& entree) {
        const Bloc& b = cat.enigmes.par_id(entree.first);
        return b.vide() || !cat.est_valide(b) ||
               std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), b.type) != Jeux::PAS_AU_HASARD.end();
    });

    monde_i = _entier_sauve(champ(fichier, "partie", "monde"), 0, std::max(static_cast<int>(cat.mondes.size()) - 1, 0));

    // Les anciens fichiers n'avaient qu'un drapeau « halloween ».
    const std::string ancien = _bool_sauve(champ(fichier, "options", "halloween"), false) ? "halloween" : "";
    if (contient(fichier, "options", "theme")) {
        const Json& theme = champ(fichier, "options", "theme");
        const bool connu = theme.is_string() &&
            std::find(THEMES.begin(), THEMES.end(), theme.get_ref<const std::string&>()) != THEMES.end();
        theme_visuel = connu ? theme.get<std::string>() : "";
    } else {
        theme_visuel = ancien;
    }

    Syl::actif = _bool_sauve(champ(fichier, "options", "couleurs"), true);
    Syl::choisir_palette(_entier_sauve(champ(fichier, "options", "palette"), 0, 1));

    // Un fichier d'avant la voix n'a pas la clé : la voix parle.
    voix_active = _bool_sauve(champ(fichier, "options", "voix"), true);
    if (Voix* v = Voix::courante()) v->definir_active(voix_active);

    const bool effets = _bool_sauve(champ(fichier, "options", "sons"), true);
    const bool musique = _bool_sauve(champ(fichier, "options", "musique"), true);
    if (son) {
        son->effets_actifs = effets;
        son->musique_active = musique;
        son->appliquer_reglages();
    } else {
        _effets_actifs_repli = effets;
        _musique_active_repli = musique;
    }
}

std::string Progression::_texte_sauvegarde(const Son* son) const {
    // Les tables sont converties d'un bloc : remplies clé par clé, l'objet ordonné serait quadratique.
    JsonOrdonne partie = JsonOrdonne::object();
    partie["etoiles"] = JsonOrdonne(etoiles);
    partie["a_revoir"] = JsonOrdonne(a_revoir);
    partie["regles_vues"] = JsonOrdonne(regles_vues);
    partie["seances"] = seances;
    partie["monde"] = monde_i;

    JsonOrdonne options = JsonOrdonne::object();
    options["theme"] = theme_visuel;
    options["couleurs"] = Syl::actif;
    options["palette"] = Syl::palette();
    options["sons"] = son ? son->effets_actifs : _effets_actifs_repli;
    options["musique"] = son ? son->musique_active : _musique_active_repli;
    options["voix"] = voix_active;

    JsonOrdonne fichier = JsonOrdonne::object();
    fichier["partie"] = std::move(partie);
    fichier["options"] = std::move(options);
    // Un nom de fichier de monde peut ne pas être de l'UTF-8 valide : on le remplace au lieu d'échouer.
    return fichier.dump(2, ' ', false, JsonOrdonne::error_handler_t::replace) + "\n";
}

void Progression::_sauver(const Son* son) {
    if (!_sauvegarde_active()) return;
    const std::string chemin = _chemin_sauvegarde();
    Fichiers::creer_dossier(Fichiers::dossier_donnees());
    // Un fichier illisible peut encore servir à quelqu'un : on le met de côté au lieu de l'écraser.
    if (_sauvegarde_illisible) {
        const int r = OperationsFichier::renommer(chemin, chemin + ".illisible");
        const int code = errno;
        if (r != 0 && code != ENOENT) {
            Journal::avertissement(std::string("Sauvegarde impossible : ") + std::strerror(code));
            return;
        }
        _sauvegarde_illisible = false;
    }
    const std::string erreur = Fichiers::ecrire_atomiquement(chemin, _texte_sauvegarde(son));
    if (!erreur.empty()) Journal::avertissement("Sauvegarde impossible : " + erreur);
}

std::string Progression::_cle(const Catalogue& cat, int monde, int niveau) {
    if (monde < 0 || monde >= static_cast<int>(cat.mondes.size())) return {};
    return cat.mondes[monde].fichier + "#" + std::to_string(niveau);
}

int Progression::etoiles_de(const Catalogue& cat, int monde, int niveau) const {
    const auto it = etoiles.find(_cle(cat, monde, niveau));
    return it == etoiles.end() ? 0 : std::clamp(it->second, 0, 3);
}

bool Progression::_monde_termine(const Catalogue& cat, int monde) const {
    if (monde < 0 || monde >= static_cast<int>(cat.mondes.size())) return false;
    for (std::size_t i = 0; i < cat.mondes[monde].niveaux.size(); ++i) {
        const auto it = etoiles.find(_cle(cat, monde, static_cast<int>(i)));
        if (it == etoiles.end() || it->second < 1) return false;
    }
    return true;
}

int Progression::_etoiles_monde(const Catalogue& cat, int monde) const {
    if (monde < 0 || monde >= static_cast<int>(cat.mondes.size())) return 0;
    int total = 0;
    for (std::size_t i = 0; i < cat.mondes[monde].niveaux.size(); ++i) total += etoiles_de(cat, monde, static_cast<int>(i));
    return total;
}

int Progression::fiches_vues(const std::vector<const Bloc*>& fiches) const {
    int n = 0;
    for (const Bloc* f : fiches) n += regles_vues.count(f->id) ? 1 : 0;
    return n;
}
