// Écran de démonstration : fait seulement de la couche plateforme, pour voir chaque pièce à l'œil.
#include <cmath>
#include <vector>

#include "moteur/arbre/boite.h"
#include "moteur/controles/bouton.h"
#include "moteur/arbre/centreur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/arbre/grille.h"
#include "moteur/arbre/marges.h"
#include "moteur/arbre/panneau.h"
#include "moteur/arbre/rangee_flux.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/dessin/rendu.h"
#include "moteur/controles/separateur.h"
#include "presentation/demonstration.h"

namespace {

const Couleur ENCRE = Couleur::rgb(0x2b2a33);
const Couleur PAPIER = Couleur::rgb(0xfbf3e0);
const Couleur CARTE = Couleur::rgb(0xfffdf7);
const Couleur ACCENT = Couleur::rgb(0x2a9d8f);
const Couleur OR = Couleur::rgb(0xf4a261);
const Couleur BLEU = Couleur::rgb(0x1d5bd8);
const Couleur ROUGE = Couleur::rgb(0xd42a3c);
const Couleur MUET = Couleur::rgb(0xa8a294);
const Couleur TROU = Couleur::rgb(0xe09a00);
constexpr int PX = 4;

// Un cadre de pixel art : coins crantés, liseré clair en haut, bande d'ombre de `relief` pixels
// d'art en bas ; 12 × (12 + relief) pixels d'art agrandis PX fois.
StyleCadre cadre(const Couleur& fond, const Couleur& bord, int relief, ValeursMarges contenu) {
    const int l = 12, h = 12 + relief;
    ImageRGBA art(l, h);
    const Couleur ombre = fond.foncee(0.18f), clair = fond.eclaircie(0.35f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const bool coin = (x == 0 || x == l - 1) && (y == 0 || y == h - 1);
            if (coin) continue;
            const bool bordure = x == 0 || x == l - 1 || y == 0 || y == h - 1;
            Couleur c = fond;
            if (bordure) c = bord;
            else if (y >= h - 1 - relief) c = ombre;
            else if (y == 1 && x > 1 && x < l - 2) c = clair;
            art.definir_pixel(x, y, c);
        }
    StyleCadre s;
    s.texture = Texture::depuis_image(art.redimensionnee(l * PX, h * PX), Filtrage::Proche);
    s.tranches = Tranches{3 * PX, 3 * PX, 3 * PX, (3 + relief) * PX};
    s.contenu = contenu;
    return s;
}

std::unique_ptr<Etiquette> etiquette(TexteStyle t, int taille, bool centre = false, bool retour = false) {
    auto e = std::make_unique<Etiquette>(std::move(t), taille);
    e->definir_centre(centre);
    e->definir_retour_auto(retour);
    return e;
}

std::unique_ptr<Etiquette> simple(const std::string& t, int taille) { return etiquette({{t, Etiquette::TEXTE}}, taille); }

// Un bouton à la façon du jeu : quatre cadres, la légende enfoncée 8 pixels plus bas.
std::unique_ptr<Bouton> bouton(const std::string& legende, const Couleur& couleur, int taille = 28) {
    auto b = std::make_unique<Bouton>(legende, taille);
    const Couleur bord = couleur.foncee(0.55f);
    const float d = std::min(std::round(taille * 0.08f), 8.0f);
    const ValeursMarges haut{30, 8 - d, 30, 16 + d}, bas{30, 16 - d, 30, 8 + d};
    b->definir_style(EtatBouton::Normal, cadre(couleur, bord, 2, haut));
    b->definir_style(EtatBouton::Survol, cadre(couleur.eclaircie(0.15f), bord, 2, haut));
    b->definir_style(EtatBouton::Presse, cadre(couleur.foncee(0.08f), bord, 0, bas));
    b->definir_style(EtatBouton::Desactive,
                     cadre(couleur.melange(Couleur::rgb(0xbdb6a6), 0.6f), bord.melange(Couleur::rgb(0x8f877a), 0.6f), 2, haut));
    b->definir_couleur_legende(EtatBouton::Desactive, Couleur(1, 1, 1, 0.6f));
    b->definir_contour(std::max(4, taille / 6), bord);
    b->definir_taille_min(Vec2(0, 72));
    return b;
}

// Un polygone (étoile) et un disque lisse, dessinés à la main.
class Dessin : public Controle {
public:
    Dessin() { definir_taille_min(Vec2(260, 120)); }

protected:
    void _dessiner(Rendu& r) override {
        std::vector<Vec2> etoile;
        const Vec2 c(60, taille().y / 2);
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
            const float rayon = i % 2 ? 22.0f : 52.0f;
            etoile.push_back(c + Vec2(std::cos(a), std::sin(a)) * rayon);
        }
        r.polygone(etoile, OR);
        r.disque(Vec2(170, taille().y / 2), 46, ACCENT);
        r.disque(Vec2(186, taille().y / 2 - 14), 14, CARTE);
    }
};

}  // namespace

