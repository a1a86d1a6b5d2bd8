// Les raccourcis de la ligne de commande : une énigme en mode test, un niveau, un type ou un fichier.
#include "principal/ecrans/mode_test.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "jeux/jeux.h"
#include "moteur/arbre/boite.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/journal.h"
#include "presentation/ui.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"

namespace {
constexpr Couleur ROUGE_ERREUR = Couleur::rgb(0xc0392b);

// La valeur d'une option : entre son premier « = » et le suivant.
std::string valeur(const std::string& argument) {
    const std::size_t debut = argument.find('=') + 1;
    const std::size_t fin = argument.find('=', debut);
    return argument.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

bool tirable(const Bloc& b) {
    return std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), b.type) == Jeux::PAS_AU_HASARD.end();
}

bool une_tirable(const Catalogue& cat, const std::function<bool(const Bloc&)>& critere) {
    return std::any_of(cat.valides.begin(), cat.valides.end(), [&](const Bloc* b) { return tirable(*b) && critere(*b); });
}

// Les types, dans l'ordre du registre, et les fichiers dont au moins une énigme peut être tirée.
std::vector<std::string> types_tirables(const Catalogue& cat) {
    std::vector<std::string> out;
    for (std::string_view t : Jeux::NOMS)
        if (une_tirable(cat, [&](const Bloc& b) { return b.type == t; })) out.emplace_back(t);
    return out;
}

std::vector<std::string> fichiers_tirables(const Catalogue& cat) {
    std::vector<std::string> out;
    for (const std::string& f : cat.enigmes.fichiers)
        if (une_tirable(cat, [&](const Bloc& b) { return b.fichier == f; })) out.push_back(f);
    return out;
}

// Un filtre qui ne laisserait rien à tirer vient d'une faute de frappe : sans ce message,
// l'entraînement et la séance rétréciraient sans rien dire. Il est donc ignoré.
void filtrer(std::string& filtre, const std::string& argument, const std::vector<std::string>& possibles,
             const std::string& faute, const std::string& quoi) {
    const std::string v = valeur(argument);
    if (std::find(possibles.begin(), possibles.end(), v) != possibles.end()) {
        filtre = v;
        return;
    }
    std::string liste;
    for (const std::string& p : possibles) liste += (liste.empty() ? "" : ", ") + p;
    Journal::erreur(argument + " ignoré : " + faute + " (" + quoi + " : " + (liste.empty() ? "aucun" : liste) + ")");
}

// Lu en saturant : ce qui n'est pas un nombre entier compte pour 0.
int moins_un(std::string_view morceau) {
    const long long n = Jeux::entier(morceau).value_or(0);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN + 1LL, INT_MAX) - 1);
}
}  // namespace

std::pair<int, int> niveau_demande(std::string_view v) {
    const std::size_t point = v.find('.');
    if (point == std::string_view::npos) return {moins_un(v), 0};
    const std::string_view niveau = v.substr(point + 1);
    return {moins_un(v.substr(0, point)), moins_un(niveau.substr(0, niveau.find('.')))};
}

bool ModeTest::lire_arguments(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        if (a.starts_with("--enigme=")) {
            const Bloc& b = _c.catalogue.enigmes.par_id(valeur(a));
            if (b.vide()) {
                Journal::erreur("Énigme introuvable : " + a);
                continue;
            }
            // Une énigme fautive : ce qui ne va pas, sans action de retour (le retour du système quitte).
            // Le texte est montré tel quel : la source et le message citent l'auteur, et le balisage
            // mangerait ses « / », « ( ) » et « _ ».
            if (const std::string message = Jeux::verifier(b); !message.empty()) {
                _c.aller.vider("");
                Etiquette* t = _c.cadre.colonne_centree()->ajouter(UI::texte("", 30, true, ROUGE_ERREUR));
                t->definir_nom("erreur de l'énigme");
                t->definir_texte_simple("Cette énigme a une erreur :\n" + b.source + "\n" + message);
                return true;
            }
            _c.partie.mode = Mode::Test;
            _c.sequence.seq = {Etape::d_enigme(b)};
            _c.sequence.seq_i = 0;
            _c.aller.etape();
            return true;
        }
        if (a.starts_with("--niveau=")) {
            const auto [monde, niveau] = niveau_demande(valeur(a));
            _c.aller.jouer_niveau(monde, niveau);
            return true;
        }
        if (a.starts_with("--type="))
            filtrer(_c.tirage.filtre_type, a, types_tirables(_c.catalogue), "aucune énigme à tirer de ce type",
                    "types possibles");
        else if (a.starts_with("--fichier="))
            filtrer(_c.tirage.filtre_fichier, a, fichiers_tirables(_c.catalogue), "aucune énigme à tirer dans ce fichier",
                    "fichiers possibles");
    }
    return false;
}
