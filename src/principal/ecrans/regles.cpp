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
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/parole.h"
#include "principal/ecrans/regles.h"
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
    Parole::rendre_parlante_fiche(v->ajouter(UI::fiche(f.titre, f.texte, f.exemples)), f.titre, f.texte, f.exemples);
    return v;
}
}  // namespace

FicheRegle Regles::regle_de(const Bloc& b) const {
    // 1.
    if (b.type == "regle") return {};
    // 2. Une règle écrite dans l'énigme.
    if (!Banque::texte_vide(b, "regle"))
        return {"", Banque::val(b, "regle_titre"), Banque::texte(b, "regle"), Banque::liste(b, "exemple")};
    // 3. Les fiches qui partagent un tag avec elle.
    std::vector<const Bloc*> candidates;
    for (const Bloc* f : _c.catalogue.fiches())
        if (partage_un_tag(*f, b)) candidates.push_back(f);
    if (candidates.empty()) return {};
    // 4. Dans un niveau, celle qu'il inclut, sinon la dernière de ses tags d'orthographe.
    const Bloc* choisie = candidates.front();
    if (_c.mode().regle_du_niveau)
        if (const Bloc* niveau = _c.catalogue.niveau(_c.progression.monde_i, _c.partie.niveau_i)) {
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

void Regles::noter(const FicheRegle& f) {
    // Une règle écrite dans l'énigme n'a pas d'id : elle n'entre jamais au carnet.
    if (!_c.mode().sauve || f.id.empty() || _c.progression.regles_vues.count(f.id)) return;
    _c.progression.regles_vues[f.id] = true;
    _c.sauver();
}

void Regles::marquer_vue(const std::vector<std::string>& tags) { _c.partie.tags_vus.insert(tags.begin(), tags.end()); }

void Regles::ouvrir(const Bloc& b) {
    // 1.
    if (_c.courant.overlay || !_c.courant.jeu || _c.courant.jeu->fini) return;
    // 2.
    const FicheRegle f = regle_de(b);
    if (f.vide()) return;
    Controle* ecran = _c.courant.ecran.get();
    if (!ecran) return;
    // 3-4. Le voile, et la fiche au milieu.
    auto* voile = ecran->creer<VoileRegle>();
    _c.courant.overlay = voile;
    Boite* v = colonne_de_fiche(_c.cadre.marges(voile), f, 20);
    // 5.
    marquer_vue(b.tags);
    noter(f);
    Son::jouer("livre");
    // 6-7. Fermer rend l'action de retour de l'énigme ; en attendant, le retour ferme.
    Bouton* bouton = v->ajouter(UI::bouton("Fermer", 28));
    Cadre::centrer(bouton);
    voile->fermer = [this, voile_vivant = PoigneeFaible<Controle>(voile), garde = _c.courant.retour] {
        if (Controle* c = voile_vivant.get()) c->liberer();
        _c.courant.overlay = {};
        // En dernier : cette action peut être celle que l'on remplace.
        _c.courant.retour = garde;
    };
    bouton->appuye.connecter(bouton, [voile] { voile->fermer(); });
    _c.courant.retour = voile->fermer;
}

void Regles::fermer() {
    if (auto* voile = dynamic_cast<VoileRegle*>(_c.courant.overlay.get())) {
        const auto fermer = voile->fermer;
        if (fermer) fermer();
    }
}

void Regles::afficher(const FicheRegle& f) {
    // 1.
    Son::jouer("livre");
    noter(f);
    // 2. Le même fond, entier cette fois.
    const std::string decor = _c.courant.decor;
    _c.aller.vider(decor, false);
    // 3.
    Boite* col = _c.cadre.colonne_centree(30);
    if (!col) return;
    Boite* v = colonne_de_fiche(col, f, 30);
    Bouton* suite = v->ajouter(UI::bouton("Suite  ▶", 32));
    Cadre::centrer(suite);
    suite->appuye.connecter(suite, [this] { _c.aller.apres_enigme(); });
    _c.courant.retour = [this] { _c.aller.apres_enigme(); };
}
