// Catalogue : les deux banques chargées, la vérification des énigmes, les mondes et le rapport de --check.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <map>

#include "contenu/index_ids.h"
#include "presentation/decor.h"
#include "jeux/jeux.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/journal.h"
#include "moteur/systeme/utf8.h"
#include "principal/catalogue.h"
#include "lecture/syllabes.h"
#include "presentation/ui.h"

namespace {
std::string sans_extension(const std::string& nom) {
    // Cuts at the last dot only: "a.b.txt" gives "a.b", and a name without a dot comes back
    // unchanged.
    const auto p = nom.rfind('.');
    return p == std::string::npos ? nom : nom.substr(0, p);
}

std::string liste_decors() {
    std::string out;
    for (std::size_t i = 0; i < Decor::TYPES.size(); ++i) {
        if (i) out += ", ";
        out += Decor::TYPES[i];
    }
    return out;
}
}  // namespace

// The order matters: level checks look up valid riddles and their tags, so _verifier_enigmes must
// finish before _construire_mondes. Whatever is found wrong gathers in problemes, loading errors
// first, and the journal is written last so that it covers the whole list. Meant for a fresh
// catalogue, since mondes and problemes are appended to and not cleared.
void Catalogue::_charger(const std::string& racine) {
    const auto dossier = [&](std::string_view nom) {
        return racine.empty() ? Fichiers::ressource(nom) : Fichiers::joindre(racine, nom);
    };
    enigmes.charger_dossier(dossier("enigmes"));
    banque_mondes.copier_entete = false;
    banque_mondes.charger_dossier(dossier("mondes"));
    problemes.insert(problemes.end(), enigmes.erreurs.begin(), enigmes.erreurs.end());
    problemes.insert(problemes.end(), banque_mondes.erreurs.begin(), banque_mondes.erreurs.end());

    _verifier_enigmes();
    _construire_mondes();

    if (!_autotest(&Jeux::verifier))
        problemes.push_back(
            "ERREUR INTERNE : la vérification des énigmes ne fonctionne pas (voir les erreurs de script).");

    // Comme au rapport : un problème, une ligne du journal.
    for (const auto& p : problemes) Journal::avertissement(Utf8::echapper(p));
}

bool Catalogue::_autotest(std::string (*verifier)(const Bloc&)) {
    // Une vérification cassée laisserait passer toutes les énigmes sans que personne le voie.
    try {
        // Only the type and family are filled in, so a working verifier has to return a message;
        // an empty message or an exception both count as failure.
        Bloc nu;
        nu.type = "quiz";
        nu.famille = "ortho";
        return !verifier(nu).empty();
    } catch (...) {
        return false;
    }
}

void Catalogue::_verifier_enigmes() {
    // The indexes restart from nothing, but problemes does not: a second call would add the same
    // messages again.
    valides.clear();
    _valides_tries.clear();
    _tags_valides.clear();
    IndexIds derniers;  // id écrit -> rang du dernier bloc lu avec cet id
    derniers.reserver(enigmes.blocs.size());
    valides.reserve(enigmes.blocs.size());
    const std::vector<std::string>* tags_retenus = nullptr;  // les tags du dernier bloc valide
    for (std::size_t i = 0; i < enigmes.blocs.size(); ++i) {
        const Bloc& b = enigmes.blocs[i];
        // A repeated id replaces whatever message the verifier gave. The later block is the one
        // rejected, even if the earlier one is itself faulty: when blocks 0 and 5 both write the
        // id "a", block 5 is reported with the source of block 0.
        std::string message = Jeux::verifier(b);
        // Seuls les ids écrits comptent : un id par défaut (la source) est unique de toute façon.
        if (b.champs.contient("id"))
            if (const std::size_t avant = derniers.retenir(b.id, i, true, enigmes.blocs); avant != IndexIds::AUCUN)
                message = "id " + Jeux::guillemets(b.id) + " déjà utilisé (" + enigmes.blocs[avant].source + ")";
        if (message.empty()) {
            // This is an address inside the bank, usable only as long as the bank keeps its blocks
            // in place.
            valides.push_back(&b);
            // Les blocs d'un fichier portent souvent les mêmes tags : inutile de les rechercher encore.
            if (!tags_retenus || *tags_retenus != b.tags)
                for (const auto& t : b.tags)
                    if (!_tags_valides.count(t)) _tags_valides.insert(t);
            // Updated for valid blocks only, so the tags of a rejected block never enter
            // _tags_valides. Three valid blocks in a row with identical tag lists cost one round
            // of insertions.
            tags_retenus = &b.tags;
        } else {
            problemes.push_back(b.source + " (" + b.type + ") : " + message);
        }
    }
    // Two orders are needed: valides keeps the reading order for fiches and the report, while this
    // copy is sorted by address for the binary search in est_valide.
    _valides_tries = valides;
    // Les blocs se suivent le plus souvent en mémoire dans l'ordre de lecture : déjà triés alors.
    if (!std::is_sorted(_valides_tries.begin(), _valides_tries.end()))
        std::sort(_valides_tries.begin(), _valides_tries.end());
}

