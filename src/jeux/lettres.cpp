// Lettres : un mot de 2 à 12 lettres, blancs non comptés ; la ligne de réponse se remplit lettre
// après lettre, puis montre le mot en syllabes.
#include "jeux/lettres.h"

#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/utf8.h"

namespace {
// Un blanc ne se place pas : ni l'espace entre deux mots, ni le retour d'un mot continué sur une
// seconde ligne, ni une tabulation, ni l'espace insécable (une tuile vide ne se lit pas).
bool blanc(char32_t c) { return Utf8::est_espace(c) || c == U'\u00a0'; }
}  // namespace

std::vector<std::string> Lettres::lettres_de(std::string_view mot) {
    const std::string simple = Syl::plain(mot);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < simple.size();) {
        const std::size_t debut = i;
        if (!blanc(Utf8::suivant(simple, i))) out.push_back(simple.substr(debut, i - debut));
    }
    return out;
}

std::string Lettres::verifier(const Bloc& b) {
    const std::size_t n = lettres_de(Banque::premiere_valeur(b, "mot")).size();
    if (n < 2) return "il manque « mot: » (au moins 2 lettres)";
    if (n > 12) return "« mot: » trop long (12 lettres maximum)";
    return "";
}

std::string Lettres::consigne_defaut() const { return consigne_du_type(!Banque::texte_vide(e, "question")); }

void Lettres::lancer() {
    if (!Banque::texte_vide(e, "question")) grand_texte(Banque::texte(e, "question"), 40);
    lettres_mot = lettres_de(v("mot"));
    reponse = grand_texte("", 70);
    reponse->definir_nom("reponse");
    _remplir();
    std::vector<std::string> tuiles = lettres_mot;
    for (const std::string& x : l("en_plus")) tuiles.push_back(x);
    _rangee = rangee(14);
    for (const std::string& x : melange(tuiles)) {
        Tuile* t = _rangee->ajouter(tuile(x, 50, Vec2(100, 108)));
        t->clic.connecter(this, [this](Tuile* x) { _clic(x); });
    }
}

void Lettres::_remplir() {
    if (pos == static_cast<int>(lettres_mot.size())) {
        reponse->definir_texte(Syl::bb(v("mot")));
        return;
    }
    // Écrite directement (pas de balisage) : les lettres posées à l'encre, une case par lettre due.
    std::string poses, cases;
    for (int i = 0; i < pos; ++i) poses += lettres_mot[static_cast<std::size_t>(i)];
    for (std::size_t i = static_cast<std::size_t>(pos); i < lettres_mot.size(); ++i) cases += " _";
    TexteStyle ligne;
    if (!poses.empty()) ligne.push_back(Segment{poses, Syl::TEXTE});
    ligne.push_back(Segment{cases, Syl::TROU});
    reponse->definir_texte(std::move(ligne));
}

void Lettres::_clic(Tuile* t) {
    // Gagnée (aussi par le raccourci de développement, tuiles encore vivantes) : plus rien ne compte.
    if (fini) return;
    // Comparaison exacte : « É » n'est pas « é ».
    if (t->valeur != lettres_mot[static_cast<std::size_t>(pos)]) {
        erreur(t);
        return;
    }
    ++pos;
    bonne(t);
    _remplir();
    if (pos < static_cast<int>(lettres_mot.size())) return;
    // Les lettres en plus, et les doubles restés de côté, ne se pressent plus.
    for (const auto& c : _rangee->enfants()) {
        auto* x = static_cast<Tuile*>(c.get());
        if (x->etat != "ok") x->set_etat("inactif");
    }
    gagner();
}

namespace {
[[maybe_unused]] const bool inscrit = Jeux::inscrire<Lettres>("lettres");
}  // namespace
