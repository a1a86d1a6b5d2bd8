// Aides des tests d'énigmes : bloc depuis un texte, énigme posée, appuis là où c'est dessiné.
#include "aide_jeux.h"

#include <array>

#include "contenu/types_enigmes.h"
#include "jeux/jeux.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/systeme/entrees.h"

Bloc bloc_de(const std::string& texte) {
    Banque b;
    b.charger_texte(texte, "essai.txt");
    return b.blocs.empty() ? Bloc{} : b.blocs.front();
}

Partie::Partie(const Bloc& b, double pas) : _propre(std::make_unique<Harnais>(1280, 720, pas)), h(*_propre) {
    h.definir_dessin(false);  // rien ici ne regarde les pixels
    place = h.racine().creer<Controle>();
    place->definir_nom("place de l'énigme");
    place->definir_rect(Rect((1280 - LARGEUR_ENIGME) / 2, 720 - 24 - HAUTEUR_ENIGME - 60, LARGEUR_ENIGME, HAUTEUR_ENIGME));
    std::unique_ptr<JeuBase> j = Jeux::creer(b);
    if (!j) return;
    jeu = j.get();
    // Comme sur l'écran d'énigme : ce qui déborde est réduit pour tenir.
    auto* ajusteur = place->creer<Ajusteur>();
    ajusteur->definir_plein_parent(true);
    _compter();
    ajusteur->ajouter(std::move(j));
    h.avancer();
}

Partie::Partie(Harnais& autre, JeuBase* enigme) : h(autre), jeu(enigme) {
    place = enigme ? enigme->parent() : nullptr;
    _compter();
}

void Partie::_compter() {
    if (!jeu) return;
    _ecoute = jeu->poignee();
    _n_gagne = jeu->gagne.connecter([this] { ++gagne; });
    _n_rate = jeu->rate.connecter([this] { ++rate; });
}

Partie::~Partie() {
    // L'énigme peut survivre à ce joueur : ses écouteurs ne doivent plus rien compter ici.
    if (auto* j = static_cast<JeuBase*>(_ecoute.get())) {
        j->gagne.deconnecter(_n_gagne);
        j->rate.deconnecter(_n_rate);
    }
}

std::vector<Tuile*> Partie::tuiles() const {
    std::vector<Tuile*> out;
    if (!jeu) return out;
    std::vector<Controle*> pile{jeu};
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        if (auto* t = dynamic_cast<Tuile*>(c); t && !t->en_liberation()) out.push_back(t);
        for (auto it = c->enfants().rbegin(); it != c->enfants().rend(); ++it) pile.push_back(it->get());
    }
    return out;
}

Tuile* Partie::tuile(const std::string& v) const {
    for (Tuile* t : tuiles())
        if (t->valeur == v) return t;
    return nullptr;
}

bool Partie::presser(Controle* c) {
    if (!c) return false;
    const Vec2 p = c->rect_global().centre();
    std::vector<Controle*> sous;
    h.racine().collecter_sous(p, sous);
    const bool touche = !sous.empty() && sous.front() == c;
    h.appuyer(p);
    h.relacher(p);
    return touche;
}

bool Partie::tout_tient() const {
    const Rect r = place->rect_global();
    for (Tuile* t : tuiles()) {
        const Rect g = t->rect_global();
        if (g.x < r.x - 0.5f || g.y < r.y - 0.5f || g.x + g.l > r.x + r.l + 0.5f || g.y + g.h > r.y + r.h + 0.5f)
            return false;
    }
    return true;
}

namespace {
// Un joueur par ligne de la table des types, rempli par les initialiseurs des fichiers des joueurs.
std::array<Joueur, TypesEnigmes::NOMBRE>& joueurs() {
    static std::array<Joueur, TypesEnigmes::NOMBRE> j{};
    return j;
}
}  // namespace

bool inscrire_joueur(std::string_view type, Joueur j) {
    const std::size_t i = TypesEnigmes::rang(type);
    if (i == TypesEnigmes::AUCUN || joueurs()[i]) return false;
    joueurs()[i] = j;
    return true;
}

bool resoudre(Partie& p, int fautes) {
    if (!p.jeu) return false;
    const std::size_t i = TypesEnigmes::rang(p.jeu->e.type);
    if (i == TypesEnigmes::AUCUN || !joueurs()[i]) return false;
    p.attendre(1.0);  // toutes les tuiles apparues
    if (!joueurs()[i](p, fautes)) return false;
    p.attendre(1.0);  // la victoire annoncée 0,7 s plus tard
    return p.gagne == 1;
}
