// Les règles : celle d'une énigme, montrée par-dessus ou sur un écran à elle, et ce qui a été vu.
#include <algorithm>

#include "jeux/jeu_base.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/rectangle_couleur.h"
#include "presentation/ui.h"
#include "principal/jeu_principal.h"
#include "son/son.h"

namespace {
// Le voile de la fiche ouverte : il garde sa propre action de fermeture.
class VoileRegle : public RectangleCouleur {
public:
    VoileRegle() : RectangleCouleur(Couleur(0.17f, 0.16f, 0.20f, 0.45f)) {
        definir_nom("voile de la règle");
        definir_plein_parent(true);
        // Rien dessous ne se presse tant qu'elle est ouverte.
        definir_filtre_souris(FiltreSouris::Arreter);
    }
    std::function<void()> fermer;
};

bool partage_un_tag(const Bloc& a, const Bloc& b) {
    return std::any_of(a.tags.begin(), a.tags.end(),
                       [&](const std::string& t) { return std::find(b.tags.begin(), b.tags.end(), t) != b.tags.end(); });
}

bool parmi(const std::vector<std::string>& liste, const std::string& v) {
    return std::find(liste.begin(), liste.end(), v) != liste.end();
}

// La fiche et son bouton, en colonne, réduits s'ils ne tiennent pas dans `parent`.
Boite* colonne_de_fiche(Controle* parent, const FicheRegle& f, float ecart) {
    auto* ajusteur = parent->creer<Ajusteur>(Placement{.h = {Remplissage::Remplir, true}, .v = {Remplissage::Remplir, true}});
    auto* v = ajusteur->creer<BoiteVerticale>(
        OptionsBoite{.ecart = ecart, .place = {.h = {Remplissage::Centre}, .v = {Remplissage::Centre}}});
    v->ajouter(UI::fiche(f.titre, f.texte, f.exemples));
    return v;
}
}  // namespace

FicheRegle JeuPrincipal::_regle_de(const Bloc& b) const {
    // 1.
    if (b.type == "regle") return {};
    // 2. Une règle écrite dans l'énigme.
    if (!Banque::texte_vide(b, "regle"))
        return {"", Banque::val(b, "regle_titre"), Banque::texte(b, "regle"), Banque::liste(b, "exemple")};
    // 3. Les fiches qui partagent un tag avec elle.
    std::vector<const Bloc*> candidates;
    for (const Bloc* f : catalogue.fiches())
        if (partage_un_tag(*f, b)) candidates.push_back(f);
    if (candidates.empty()) return {};
    // 4. Dans un niveau, celle qu'il inclut, sinon la dernière de ses tags d'orthographe.
    const Bloc* choisie = candidates.front();
    if (mode == "niveau")
        if (const Bloc* niveau = catalogue.niveau(progression.monde_i, niveau_i)) {
            const auto inclure = Banque::liste(*niveau, "inclure");
            const auto filtre = Banque::liste(*niveau, "filtre_ortho");
            const Bloc* incluse = nullptr;
            const Bloc* du_filtre = nullptr;
            for (const Bloc* c : candidates) {
                if (parmi(inclure, c->id)) {
                    incluse = c;
                    break;
                }
                if (std::any_of(c->tags.begin(), c->tags.end(), [&](const std::string& t) { return parmi(filtre, t); }))
                    du_filtre = c;
            }
            choisie = incluse ? incluse : du_filtre ? du_filtre : choisie;
        }
    // 5.
    return {choisie->id, Banque::val(*choisie, "titre"), Banque::texte(*choisie, "texte"),
            Banque::liste(*choisie, "exemple")};
}

void JeuPrincipal::_noter_regle(const FicheRegle& f) {
    // Une règle écrite dans l'énigme n'a pas d'id : elle n'entre jamais au carnet.
    if (mode == "test" || f.id.empty() || progression.regles_vues.count(f.id)) return;
    progression.regles_vues[f.id] = true;
    _sauver();
}

void JeuPrincipal::_marquer_vue(const std::vector<std::string>& tags) { tags_vus.insert(tags.begin(), tags.end()); }

void JeuPrincipal::_ouvrir_regle(const Bloc& b) {
    // 1.
    if (courant.overlay || !courant.jeu || courant.jeu->fini) return;
    // 2.
    const FicheRegle f = _regle_de(b);
    if (f.vide()) return;
    Controle* ecran = courant.ecran.get();
    if (!ecran) return;
    // 3-4. Le voile, et la fiche au milieu.
    auto* voile = ecran->creer<VoileRegle>();
    courant.overlay = voile;
    Boite* v = colonne_de_fiche(_marges(voile), f, 20);
    // 5.
    _marquer_vue(b.tags);
    _noter_regle(f);
    Son::jouer("livre");
    // 6-7. Fermer rend l'action de retour de l'énigme ; en attendant, le retour ferme.
    Bouton* bouton = v->ajouter(UI::bouton("Fermer", 28));
    _centrer(bouton);
    voile->fermer = [this, voile_vivant = PoigneeFaible<Controle>(voile), garde = courant.retour] {
        if (Controle* c = voile_vivant.get()) c->liberer();
        courant.overlay = {};
        // En dernier : cette action peut être celle que l'on remplace.
        courant.retour = garde;
    };
    bouton->appuye.connecter(bouton, [voile] { voile->fermer(); });
    courant.retour = voile->fermer;
}

void JeuPrincipal::_fermer_regle() {
    if (auto* voile = dynamic_cast<VoileRegle*>(courant.overlay.get())) {
        const auto fermer = voile->fermer;
        if (fermer) fermer();
    }
}

void JeuPrincipal::_afficher_regle(const FicheRegle& f) {
    // 1.
    Son::jouer("livre");
    _noter_regle(f);
    // 2. Le même fond, entier cette fois.
    const std::string decor = courant.decor;
    _vider(decor, false);
    // 3.
    Boite* col = _colonne_centree(30);
    if (!col) return;
    Boite* v = colonne_de_fiche(col, f, 30);
    Bouton* suite = v->ajouter(UI::bouton("Suite  ▶", 32));
    _centrer(suite);
    suite->appuye.connecter(suite, [this] { _apres_enigme(); });
    courant.retour = [this] { _apres_enigme(); };
}