void Catalogue::_construire_mondes() {
    // Grouping once avoids rescanning the bank for each file. Blocks keep their reading order
    // inside a file, and that order becomes the level index used by niveau().
    std::map<std::string, std::vector<const Bloc*>, std::less<>> blocs_du_fichier;
    for (const Bloc& b : banque_mondes.blocs) blocs_du_fichier[b.fichier].push_back(&b);

    for (const std::string& nom : banque_mondes.fichiers) {
        // Stands in for a missing header, so every lookup below takes its default; the title then
        // becomes the file name without its extension.
        static const Bloc SANS_ENTETE;
        const auto e = banque_mondes.entetes.find(nom);
        const Bloc& tete = e == banque_mondes.entetes.end() ? SANS_ENTETE : e->second;

        Monde m;
        m.fichier = nom;
        m.titre = Banque::val(tete, "monde", sans_extension(nom));
        m.resume = Banque::texte(tete, "resume");
        m.couleur = Couleur::depuis_hex(Banque::val(tete, "couleur", "#2a9d8f"), UI::ACCENT);
        m.decor = Banque::val(tete, "decor");

        // Reported only when the key is written: the default colour is not an error, and the
        // conversion above adds nothing to problemes by itself.
        if (tete.champs.contient("couleur") && !Couleur::est_hex(Banque::val(tete, "couleur")))
            problemes.push_back(nom + " : couleur " + Jeux::guillemets(Banque::val(tete, "couleur")) +
                                " invalide (ex. #2a9d8f)");
        for (const char* cle : {"texte", "fin", "inclure", "enigmes", "titre"})
            if (tete.champs.contient(cle))
                problemes.push_back(nom + " : « " + cle + ": » doit être dans un bloc === niveau, pas en tête du fichier");
        if (std::find(Decor::TYPES.begin(), Decor::TYPES.end(), m.decor) == Decor::TYPES.end())
            problemes.push_back(nom + " : decor " + Jeux::guillemets(m.decor) + " inconnu (" + liste_decors() + ")");
        for (const auto& [cle, valeurs] : tete.champs.entrees)
            for (const auto& v : valeurs)
                if (std::string l = Syl::verifier_liaisons(v); !l.empty()) problemes.push_back(nom + " : " + l);

        const auto blocs = blocs_du_fichier.find(nom);
        if (blocs != blocs_du_fichier.end())
            for (const Bloc* b : blocs->second) {
                // A block of another type is reported and skipped without leaving a gap: niveau,
                // foo, niveau gives levels 0 and 1.
                if (b->type != "niveau" && b->type != "chapitre") {
                    problemes.push_back(b->source + " : bloc " + Jeux::guillemets(b->type) + " inconnu (attendu : niveau)");
                    continue;
                }
                // The level is added before it is checked, so one with problems stays in its world
                // and is merely reported.
                m.niveaux.push_back(b);
                for (const auto& p : _verifier_niveau(*b)) problemes.push_back(b->source + " : " + p);
            }
        // A file without a single level yields no world, though the problems of its header have
        // been noted. World indexes therefore count the worlds kept, not the files.
        if (!m.niveaux.empty()) mondes.push_back(std::move(m));
    }
}

long long Catalogue::nombre_enigmes(const Bloc& niveau) {
    // No range is applied here: "25" gives 25, and it is _verifier_niveau that reports it.
    const auto n = Jeux::entier(Banque::val(niveau, "enigmes", "4"));
    return n ? *n : 4;
}

bool Catalogue::est_valide(const Bloc& b) const {
    // Identity is the address, not the content: a copy of a valid block is not found. The search
    // relies on the sorting done by _verifier_enigmes.
    return std::binary_search(_valides_tries.begin(), _valides_tries.end(), &b);
}

const Bloc* Catalogue::valide_par_id(std::string_view id) const {
    // An unknown id shows up as an empty block rather than a null pointer, hence the vide() test.
    // If the block found is faulty, no later block with the same id is tried in its place.
    const Bloc& b = enigmes.par_id(id);
    return !b.vide() && est_valide(b) ? &b : nullptr;
}

std::vector<const Bloc*> Catalogue::fiches() const {
    std::vector<const Bloc*> out;
    for (const Bloc* b : valides)
        if (b->type == "regle") out.push_back(b);
    return out;
}

