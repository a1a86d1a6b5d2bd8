// Jouer un niveau : ses pages et ses énigmes en séquence, puis le résultat et ses étoiles.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lecture/syllabes.h"
#include "moteur/arbre/ajusteur.h"
#include "moteur/arbre/boite.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/bouton.h"
#include "moteur/controles/etiquette.h"
#include "moteur/controles/image_controle.h"
#include "moteur/systeme/utf8.h"
#include "presentation/fx.h"
#include "presentation/pixel.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"
#include "principal/ecrans/cadre.h"
#include "principal/ecrans/contexte.h"
#include "principal/ecrans/ecrans_niveau.h"
#include "principal/ecrans/parole.h"
#include "principal/ecrans/revelation.h"
#include "son/son.h"

namespace {
// La pointe chevauche la bulle de trois pixels d'art : elle cache son bord et y raccorde le sien.
constexpr float CHEVAUCHEMENT_POINTE = 12;

const Monde* monde_de(const Catalogue& c, int m) {
    return m >= 0 && m < static_cast<int>(c.mondes.size()) ? &c.mondes[static_cast<std::size_t>(m)] : nullptr;
}

Couleur couleur_de(const Monde* w) { return w ? w->couleur : UI::ACCENT; }

// Le filtre d'une famille du niveau (`filtre_ortho`, `types_logique`…) ; rien pour une autre famille.
std::vector<std::string> filtre_famille(const Bloc& niveau, const std::string& cle, const std::string& fam) {
    if (fam != "ortho" && fam != "logique") return {};
    return Banque::liste(niveau, cle + "_" + fam);
}

std::string message_note(int note, int erreurs) {
    if (note == 1) return "Con/ti/nue, tu vas y ar/ri/ver !";
    if (note == 2) return "Très bien !";
    return erreurs == 0 ? "Par/fait, au/cu/ne er/reur !" : "Bra/vo, pres/que sans faute !";
}
}  // namespace

void EcransNiveau::jouer(int monde, int niveau) {
    // 1.
    const Monde* w = monde_de(_c.catalogue, monde);
    if (!w) {
        _c.aller.mondes();
        return;
    }
    // 2.
    _c.partie.mode = Mode::Niveau;
    _c.progression.monde_i = monde;
    _c.partie.niveau_i = std::clamp(niveau, 0, std::max(0, static_cast<int>(w->niveaux.size()) - 1));
    _c.partie.erreurs_niveau = 0;
    _c.sauver();
    static const Bloc SANS_NIVEAU;
    const Bloc* trouve = _c.catalogue.niveau(monde, _c.partie.niveau_i);
    const Bloc& b = trouve ? *trouve : SANS_NIVEAU;
    // 3-4. Les pages d'ouverture, puis les énigmes nommées qui existent et sont valides.
    _c.sequence = Sequence{};
    for (const std::string& t : Banque::vals(b, "texte")) _c.sequence.seq.push_back(Etape::de_page(t));
    std::set<std::string> ids;
    for (const std::string& id : Banque::liste(b, "inclure")) {
        if (const Bloc* e = _c.catalogue.valide_par_id(id)) {
            _c.sequence.seq.push_back(Etape::d_enigme(*e));
            ids.insert(e->id);
        }
    }
    // 5-7. Les énigmes tirées, familles à tour de rôle, jamais deux fois la même. Une famille qui
    // n'a plus rien à donner ne donnera plus rien (les exclusions ne font que grandir) : on ne la
    // tire plus, et on s'arrête quand toutes en sont là, si grand que soit le nombre demandé.
    std::vector<std::string> familles = Banque::liste(b, "alterner");
    if (familles.empty()) familles = {"ortho", "logique"};
    const std::set<std::string> distinctes(familles.begin(), familles.end());
    std::set<std::string> epuisees;
    const long long n = Catalogue::nombre_enigmes(b);
    for (long long k = 0; k < n && epuisees.size() < distinctes.size(); ++k) {
        const std::string& fam = familles[static_cast<std::size_t>(k % static_cast<long long>(familles.size()))];
        if (epuisees.count(fam)) continue;
        const Bloc* e = _c.tirer(fam, filtre_famille(b, "filtre", fam), filtre_famille(b, "types", fam), ids);
        if (!e) {
            epuisees.insert(fam);
            continue;
        }
        ids.insert(e->id);
        _c.sequence.seq.push_back(Etape::d_enigme(*e));
    }
    // 8-9.
    for (const std::string& t : Banque::vals(b, "fin")) _c.sequence.seq.push_back(Etape::de_page(t));
    _c.sequence.seq.push_back(Etape::fin_niveau());
    _c.sequence.seq_i = 0;
    _c.aller.etape();
}