Bouton* construire_demonstration(Controle& racine) {
    racine.creer<RectangleCouleur>(PAPIER)->definir_plein_parent(true);
    auto* marges = racine.creer<Marges>(32, 20, 32, 20);
    marges->definir_plein_parent(true);
    auto* pile = marges->creer<BoiteVerticale>(14);

    auto* titre = pile->ajouter(etiquette({{"Dé/mons/tra/tion du ", Etiquette::TEXTE}, {"mo", BLEU}, {"teur", ROUGE}}, 40, true));
    titre->definir_faces(Polices::GRASSE, Polices::GRASSE);
    pile->creer<Separateur>(false, 2, MUET, 6);

    auto* colonnes = pile->creer<BoiteHorizontale>(28);
    colonnes->definir_dim_v(Remplissage::Remplir, true);
    auto* gauche = colonnes->creer<BoiteVerticale>(14);
    gauche->definir_dim_h(Remplissage::Remplir, true, 1.2f);
    auto* droite = colonnes->creer<BoiteVerticale>(14);
    droite->definir_dim_h(Remplissage::Remplir, true, 1);

    // Panneau en neuf tranches : texte stylé qui passe à la ligne, soulignés, trou.
    auto* panneau = gauche->creer<Panneau>(cadre(CARTE, OR.foncee(0.35f), 1, {28, 18, 28, 22}));
    auto* texte = panneau->ajouter(etiquette(
        {{"Le ", Etiquette::TEXTE}, {"cha", BLEU}, {"peau", ROUGE}, {" de ", Etiquette::TEXTE}, {"Vu", BLEU},
         {"raz", ROUGE}, {" est ", Etiquette::TEXTE}, {"rou", BLEU}, {"ge", ROUGE}, {" et ", Etiquette::TEXTE},
         {"   ", TROU, true}, {" ; il ", Etiquette::TEXTE}, {"sou", BLEU}, {"lign", ROUGE}, {"e", MUET},
         {" les mots ", Etiquette::TEXTE}, {"importants", Couleur::rgb(0x1f776c), true},
         {" et passe à la ligne entre les mots.\nUn saut de ligne, puis un mot très long : ", Etiquette::TEXTE},
         {"anticonstitutionnellementextraordinairementlong", Couleur::rgb(0x8a7f66)}},
        30, false, true));
    texte->definir_couleur(Couleur::rgb(0x3b3a45));

    // Les quatre états et un groupe de bascules.
    auto* etats = gauche->creer<BoiteHorizontale>(12);
    etats->ajouter(bouton("Normal", ACCENT));
    auto* survole = etats->ajouter(bouton("Survol", ACCENT));
    auto* enfonce = etats->ajouter(bouton("Enfoncé", ACCENT));
    enfonce->definir_bascule(true);
    enfonce->definir_enfonce(true);
    etats->ajouter(bouton("Inactif", ACCENT))->definir_desactive(true);

    auto* bascules = gauche->creer<BoiteHorizontale>(12);
    bascules->ajouter(simple("Groupe :", 28))->definir_dim_v(Remplissage::Centre);
    auto groupe = std::make_shared<GroupeBoutons>();
    for (const char* nom : {"1/2", "Tout", "Rien"}) {
        auto* b = bascules->ajouter(bouton(nom, OR));
        b->definir_groupe(groupe);
        if (std::string(nom) == "Tout") b->definir_enfonce(true);
    }

    // Grille de 4 colonnes.
    auto* grille = droite->creer<Grille>(4, 10, 10);
    const char* lettres[] = {"a", "é", "ou", "ch", "gn", "oi", "in", "an"};
    for (int i = 0; i < 8; ++i) {
        auto* case_ = grille->creer<Panneau>(cadre(i % 3 ? CARTE : Couleur::rgb(0xfff3d1), Couleur::rgb(0x8a7350), 2, {10, 4, 10, 12}));
        case_->definir_dim_h(Remplissage::Remplir, true);
        case_->ajouter(etiquette({{lettres[i], i % 2 ? BLEU : ROUGE}}, 34, true));
    }

    // Rangée qui passe à la ligne, lignes centrées.
    auto* flux = droite->creer<RangeeFlux>(10, 8);
    for (const char* mot : {"le", "chat", "dort", "sur", "le", "grand", "tapis", "rouge", "du", "salon"}) {
        auto* p = flux->creer<Panneau>(cadre(Couleur::rgb(0xe8f4f2), ACCENT.foncee(0.35f), 1, {12, 2, 12, 6}));
        p->ajouter(simple(mot, 28));
    }

    // Un contrôle agrandi et estompé, à côté du dessin libre.
    auto* bas = droite->creer<BoiteHorizontale>(20);
    bas->creer<Dessin>();
    auto* centre = bas->creer<Centreur>();
    centre->definir_dim_h(Remplissage::Remplir, true);
    auto* fantome = centre->creer<Panneau>(cadre(Couleur::rgb(0xd9ecff), BLEU.foncee(0.35f), 2, {16, 6, 16, 12}));
    fantome->ajouter(simple("×1,2 et 50 %", 28));
    fantome->definir_pivot_centre(true);
    fantome->definir_echelle(Vec2(1.2f, 1.2f));
    fantome->definir_opacite(0.5f);

    // Texte centré qui passe à la ligne, dans la couleur de l'étiquette.
    auto* centre_texte = droite->ajouter(etiquette(
        {{"Un texte ", Etiquette::TEXTE}, {"cen", BLEU}, {"tré", ROUGE}, {" qui passe à la ligne et garde ses couleurs.", Etiquette::TEXTE}},
        26, true, true));
    centre_texte->definir_couleur(Couleur::rgb(0x1f776c));

    return survole;
}