const Bloc* Catalogue::niveau(int m, int n) const {
    // Negative values are refused before the conversion to std::size_t, which would turn them into
    // huge indexes.
    if (m < 0 || m >= static_cast<int>(mondes.size())) return nullptr;
    const auto& niveaux = mondes[static_cast<std::size_t>(m)].niveaux;
    if (n < 0 || n >= static_cast<int>(niveaux.size())) return nullptr;
    return niveaux[static_cast<std::size_t>(n)];
}

std::vector<std::string> Catalogue::_verifier_niveau(const Bloc& niveau) const {
    // Messages carry no location; _construire_mondes puts the source of the level in front of
    // each.
    std::vector<std::string> out;
    for (const auto& id : Banque::liste(niveau, "inclure")) {
        const Bloc& b = enigmes.par_id(id);
        if (b.vide())
            out.push_back("inclure " + Jeux::guillemets(id) + " : aucune énigme avec cet id");
        else if (!est_valide(b))
            out.push_back("inclure " + Jeux::guillemets(id) + " : cette énigme a une erreur");
    }
    // The same two checks serve both families by building the key names, such as filtre_ortho and
    // types_logique. A tag carried only by rejected riddles counts as absent, since _tags_valides
    // holds those of valid ones.
    for (const std::string famille : {"ortho", "logique"}) {
        for (const auto& tag : Banque::liste(niveau, "filtre_" + famille))
            if (!_tags_valides.count(tag))
                out.push_back("filtre_" + famille + " : aucun énigme n'a le tag " + Jeux::guillemets(tag));
        for (const auto& type : Banque::liste(niveau, "types_" + famille))
            if (!Jeux::existe(type)) out.push_back("types_" + famille + " : type " + Jeux::guillemets(type) + " inconnu");
    }
    for (const auto& f : Banque::liste(niveau, "alterner"))
        if (f != "logique" && f != "ortho") out.push_back("alterner : " + Jeux::guillemets(f) + " inconnu (logique ou ortho)");

    const std::string n = Banque::val(niveau, "enigmes", "4");
    // The value is parsed again here because nombre_enigmes turns unreadable text into 4, which
    // would hide the mistake.
    const auto lu = Jeux::entier(n);
    if (!lu || *lu < 0 || *lu > 20) out.push_back("enigmes : " + Jeux::guillemets(n) + " doit être un nombre de 0 à 20");
    // A level is empty only when it has no text, includes nothing and draws nothing: "enigmes: 0"
    // alone is reported, but leaving the key out is not, as the default is 4.
    if (!niveau.champs.contient("texte") && Banque::liste(niveau, "inclure").empty() && nombre_enigmes(niveau) <= 0)
        out.push_back("niveau vide");
    for (const auto& [cle, valeurs] : niveau.champs.entrees)
        for (const auto& v : valeurs)
            if (std::string l = Syl::verifier_liaisons(v); !l.empty()) out.push_back(std::move(l));
    return out;
}

std::vector<std::string> Catalogue::_lignes_rapport() const {
    // Les types dans l'ordre où ils apparaissent la première fois parmi les valides.
    std::vector<std::pair<std::string, int>> par_type;
    for (const Bloc* b : valides) {
        // A linear search in a list of pairs keeps the order of first appearance, which a sorted
        // map would lose: quiz, regle, quiz gives "quiz 2, regle 1".
        auto it = std::find_if(par_type.begin(), par_type.end(), [&](const auto& p) { return p.first == b->type; });
        if (it == par_type.end())
            par_type.emplace_back(b->type, 1);
        else
            ++it->second;
    }
    std::string comptes;
    for (const auto& [type, n] : par_type) {
        if (!comptes.empty()) comptes += ", ";
        comptes += type + " " + std::to_string(n);
    }

    std::vector<std::string> lignes;
    lignes.push_back("Énigmes valides : " + std::to_string(valides.size()) + "   " + comptes);
    for (const Monde& m : mondes)
        lignes.push_back("Monde " + Jeux::guillemets(Syl::plain(m.titre)) + " : " + std::to_string(m.niveaux.size()) +
                         " niveaux");
    if (problemes.empty()) lignes.push_back("Aucun problème.");
    for (const auto& p : problemes) lignes.push_back("PROBLÈME  " + p);
    // Un nom de fichier peut porter un saut de ligne ou des octets qui ne sont pas de l'UTF-8 : chaque
    // ligne reste une ligne, lisible.
    for (std::string& l : lignes) l = Utf8::echapper(l);
    return lignes;
}

void Catalogue::_rapport() const {
    for (const auto& l : _lignes_rapport()) {
        std::fputs(l.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}