void EcransNiveau::page(const std::string& texte) {
    const Monde* w = monde_de(_c.catalogue, _c.progression.monde_i);
    const std::string simple = Syl::plain(texte);
    // Le nom tel qu'il s'écrit : « vazuvodod » en minuscules n'est pas lui.
    const bool avec_vazuvodod = simple.find("Vazuvodod") != std::string::npos;
    // 1-2.
    _c.aller.vider(w ? w->decor : "", false);
    Boite* v = _c.cadre.barre(_c.titre_niveau(), "◀ Niveaux", [this] { _c.aller.niveaux(_c.progression.monde_i); });
    if (!v) return;
    // 3. Une longue page est réduite pour que « Suite  ▶ » reste à l'écran.
    auto* ajusteur = v->creer<Ajusteur>({.nom = "page", .v = {.etendre = true}});
    auto* rangee = ajusteur->creer<BoiteHorizontale>({.ecart = 30, .alignement = Alignement::Centre});
    Vuraz* vuraz = rangee->creer<Vuraz>(176.f);
    vuraz->definir_dim_v(Remplissage::Centre);
    _c.courant.vuraz = vuraz;
    vuraz->parler(std::clamp(static_cast<double>(Utf8::longueur(simple)) / 22.0, 1.2, 5.0));
    Son::jouer("page");

    // La pointe à gauche de la bulle, qui la chevauche et se dessine par-dessus : la bulle vient
    // d'abord, décalée de la largeur de la pointe moins le chevauchement.
    const auto pointe = Pixel::pointe_bulle(UI::CARTE, UI::BORD.foncee(0.35f));
    const float largeur_pointe = static_cast<float>(pointe->largeur());
    auto* bulle_et_pointe = rangee->creer<Marges>({.place = {.nom = "bulle et pointe", .v = {Remplissage::Centre}}});
    auto* cote = bulle_et_pointe->creer<Marges>(
        {.marges = {.gauche = largeur_pointe - CHEVAUCHEMENT_POINTE}, .place = {.v = {Remplissage::Centre}}});
    Panneau* bulle = placer(cote->ajouter(UI::bulle()),
                            {.v = {Remplissage::Centre}, .taille_min = {avec_vazuvodod ? 780.f : 820.f, 0}});
    const Vec2 taille_pointe(largeur_pointe, static_cast<float>(pointe->hauteur()));
    bulle_et_pointe->creer<ImageControle>({.texture = pointe,
                                           .place = {.nom = "pointe",
                                                     .h = {Remplissage::Debut},
                                                     .v = {Remplissage::Centre},
                                                     .taille_min = taille_pointe,
                                                     .filtre = FiltreSouris::Ignorer}});
    if (avec_vazuvodod) rangee->creer<Vuraz>(110.f, "vazuvodod")->definir_dim_v(Remplissage::Fin);

    // 4.
    auto* pile = bulle->creer<BoiteVerticale>(24);
    Etiquette* lu = placer(pile->ajouter(UI::texte(texte, 38, false)), {.nom = "texte de la page"});
    // La page se dit en s'ouvrant, chaque mot surligné pendant qu'il se dit ; Vuraz parle tant que
    // la voix parle (sans voix, le temps de la longueur du texte).
    Parole::rendre_parlant(lu, texte);
    if (const int id = Parole::dire(lu, texte)) vuraz->parler_tant_que([id] { return Parole::en_cours(id); });
    Bouton* suite = placer(pile->ajouter(UI::bouton("Suite  ▶", 30, couleur_de(w))), {.h = {Remplissage::Fin}});
    suite->appuye.connecter(suite, [this] { _c.aller.suivant(); });

    // Une page trop longue pour la bulle est réduite : la bulle prend alors toute la largeur, où son
    // texte passe moins souvent à la ligne et demande moins de réduction. (Avant la première image,
    // l'écran n'a pas encore de taille : rien à décider.)
    // (L'écran tient sa taille de son parent, le contrôleur : c'est lui qui se met en page.)
    if (Controle* ecran = _c.courant.ecran.get(); ecran && ecran->parent()) ecran->parent()->mettre_en_page();
    const Vec2 place = ajusteur->taille();
    if (place.x > 0 && place.y > 0 && rangee->echelle().x < 1)
        bulle_et_pointe->definir_dim_h(Remplissage::Remplir, true);
}

