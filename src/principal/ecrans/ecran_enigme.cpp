// L'écran d'énigme : en-tête selon le mode, consigne, énigme, indice ; fautes, victoire et suite.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <string_view>

#include "jeux/jeu_base.h"
#include "jeux/jeux.h"
#include "lecture/syllabes.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/animation.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/dessin/polices.h"
#include "moteur/systeme/hasard.h"
#include "presentation/fx.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/ecran_enigme.h"
#include "principal/ecrans/parole.h"
#include "son/son.h"

namespace {
// Au-delà, la consigne passe à la ligne dans cette largeur ; l'indice dans la sienne.
constexpr float LARGEUR_CONSIGNE = 1000;
constexpr float LARGEUR_INDICE = 1100;
constexpr double PAUSE_APRES_VICTOIRE = 1.3;

std::string remplacer_soulignes(std::string s) {
    // Un « _ » serait montré comme un trou.
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

// En révision, ce qui reste à revoir : un parent voit qu'on ne s'entraîne pas au hasard.
std::string titre_entrainement(int reussies, bool revision, std::size_t a_revoir) {
    if (revision) return "Ré/vi/sion — " + std::to_string(a_revoir) + " à re/voir";
    if (reussies == 1) return "En/traî/ne/ment — 1 ré/us/si(e)";
    return "En/traî/ne/ment — " + std::to_string(reussies) + " ré/us/si(e)s";
}

// Le seul indice que cette énigme peut montrer : le sien, sinon (avec une règle) l'invitation à relire.
std::string texte_indice(const Bloc& b, bool regle) {
    const std::string indice = Banque::texte(b, "indice");
    if (!indice.empty()) return "Un in/di/ce : " + indice;
    return regle ? "Tu peux re/li/re la rè/gle (bou/ton en haut)." : "";
}

// L'indice sur une ligne ; trop large, il passe à la ligne dans sa largeur. Le texte se mesure
// tout de suite : pas une image où, trop large, il élargirait l'écran et pousserait l'énigme.
void disposer_indice(Etiquette& l) {
    l.definir_taille_min(Vec2(0, l.taille_min().y));
    l.definir_retour_auto(false);
    const StyleCadre& f = l.fond();
    if (l.taille_min_combinee().x - f.contenu.gauche - f.contenu.droite > LARGEUR_INDICE) {
        l.definir_retour_auto(true);
        l.definir_taille_min(Vec2(LARGEUR_INDICE, l.taille_min().y));
    }
}

// La hauteur de l'étiquette d'indice quand elle montrera ce texte, passé à la ligne comme il le sera ;
// elle en ressort vide.
float hauteur_indice(Etiquette& l, const std::string& texte) {
    if (texte.empty()) return 0;
    l.definir_texte(Syl::bb(texte));
    disposer_indice(l);
    const float h = l.hauteur_pour_largeur(l.taille_min_combinee().x);
    l.definir_texte({});
    disposer_indice(l);
    return h;
}

// Le bandeau est placé une image plus tard (sa taille est alors connue), puis il grandit.
Tache entree_du_bandeau(Controle* bandeau, Controle* ecran) {
    co_await image_suivante();
    const Vec2 t = bandeau->taille();
    const Vec2 e = ecran->taille();
    bandeau->definir_position(Vec2(std::floor((e.x - t.x) / 2), e.y - 40 - t.y));
    bandeau->definir_pivot_centre();
    bandeau->definir_echelle(Vec2(0.3f, 0.3f));
    bandeau->animer().echelle(Vec2(1, 1), 0.3, RETOUR_SORTIE);
    const Vec2 c = bandeau->rect_global().centre();
    Fx::etincelles(Vec2(c.x - 220, c.y), 10);
    Fx::etincelles(Vec2(c.x + 220, c.y), 10);
}

bool tag_de_monde(std::string_view t) {
    constexpr std::string_view MONDE = "monde";
    return t.size() > MONDE.size() && t.starts_with(MONDE) &&
           std::all_of(t.begin() + MONDE.size(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Sur l'énigme gagnée : si elle est encore celle de l'écran 1,3 s plus tard, la règle ou la suite.
Tache apres_la_victoire(const Contexte& c, Regles& regles, JeuBase* jeu) {
    co_await attendre(PAUSE_APRES_VICTOIRE);
    if (c.courant.jeu.get() != jeu) co_return;
    const Bloc& b = jeu->e;
    // Les tags « mondeN » disent seulement à partir de quel monde une énigme se tire : ils ne nomment
    // pas une règle, et tout le premier monde les partage.
    bool tag_neuf = false, deja_vu = false;
    for (const std::string& t : b.tags) {
        if (tag_de_monde(t)) continue;
        tag_neuf = true;
        deja_vu = deja_vu || c.partie.tags_vus.count(t);
    }
    tag_neuf = tag_neuf && !deja_vu;
    if (!Banque::texte_vide(b, "regle") && (c.partie.erreurs_enigme > 0 || tag_neuf)) {
        regles.marquer_vue(b.tags);
        regles.afficher(regles.regle_de(b));
    } else {
        c.aller.apres_enigme();
    }
}
}  // namespace

void EcranEnigme::montrer(const Bloc& b) {
    const ProprietesMode& pm = _c.mode();
    // 1. Le fond allégé, sous l'énigme.
    std::string decor;
    if (const Monde* w = _c.monde(); pm.fond == FondEnigme::Monde && w)
        decor = w->decor;
    else if (pm.fond == FondEnigme::Nuit)
        decor = "nuit";
    _c.aller.vider(decor, true);
    // 2.
    _c.partie.erreurs_enigme = 0;
    // 3. L'en-tête selon le mode, le retour aussi.
    std::function<void()> retour = [this] { _c.aller.titre(); };
    if (pm.retour_aux_niveaux) retour = [this, m = _c.progression.monde_i] { _c.aller.niveaux(m); };
    const auto [total, faits] = pm.progres ? _c.sequence.nb_enigmes() : std::pair<int, int>{0, 0};
    Boite* v = nullptr;
    switch (pm.en_tete) {
        case EnTeteEnigme::Niveau: v = _c.cadre.barre(_c.titre_niveau(), "◀ Niveaux", retour, total, faits); break;
        case EnTeteEnigme::Seance: v = _c.cadre.barre("Séan/ce du jour", "◀ Menu", retour, total, faits); break;
        case EnTeteEnigme::Entrainement:
            v = _c.cadre.barre(titre_entrainement(_c.partie.reussies, _c.tirage.filtre_revision,
                                                  _c.progression.a_revoir.size()),
                               "◀ Menu", retour, total, faits);
            break;
        case EnTeteEnigme::Test:
            v = _c.cadre.barre(remplacer_soulignes("Test : " + b.id + "  (" + b.source + ")"), "◀ Menu", retour,
                               total, faits);
            break;
    }
    if (!v) return;
    // 4.
    std::unique_ptr<JeuBase> cree = Jeux::creer(b);
    if (!cree) return;
    // 5. La consigne avec la petite mascotte, et le bouton de la règle au bout de l'en-tête.
    Etiquette* consigne_lbl = nullptr;
    std::string consigne_txt;
    if (b.type != "regle") {
        const std::string consigne = Banque::val(b, "consigne", cree->consigne_defaut());
        Boite* ligne = Cadre::ligne(v, 18);
        ligne->definir_nom("ligne de consigne");
        _c.courant.vuraz = ligne->creer<Vuraz>(88, "vuraz");
        Etiquette* c = UI::remonter(ligne->ajouter(UI::titre(consigne, 36, false)), 36);
        c->definir_nom("consigne");
        Parole::rendre_parlant(c, consigne);
        consigne_lbl = c;
        consigne_txt = consigne;
        c->definir_dim_h(Remplissage::Debut);
        // Mesurée sur une ligne dans la police grasse, plus un peu de marge.
        const float largeur = static_cast<float>(Polices::largeur(UI::police_grasse(), 36, Syl::plain(consigne))) + 8;
        if (largeur > LARGEUR_CONSIGNE) {
            c->definir_taille_min(Vec2(LARGEUR_CONSIGNE, 0));
            c->definir_retour_auto(true);
        } else {
            c->definir_retour_auto(false);
        }
        if (!_regles.regle_de(b).vide()) {
            Bouton* regle = v->enfant(0)->ajouter(UI::bouton("La règle", 28, UI::OR));
            regle->definir_icone(Pixel::texture_agrandie("livre", 3), 10);
            regle->appuye.connecter(regle, [this] {
                if (JeuBase* j = _c.courant.jeu.get()) _regles.ouvrir(j->e);
            });
            _c.courant.bouton_regle = regle;
        }
    }
    // 6. L'énigme prend toute la place libre ; l'ajusteur la réduit si elle n'y tient pas.
    auto* place = v->creer<Ajusteur>(
        Placement{.nom = "place de l'énigme", .h = {Remplissage::Remplir, true}, .v = {Remplissage::Remplir, true}});
    JeuBase* jeu = place->ajouter(std::move(cree));
    _c.courant.jeu = jeu;
    // 7. La ligne d'indice, cachée jusqu'à une faute. Sa place est gardée dès le début, et après la
    //    victoire : rien ne bouge sous le doigt quand elle paraît ou s'en va.
    auto* place_indice = v->creer<BoiteVerticale>({.alignement = Alignement::Centre, .place = {.nom = "place de l'indice"}});
    Etiquette* indice = place_indice->ajouter(UI::texte("", 28, true, UI::ACCENT_FONCE));
    indice->definir_nom("indice");
    indice->definir_fond(Pixel::cadre_texte(Couleur::rgb(0xfffdf7), Couleur::rgb(0x8a7350), 1, 18, 6, 28));
    Cadre::centrer(indice);
    indice->definir_visible(false);
    const float reserve = hauteur_indice(*indice, texte_indice(b, !_regles.regle_de(b).vide()));
    place_indice->definir_taille_min(Vec2(0, reserve));
    // Une énigme sans indice ne garde rien, pas même l'écart de la colonne.
    place_indice->definir_visible(reserve > 0);
    _c.courant.indice_lbl = indice;
    // 8.
    jeu->gagne.connecter(jeu, [this, jeu] { gagne(jeu->e, jeu); });
    jeu->rate.connecter(jeu, [this, jeu] { rate(jeu->e); });
    // La voix : la consigne, ce qui est à lire au-dessus des tuiles, puis le « dire: » du bloc, une
    // fois les tuiles apparues, et de nouveau sur un appui sur la petite mascotte. Jamais les tuiles.
    if (b.type == "regle") {
        Parole::rendre_parlante_fiche(jeu, Banque::val(b, "titre"), Banque::texte(b, "texte"),
                                      Banque::liste(b, "exemple"));
        return;
    }
    for (const JeuBase::TexteLu& t : jeu->textes_lus())
        if (Etiquette* l = t.etiquette.get()) Parole::rendre_parlant(l, t.balise);
    const auto dire = [this, jeu, consigne = PoigneeFaible<Etiquette>(consigne_lbl), texte = consigne_txt] {
        std::vector<Parole::Partie> parties{{consigne.get(), texte}};
        for (const JeuBase::TexteLu& t : jeu->textes_lus()) parties.push_back({t.etiquette.get(), t.balise});
        parties.push_back({nullptr, Banque::texte(jeu->e, "dire")});
        const int id = Parole::dire(parties);
        if (Vuraz* v = _c.courant.vuraz.get(); v && id) v->parler_tant_que([id] { return Parole::en_cours(id); });
    };
    jeu->apparue.connecter(jeu, dire);
    if (Vuraz* v = _c.courant.vuraz.get()) Cadre::cliquable(v, dire);
}

void EcranEnigme::rate(const Bloc& b) {
    // 1.
    ++_c.partie.erreurs_enigme;
    ++_c.partie.erreurs_niveau;
    // 2. La première faute met l'énigme à revoir, deux fois.
    if (_c.partie.erreurs_enigme == 1 && !b.id.empty() && _c.mode().sauve) {
        _c.progression.a_revoir[b.id] = 2;
        _c.sauver();
    }
    // 3.
    if (Vuraz* v = _c.courant.vuraz.get()) v->oups();
    // 4-6. Le texte tout de suite mesuré : sa place, gardée, ne change pas.
    Etiquette* l = _c.courant.indice_lbl.get();
    if (!l) return;
    const bool regle = !_regles.regle_de(b).vide();
    const std::string texte = texte_indice(b, regle);
    if (texte.empty() || (Banque::texte_vide(b, "indice") && _c.partie.erreurs_enigme < 2)) return;
    const bool apparait = !l->visible();
    l->definir_visible(true);
    l->definir_texte(Syl::bb(texte));
    disposer_indice(*l);
    // Le texte d'un indice ne change plus une fois montré : il se dit quand il paraît.
    if (apparait) {
        Parole::rendre_parlant(l, texte);
        Parole::dire(l, texte);
    }
}

void EcranEnigme::gagne(const Bloc& b, JeuBase* jeu) {
    // 1. Une énigme qui n'est plus à l'écran n'a plus rien à dire.
    if (!jeu || !_c.courant.jeu || _c.courant.jeu.get() != jeu) return;
    // 2. Une fiche de règle jouée : vue, puis la suite tout de suite.
    if (b.type == "regle") {
        _regles.marquer_vue(b.tags);
        if (_c.mode().sauve) {
            _c.progression.regles_vues[b.id] = true;
            _c.sauver();
        }
        _c.aller.apres_enigme();
        return;
    }
    // 3.1 Plus de règle par-dessus : la fiche ouverte se ferme comme par son bouton.
    if (Bouton* br = _c.courant.bouton_regle.get()) br->definir_desactive(true);
    _regles.fermer();
    // 3.2
    ++_c.partie.reussies;
    if (Vuraz* v = _c.courant.vuraz.get()) v->content();
    if (Etiquette* l = _c.courant.indice_lbl.get()) l->definir_visible(false);
    Son::jouer("bravo");
    // 3.3-3.4 Le texte du bandeau ; une énigme retenue quitte la révision.
    std::string bravo = Banque::val(b, "bravo");
    if (bravo.empty())
        bravo = std::string(
            BRAVOS[static_cast<std::size_t>(Hasard::entier(0, static_cast<long long>(BRAVOS.size()) - 1))]);
    if (_c.mode().sauve && _c.partie.erreurs_enigme == 0) {
        if (auto it = _c.progression.a_revoir.find(b.id); it != _c.progression.a_revoir.end()) {
            if (--it->second <= 0) {
                _c.progression.a_revoir.erase(it);
                bravo = "Tu l'as re/te/nue !";
            }
            _c.sauver();
        }
    }
    // 3.5
    bandeau(bravo);
    // 3.6 L'étoile vole vers sa place dans l'en-tête et l'allume en arrivant.
    if (_c.mode().progres) {
        const auto k = static_cast<std::size_t>(_c.sequence.nb_enigmes().second);
        if (k < _c.courant.points_etoiles.size())
            if (ImageControle* cible = _c.courant.points_etoiles[k].get())
                Fx::etoile_volante(jeu->rect_global().centre(), cible->rect_global().centre(), *cible,
                                   [icone = PoigneeFaible<ImageControle>(cible)] {
                                       ImageControle* i = icone.get();
                                       if (!i) return;
                                       Son::jouer("etoile");
                                       i->definir_texture(Sprites::texture("etoile"));
                                       Fx::etincelles(i->rect_global().centre(), 8);
                                   });
    }
    // 3.7-3.8 La pause appartient à l'énigme : partie avec elle, elle ne reprend pas.
    //     (JeuBase::lancer construit l'énigme : c'est celui du contrôle qui prend la tâche.)
    jeu->Controle::lancer(apres_la_victoire(_c, _regles, jeu));
}

void EcranEnigme::bandeau(const std::string& texte) {
    Controle* ecran = _c.courant.ecran.get();
    if (!ecran) return;
    auto* p = ecran->creer<Panneau>(OptionsPanneau{
        .style = Pixel::cadre_marges(Couleur::rgb(0xe3f7dc), Couleur::rgb(0x23763e), 3, 34, 14),
        .place = {.nom = "bravo", .filtre = FiltreSouris::Ignorer}});
    Boite* ligne = Cadre::ligne(p, 24);
    ligne->ajouter(Pixel::icone("etoile", 5));
    Etiquette* t = UI::remonter(ligne->ajouter(UI::titre(texte, 60, true)), 60);
    t->definir_nom("texte du bravo");
    t->definir_couleur(Couleur::rgb(0x1f5f33));
    t->definir_retour_auto(false);
    t->definir_dim_h(Remplissage::Debut);
    ligne->ajouter(Pixel::icone("etoile", 5));
    // Hors de l'écran tant qu'il n'est pas placé.
    p->definir_position(Vec2(-10000, -10000));
    p->lancer(entree_du_bandeau(p, ecran));
}
