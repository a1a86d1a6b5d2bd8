// La séance du jour : six énigmes, les énigmes à revoir d'abord, puis une note en étoiles.
#include <algorithm>
#include <cstdio>

#include "jeux/jeux.h"
#include "moteur/arbre/boite.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/systeme/hasard.h"
#include "presentation/pixel.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/revelation.h"
#include "principal/ecrans/parole.h"
#include "principal/ecrans/seance.h"

namespace {
constexpr std::size_t REVUES_EN_TETE = 2;  // énigmes à revoir qui ouvrent la séance, au plus
constexpr int ESSAIS_MAX = 40;            // tirages tentés pour la remplir, au plus

bool au_hasard(const Bloc& b) {
    return std::find(Jeux::PAS_AU_HASARD.begin(), Jeux::PAS_AU_HASARD.end(), b.type) == Jeux::PAS_AU_HASARD.end();
}
}  // namespace

void Seance::lancer() {
    // 1. La révision ne restreint jamais une séance.
    _c.partie.mode = Mode::Seance;
    _c.partie.erreurs_niveau = 0;
    _c.tirage.filtre_revision = false;
    _c.sequence.seq.clear();
    std::set<std::string> ids;
    // 2. Les énigmes à revoir, mélangées, sans passer par le tirage : les filtres ne s'y appliquent
    //    pas, et elles ne comptent ni dans `deja` ni pour le dernier type.
    std::vector<const Bloc*> a_revoir;
    for (const Bloc* b : _c.catalogue.valides)
        if (au_hasard(*b) && _c.progression.a_revoir.count(b->id)) a_revoir.push_back(b);
    Hasard::melanger(a_revoir);
    for (std::size_t i = 0; i < a_revoir.size() && i < REVUES_EN_TETE; ++i) {
        _c.sequence.seq.push_back(Etape::d_enigme(*a_revoir[i]));
        ids.insert(a_revoir[i]->id);
    }
    // 3. Puis ortho et logique tour à tour ; un tirage vide use un essai, l'autre famille comble.
    for (int essais = 0; _c.sequence.seq.size() < static_cast<std::size_t>(TAILLE) && essais < ESSAIS_MAX;) {
        const std::string famille = essais % 2 == 0 ? "ortho" : "logique";
        ++essais;
        if (const Bloc* b = _c.tirer(famille, {}, {}, ids)) {
            ids.insert(b->id);
            _c.sequence.seq.push_back(Etape::d_enigme(*b));
        }
    }
    // 4.
    _c.sequence.seq.push_back(Etape::fin_seance());
    _c.sequence.seq_i = 0;
    _c.aller.etape();
}

int Seance::note_etoiles() const {
    const int nb = std::max(1, _c.sequence.nb_enigmes().first);
    if (_c.partie.erreurs_niveau <= nb / 3) return 3;
    return _c.partie.erreurs_niveau <= nb ? 2 : 1;
}

void Seance::fin() {
    // 1-2. Seule une séance menée jusqu'ici compte.
    const int note = note_etoiles();
    ++_c.progression.seances;
    _c.sauver();
    // 3.
    _c.aller.vider("nuit");
    _c.courant.retour = [this] { _c.aller.titre(); };
    // 4.
    Boite* col = _c.cadre.colonne_centree(22);
    Vuraz* vuraz = col->creer<Vuraz>(140);
    Cadre::centrer(vuraz);
    _c.courant.vuraz = vuraz;
    Parole::rendre_parlant(col->ajouter(UI::titre("Séan/ce ter/mi/née !", 56, true)), "Séan/ce ter/mi/née !");
    Boite* rangee = Cadre::ligne(col, 18);
    rangee->definir_nom("étoiles du résultat");
    std::vector<PoigneeFaible<ImageControle>> etoiles;
    for (int i = 0; i < 3; ++i) etoiles.emplace_back(rangee->ajouter(Pixel::icone("etoile_vide", 9)));
    char texte[96];
    std::snprintf(texte, sizeof texte, "Séan/ce n° %d — à de/main pour u/ne nou/vel/le !", _c.progression.seances);
    Parole::rendre_parlant(col->ajouter(UI::texte(texte, 32, true, UI::DOUX)), texte);
    Boite* boutons = Cadre::ligne(col, 20);
    Bouton* encore = boutons->ajouter(UI::bouton("Une autre séance", 30, UI::OR));
    encore->appuye.connecter(encore, [this] { _c.aller.seance(); });
    Bouton* menu = boutons->ajouter(UI::bouton("Menu", 28, UI::DOUX));
    menu->appuye.connecter(menu, [this] { _c.aller.titre(); });
    // 5. Portée par la rangée : partir de l'écran arrête la révélation.
    rangee->lancer(revelation_etoiles(_c, std::move(etoiles), note, note == 3));
}
