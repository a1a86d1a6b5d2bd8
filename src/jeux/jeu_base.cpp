// JeuBase : démarrage, apparition des tuiles, victoire différée, réponses justes et fausses, aides.
#include "jeux/jeu_base.h"

#include <algorithm>

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"
#include "moteur/systeme/plateforme.h"
#include "moteur/systeme/utf8.h"
#include "presentation/fx.h"
#include "presentation/ui.h"
#include "son/son.h"

JeuBase::JeuBase() : BoiteVerticale(ECART) { definir_nom("jeu"); }

// An unknown type gives "", and a variant that the type leaves empty falls back to its ordinary
// instruction: "quiz" with variante true still gives "Choisis la bonne réponse."
std::string JeuBase::consigne_du_type(bool variante) const {
    const TypeEnigme* t = TypesEnigmes::trouver(e.type);
    if (!t) return "";
    return std::string(variante && !t->consigne_variante.empty() ? t->consigne_variante : t->consigne);
}

// The block is stored before lancer() runs, because v() and l() read it from e. The default
// alignment and spacing also come first, so a game's lancer() can replace them.
void JeuBase::demarrer(const Bloc& bloc) {
    e = bloc;
    definir_alignement(Alignement::Centre);
    definir_ecart(ECART);
    lancer();
}

std::string JeuBase::v(std::string_view cle, std::string_view defaut) const { return Banque::val(e, cle, defaut); }

std::vector<std::string> JeuBase::l(std::string_view cle) const { return Banque::liste(e, cle); }

void JeuBase::_rattache() {
    // Only the first attachment plays the entrance; attaching the game again neither replays it
    // nor emits apparue a second time.
    if (_apparue) return;
    _apparue = true;
    // En profondeur d'abord, chaque parent avant ses enfants : l'ordre où lancer() les a posées.
    int i = 0;
    std::vector<Controle*> pile{this};
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        // i advances on tiles alone, so other controls leave no gap in the rhythm: the first tile
        // starts at 0.05 s, the third at 0.12 s.
        if (auto* t = dynamic_cast<Tuile*>(c)) t->apparaitre(0.05 + 0.035 * i++);
        // Children are pushed last to first, so the stack hands back the first child next.
        for (auto it = c->enfants().rbegin(); it != c->enfants().rend(); ++it) pile.push_back(it->get());
    }
    // La dernière a fini de grandir.
    apres(i > 0 ? 0.05 + 0.035 * (i - 1) + DUREE_APPARITION_TUILE : 0, [this] { apparue.emettre(); });
}

void JeuBase::lire_aussi(std::string balise, Etiquette* etiquette) {
    if (balise.empty()) return;
    _lus.push_back({PoigneeFaible<Etiquette>(etiquette), std::move(balise)});
}

// fini is set at once while gagne waits for DELAI_GAGNE. During that wait erreur() and bonne() do
// nothing, so the last tile must go through bonne() before this call.
void JeuBase::gagner() {
    if (fini) return;
    fini = true;
    apres(DELAI_GAGNE, [this] { gagne.emettre(); });
}

void JeuBase::erreur(Tuile* t, bool rester_faux) {
    if (fini) return;  // rien ne compte plus sur une énigme gagnée
    // A tile already showing its mistake is not counted twice.
    if (t && t->etat == "faux") return;
    // Emitted before the null test: a mistake without a tile still counts, but has no sound or
    // visual effect.
    rate.emettre();
    if (!t) return;
    t->set_etat("faux");
    t->secouer();
    Plateforme::vibrer(90);
    Son::jouer("erreur");
    Fx::nuage(t->centre_ecran() + Vec2(0, t->rect_global().h / 2));
    t->cliquable = false;
    if (!rester_faux) _remettre(t);
}

void JeuBase::_remettre(Tuile* t) {
    // The delayed call keeps a handle instead of the raw pointer, since the tile may be gone by
    // the time it runs.
    apres(DELAI_REMISE, [p = t->poignee()] {
        auto* tuile = static_cast<Tuile*>(p.get());
        // Une tuile passée à un autre état entre-temps (inactive après la victoire) le garde.
        if (!tuile || tuile->etat != "faux") return;
        tuile->cliquable = true;
        tuile->set_etat("normal");
    });
}

void JeuBase::bonne(Tuile* t) {
    if (fini || !t) return;
    t->set_etat("ok");
    t->rebondir();
    Plateforme::vibrer(35);
    // The degree uses the count before it is incremented, so the first good answer plays degree 0.
    Son::jouer("bonne", Son::degre(_bonnes));
    ++_bonnes;
    Fx::etincelles_autour(t->rect_global(), 16);
}

std::vector<std::string> JeuBase::melange(const std::vector<std::string>& a) {
    std::vector<std::string> copie = a;
    Hasard::melanger(copie);
    // A shuffle that lands on the starting order is shifted by one place: {a, b} becomes {b, a}. A
    // list of identical texts stays the same.
    if (copie.size() > 1 && copie == a) std::rotate(copie.begin(), copie.begin() + 1, copie.end());
    return copie;
}

std::unique_ptr<Tuile> JeuBase::tuile(const std::string& texte, int taille, Vec2 taille_min) {
    return std::make_unique<Tuile>(texte, taille, taille_min);
}

RangeeFlux* JeuBase::rangee(float sep) {
    auto* r = creer<RangeeFlux>(sep, sep);
    r->definir_alignement(Alignement::Centre);
    r->definir_dim_h(Remplissage::Remplir);
    return r;
}

std::vector<Tuile*> JeuBase::poser_tuiles(Controle* conteneur, const std::vector<std::string>& textes, int taille,
                                          Vec2 taille_min, const std::function<void(Tuile*)>& sur_clic) {
    // These pointers follow the order of textes and own nothing; the tiles belong to the
    // container.
    std::vector<Tuile*> out;
    for (const std::string& t : textes) {
        out.push_back(conteneur->ajouter(tuile(t, taille, taille_min)));
        out.back()->clic.connecter(this, sur_clic);
    }
    return out;
}

void JeuBase::eteindre(const Controle* conteneur) {
    // Only direct children are visited, and tiles already "ok" keep their state.
    for (const auto& c : conteneur->enfants())
        if (auto* t = dynamic_cast<Tuile*>(c.get()); t && t->etat != "ok") t->set_etat("inactif");
}

Etiquette* JeuBase::grand_texte(const std::string& t, int taille) {
    auto* l = ajouter(UI::texte(t, taille, true, UI::ENCRE));
    l->definir_nom("grand texte");
    // Un grand texte vide est la réponse qui se construit : elle ne se lit pas.
    if (!t.empty()) lire_aussi(t, l);
    return l;
}

// The longest text sets one size for the whole group, measured on what Syl::plain returns: 12
// gives 46, 13 gives 36, 23 gives 30. An empty list gives 46.
int JeuBase::taille_pour(const std::vector<std::string>& textes) {
    std::size_t m = 0;
    for (const std::string& t : textes) m = std::max(m, Utf8::longueur(Syl::plain(t)));
    if (m > 22) return 30;
    if (m > 12) return 36;
    return 46;
}

Controle* JeuBase::grille_ou_rangee(float ecart_rangee) {
    const auto n = Jeux::entier(v("colonnes"));
    // A missing, unreadable, zero or negative « colonnes » falls back to a row.
    if (!n || *n <= 0) return rangee(ecart_rangee);
    // La grille garde sa largeur, centrée : ses colonnes ne s'écartent pas.
    auto* g = creer<Grille>(static_cast<int>(*n), 18, 18);
    g->definir_dim_h(Remplissage::Centre);
    return g;
}
