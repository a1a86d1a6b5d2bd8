// Aperçus de l'écran d'énigme : le vrai jeu, une énigme de chaque famille dans un niveau avec son
// en-tête et son indice, la fiche ouverte, l'écran de règle, le bandeau, les autres modes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apercu_enigmes.h"
#include "jeux/jeu_base.h"
#include "jeux/jeux.h"
#include "jeux/tuile.h"
#include "moteur/controles/bouton.h"
#include "moteur/systeme/hasard.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"

namespace {
// Le jeu démarré, puis ces énigmes en séquence dans ce mode, la n-ième à l'écran et ses tuiles
// apparues. Le niveau est le deuxième du premier monde : il inclut la fiche du son « on ».
JeuPrincipal* jouer(Harnais& h, Mode mode, const std::vector<std::string>& ids, int n = 0) {
    auto* jeu = h.ajouter(std::make_unique<JeuPrincipal>());
    h.avancer();
    Hasard::graine(3);  // les mêmes tirages à chaque aperçu
    jeu->partie.mode = mode;
    jeu->progression.monde_i = 0;
    jeu->partie.niveau_i = 1;
    for (const std::string& id : ids)
        if (const Bloc* b = jeu->catalogue.valide_par_id(id)) jeu->sequence.seq.push_back(Etape::d_enigme(*b));
    jeu->sequence.seq_i = n;
    jeu->etape();
    h.avancer(70);
    return jeu;
}

// Les tuiles de l'énigme à l'écran qui se pressent et dont la valeur est (ou n'est pas) parmi `justes`.
std::vector<Tuile*> tuiles(JeuPrincipal* jeu, const std::vector<std::string>& justes, bool juste) {
    std::vector<Tuile*> out;
    for (Tuile* t : tuiles_de(jeu->courant.jeu.get())) {
        bool parmi = false;
        for (const std::string& j : justes) parmi = parmi || Jeux::simple(j) == t->valeur;
        if (t->cliquable && parmi == juste) out.push_back(t);
    }
    return out;
}

// Les bonnes réponses d'une énigme à choix.
std::vector<std::string> justes(const Bloc& b) {
    if (b.type == "cocher") return Banque::liste(b, "bons");
    return {Banque::val(b, b.type == "intrus" ? "intrus" : "bon")};
}

// Une mauvaise réponse, puis le temps que l'indice se montre et que la tuile soit secouée.
void une_faute(Harnais& h, JeuPrincipal* jeu) {
    const auto fausses = tuiles(jeu, justes(jeu->courant.jeu->e), false);
    if (!fausses.empty()) presser_tuile(h, fausses.front());
    h.avancer(50);
}

// Les bonnes réponses pressées une à une.
void reussir(Harnais& h, JeuPrincipal* jeu) {
    for (Tuile* t : tuiles(jeu, justes(jeu->courant.jeu->e), true)) {
        presser_tuile(h, t);
        h.avancer(15);
    }
}

const std::vector<std::string> NIVEAU = {"regle-son-on", "son-on-02", "son-on-01", "suite-nb-02", "son-on-06"};

void inscrire(const std::string& nom, std::function<void(Harnais&)> f) {
    RegistreApercus::inscrire({nom, std::move(f)});
}

const bool inscrits = [] {
    // Orthographe : une étoile gagnée, l'indice après une faute, le bouton de la règle.
    inscrire("enigme_ortho", [](Harnais& h) { une_faute(h, jouer(h, Mode::Niveau, NIVEAU, 2)); });
    // Logique : une suite, deux étoiles gagnées, son indice et sa règle.
    inscrire("enigme_logique", [](Harnais& h) { une_faute(h, jouer(h, Mode::Niveau, NIVEAU, 3)); });
    // La fiche ouverte par-dessus l'énigme.
    inscrire("enigme_fiche_ouverte", [](Harnais& h) {
        JeuPrincipal* jeu = jouer(h, Mode::Niveau, NIVEAU, 2);
        une_faute(h, jeu);
        if (Bouton* b = jeu->courant.bouton_regle.get()) h.cliquer(b);
        h.avancer(10);
    });
    // Le bandeau, l'étoile en vol vers sa place.
    inscrire("enigme_bravo", [](Harnais& h) {
        JeuPrincipal* jeu = jouer(h, Mode::Niveau, NIVEAU, 2);
        reussir(h, jeu);
        h.avancer(42 + 8);  // l'annonce 0,7 s après, puis le bandeau monté, l'étoile à mi-chemin
    });
    // La règle écrite dans l'énigme, sur son écran, après la victoire.
    inscrire("enigme_regle_ecran", [](Harnais& h) {
        JeuPrincipal* jeu = jouer(h, Mode::Niveau, NIVEAU, 4);
        reussir(h, jeu);
        h.avancer(42 + 78 + 30);
    });
    // Une fiche jouée comme une énigme : ni consigne ni mascotte.
    inscrire("enigme_fiche_jouee", [](Harnais& h) { jouer(h, Mode::Niveau, NIVEAU, 0); });
    // La plus grande mémoire et les plus grandes paires du contenu, réduites pour tenir sous leur
    // consigne ; une carte retournée.
    for (const char* type : {"memoire", "paires"})
        inscrire(std::string("enigme_") + type + "_niveau", [type](Harnais& h) {
            JeuPrincipal* jeu = jouer(h, Mode::Niveau, {plus_grand_bloc_livre(type).id, "son-on-01"});
            const auto cartes = tuiles_de(jeu->courant.jeu.get());
            if (!cartes.empty()) presser_tuile(h, cartes.front());
            h.avancer(30);
        });
    // Les autres modes : leur en-tête.
    inscrire("enigme_entrainement", [](Harnais& h) {
        auto* jeu = h.ajouter(std::make_unique<JeuPrincipal>());
        h.avancer();
        jeu->partie.reussies = 1;
        jeu->partie.mode = Mode::Entrainement;
        if (const Bloc* b = jeu->catalogue.valide_par_id("son-on-03")) {
            jeu->sequence.seq = {Etape::d_enigme(*b)};
            jeu->sequence.seq_i = 0;
            jeu->etape();
        }
        h.avancer(70);
    });
    inscrire("enigme_test", [](Harnais& h) { une_faute(h, jouer(h, Mode::Test, {"son-on-02"})); });
    return true;
}();
}  // namespace
