// Aperçus d'énigmes : le contenu livré lu une fois, l'énigme posée sur son fond.
#include "apercu_enigmes.h"

#include <map>
#include <vector>

#include "jeux/jeux.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/hasard.h"
#include "jeux/tuile.h"
#include "moteur/controles/etiquette.h"
#include "presentation/decor.h"
#include "presentation/ui.h"

namespace {
const Banque& banque() {
    // Loaded on the first call and kept until the program ends, so the references and block
    // pointers handed out from it stay valid between previews.
    static const Banque b = [] {
        Banque lue;
        lue.charger_dossier(Fichiers::racine_ressources() + "/enigmes");
        return lue;
    }();
    return b;
}

const std::vector<const Bloc*>& valides(const std::string& type) {
    static std::map<std::string, std::vector<const Bloc*>> par_type;
    // The first call sorts the valid blocks of every type in one pass; later calls reuse the map.
    // A block is kept when Jeux::verifier reports nothing.
    if (par_type.empty())
        for (const Bloc& b : banque().blocs)
            if (Jeux::verifier(b).empty()) par_type[b.type].push_back(&b);
    // An unknown type inserts an empty list, and std::map keeps earlier references valid when it
    // grows.
    return par_type[type];
}

std::size_t morceaux(const Bloc& b) {
    std::size_t n = 0;
    for (const auto& [cle, vals] : b.champs.entrees)
        for (const auto& v : vals) n += Banque::nombre_morceaux(v);
    return n;
}
}  // namespace

const Bloc& bloc_livre_id(const std::string& id) { return banque().par_id(id); }

Bloc bloc_livre(const std::string& type, int n) {
    const auto& v = valides(type);
    if (v.empty()) return {};
    // The index is clamped at both ends: with 4 blocks, -1 gives the first and 10 gives the last.
    // The empty case has already returned, so size() - 1 cannot wrap around.
    return *v[std::min<std::size_t>(static_cast<std::size_t>(std::max(0, n)), v.size() - 1)];
}

Bloc plus_grand_bloc_livre(const std::string& type) {
    const Bloc* grand = nullptr;
    // The strict comparison keeps the first block when several tie.
    for (const Bloc* b : valides(type))
        if (!grand || morceaux(*b) > morceaux(*grand)) grand = b;
    return grand ? *grand : Bloc{};
}

JeuBase* poser_enigme(Harnais& h, const Bloc& b) {
    // Seeding before the puzzle is created makes its random draws repeatable from one run to the
    // next.
    Hasard::graine(2);
    auto* fond = h.racine().creer<Decor>();
    fond->definir_plein_parent(true);
    fond->definir("bibliotheque", true);
    std::unique_ptr<JeuBase> jeu = Jeux::creer(b);
    if (!jeu) return nullptr;
    // La consigne au-dessus, comme sur l'écran d'énigme (sans la mascotte).
    const std::string consigne = Banque::val(b, "consigne", jeu->consigne_defaut());
    if (!consigne.empty()) h.racine().ajouter(UI::titre(consigne, 36))->definir_rect(Rect(48, 100, 1184, 60));
    auto* place = h.racine().creer<Controle>();
    // The top edge is 720 - 24 - 490 - 60 = 146, and the area ends at 636.
    place->definir_rect(Rect(48, 720 - 24 - 490 - 60, 1184, 490));
    auto* ajusteur = place->creer<Ajusteur>();
    ajusteur->definir_plein_parent(true);
    // The tree now owns the puzzle; j stays usable only while the tree keeps it.
    JeuBase* j = ajusteur->ajouter(std::move(jeu));
    h.avancer(70);
    return j;
}

JeuBase* poser_enigme(Harnais& h, const std::string& id) { return poser_enigme(h, bloc_livre_id(id)); }

std::vector<Tuile*> tuiles_de(Controle* c) {
    std::vector<Tuile*> out;
    if (!c) return out;
    if (auto* t = dynamic_cast<Tuile*>(c)) out.push_back(t);
    // Depth-first: a tile comes before the tiles nested under it.
    for (const auto& e : c->enfants())
        for (Tuile* t : tuiles_de(e.get())) out.push_back(t);
    return out;
}

void presser_tuile(Harnais& h, Tuile* t) {
    if (!t) return;
    h.cliquer(t->rect_global().centre());
    h.avancer(2);
}