void EcransNiveau::resultat() {
    const int m = _c.progression.monde_i, n = _c.partie.niveau_i;
    const Monde* w = monde_de(_c.catalogue, m);
    // 1. La note : les fiches de règle ne comptent pas parmi les énigmes.
    const int nb = std::max(1, _c.sequence.nb_enigmes().first);
    const int erreurs = _c.partie.erreurs_niveau;
    const int note = erreurs > nb ? 1 : erreurs > nb / 3 ? 2 : 3;
    // 2. Les étoiles ne font que monter.
    const bool fini_avant = _c.progression._monde_termine(_c.catalogue, m);
    if (const std::string cle = Progression::_cle(_c.catalogue, m, n); !cle.empty())
        _c.progression.etoiles[cle] = std::max(_c.progression.etoiles_de(_c.catalogue, m, n), note);
    const bool vient_de_finir = !fini_avant && _c.progression._monde_termine(_c.catalogue, m);
    _c.sauver();
    // 3.
    _c.aller.vider(w ? w->decor : "", false);
    _c.courant.retour = [this, m] { _c.aller.niveaux(m); };
    // 4.
    Boite* col = _c.cadre.colonne_centree(22);
    if (!col) return;
    Vuraz* vuraz = col->creer<Vuraz>(140.f);
    Cadre::centrer(vuraz);
    _c.courant.vuraz = vuraz;
    const std::string numero = std::to_string(m + 1) + "." + std::to_string(n + 1);
    const std::string titre = "Ni/veau " + numero + " ré/us/si !";
    Parole::rendre_parlant(col->ajouter(UI::titre(titre, 56, true)), titre);
    Boite* rangee = Cadre::ligne(col, 18);
    rangee->definir_nom("étoiles du résultat");
    std::vector<PoigneeFaible<ImageControle>> etoiles;
    for (int i = 0; i < 3; ++i) etoiles.emplace_back(rangee->ajouter(Pixel::icone("etoile_vide", 9)));
    const std::string message = message_note(note, erreurs);
    Parole::rendre_parlant(placer(col->ajouter(UI::texte(message, 34, true, UI::DOUX)), {.nom = "message"}), message);
    if (vient_de_finir) {
        const std::string termine = "Le mon/de " + std::to_string(m + 1) + " est ter/mi/né !";
        Parole::rendre_parlant(placer(col->ajouter(UI::titre(termine, 40, true)), {.nom = "monde terminé"}), termine);
    }

    Boite* boutons = Cadre::ligne(col, 20);
    // Deux variables et non une décomposition : clang ne laisse pas une lambda capturer celle-ci.
    const std::pair<int, int> suivant = niveau_suivant();
    const int m_suivant = suivant.first, n_suivant = suivant.second;
    if (m_suivant >= 0) {
        Bouton* b = boutons->ajouter(
            UI::bouton(m_suivant == m ? "Niveau suivant  ▶" : "Monde suivant  ▶", 32, couleur_de(w)));
        b->appuye.connecter(b, [this, m_suivant, n_suivant] { _c.aller.jouer_niveau(m_suivant, n_suivant); });
    }
    Bouton* rejouer = boutons->ajouter(UI::bouton("Rejouer", 28, UI::OR));
    rejouer->appuye.connecter(rejouer, [this, m, n] { _c.aller.jouer_niveau(m, n); });
    Bouton* niveaux = boutons->ajouter(UI::bouton("Niveaux", 28, UI::DOUX));
    niveaux->appuye.connecter(niveaux, [this, m] { _c.aller.niveaux(m); });

    // 5. La révélation vit sur la rangée des étoiles : quitter l'écran l'arrête net.
    rangee->lancer(revelation_etoiles(_c, std::move(etoiles), note, note == 3 || vient_de_finir));
}

std::pair<int, int> EcransNiveau::niveau_suivant() const {
    const int m = _c.progression.monde_i;
    if (_c.catalogue.niveau(m, _c.partie.niveau_i + 1)) return {m, _c.partie.niveau_i + 1};
    if (_c.catalogue.niveau(m + 1, 0)) return {m + 1, 0};
    return {-1, -1};
}
