// Aperçus de la présentation : fonds, sprites, cadres, boutons, fiche, bulle, formes, mascottes, effets.
#include <functional>
#include <string>
#include <vector>

#include "presentation/decor.h"
#include "contenu/forme.h"
#include "presentation/fx.h"
#include "moteur/controles/bouton.h"
#include "moteur/arbre/centreur.h"
#include "moteur/controles/etiquette.h"
#include "moteur/systeme/hasard.h"
#include "moteur/controles/image_controle.h"
#include "moteur/arbre/panneau.h"
#include "moteur/controles/rectangle_couleur.h"
#include "moteur/dessin/rendu.h"
#include "presentation/pixel.h"
#include "registre_apercus.h"
#include "presentation/sprites.h"
#include "presentation/ui.h"
#include "presentation/vuraz.h"

namespace {
// Un contrôle qui se dessine par une fonction : les planches de pièces détachées.
class Planche : public Controle {
public:
    // The function is kept for the life of the control and called again at each drawing, so
    // whatever it captures must live as long as the control. The sheets below capture nothing.
    explicit Planche(std::function<void(Rendu&)> f) : _f(std::move(f)) { definir_plein_parent(true); }

protected:
    void _dessiner(Rendu& r) override { _f(r); }

private:
    std::function<void(Rendu&)> _f;
};

// Une mascotte qui porte son propre thème le temps de se dessiner (le thème est commun à toutes).
class MascotteThemee : public Vuraz {
public:
    MascotteThemee(float taille, const std::string& qui, std::string theme) : Vuraz(taille, qui), _theme(std::move(theme)) {}

protected:
    void _dessiner(Rendu& r) override {
        // This has to be a copy, since the next line overwrites the shared theme. Putting the old
        // value back after the base drawing keeps one mascot's theme from showing on whatever is
        // drawn next with the same variable.
        const std::string avant = theme_visuel;
        theme_visuel = _theme;
        Vuraz::_dessiner(r);
        theme_visuel = avant;
    }

private:
    std::string _theme;
};

// The scenes call this before adding their own controls, so the plain sheet lies underneath them.
void fond_papier(Harnais& h, const Couleur& c = UI::PAPIER) {
    auto* f = h.racine().creer<RectangleCouleur>(c);
    f->definir_plein_parent(true);
}

// Chaque fond arrêté à 7,3 s, pour voir ses particules en route.
void inscrire_fond(const std::string& nom, const std::string& type, const std::string& theme, bool leger) {
    // The three values are captured by copy because the scene function runs much later, when the
    // tool builds the picture, after the strings of the registering loop are gone.
    RegistreApercus::inscrire({nom, [type, theme, leger](Harnais& h) {
                                   auto* d = h.racine().creer<Decor>();
                                   d->theme_visuel = theme;
                                   d->definir(type, leger);
                                   h.avancer(1);
                                   h.avancer_ms(7300);
                               },
                               1280, 720, 1});
}

// The lambda runs during static initialisation and its result serves only to trigger it, so the
// scenes are registered without any call from main. Each decor type gives two scenes, the second
// with the light flag set.
const bool fonds_inscrits = [] {
    for (auto t : Decor::TYPES) {
        // An empty type would leave the bare name "fond_", so it becomes "fond_uni", and
        // "fond_uni_leger" for the light scene.
        const std::string type(t), nom = "fond_" + (type.empty() ? std::string("uni") : type);
        inscrire_fond(nom, type, "", false);
        inscrire_fond(nom + "_leger", type, "", true);
    }
    // The themed scenes share the library decor and are named after the theme instead. The
    // registry keeps one scene per name, so a decor type called like one of these themes would
    // have its scene replaced here.
    for (const char* theme : {"halloween", "noel"}) {
        inscrire_fond(std::string("fond_") + theme, "bibliotheque", theme, false);
        inscrire_fond(std::string("fond_") + theme + "_leger", "bibliotheque", theme, true);
    }
    return true;
}();

const bool sprites_inscrits = RegistreApercus::inscrire(
    {"sprites_x8",
     [](Harnais& h) {
         fond_papier(h);
         h.racine().creer<Planche>([](Rendu& r) {
             int i = 0;
             for (const auto& [nom, g] : Sprites::GRILLES) {
                 // Seven sprites per row, in cells of 216 by 232. For i = 9 the column is 2 and
                 // the row 1, which gives x = 24 + 432 = 456 and y = 16 + 232 = 248. At eight
                 // screen pixels per art pixel, a cell holds 27 by 29 art pixels, and the picture
                 // has room for three rows, so 21 sprites.
                 const float x = 24.0f + (i % 7) * 216, y = 16.0f + (i / 7) * 232;
                 r.texture(*Sprites::texture(nom), Rect(x, y, Sprites::largeur(nom) * 8.0f, Sprites::hauteur(nom) * 8.0f));
                 ++i;
             }
         });
     },
     1536, 720, 1});

const bool cadres_inscrits = RegistreApercus::inscrire(
    {"cadres_reliefs_0_a_3",
     [](Harnais& h) {
         fond_papier(h);
         h.racine().creer<Planche>([](Rendu& r) {
             const Couleur teintes[3] = {UI::ACCENT, UI::CARTE, UI::OR};
             for (int relief = 0; relief <= 3; ++relief)
                 for (int i = 0; i < 3; ++i)
                     for (int l = 0; l < 2; ++l) {
                         const StyleCadre& s = Pixel::cadre(teintes[i], teintes[i].foncee(0.45f), relief, l == 0);
                         // The column is i * 2 + l, which puts the two variants of a tint side by
                         // side, with one row per relief. The last frame (i = 2, l = 1, relief =
                         // 3) starts at x = 1024, y = 534 and is 120 + 12 = 132 high, since each
                         // relief step adds 4 pixels.
                         s.dessiner(r, Rect(24 + (i * 2 + l) * 200.0f, 24 + relief * 170.0f, 176, 120 + 4 * relief));
                     }
         });
     },
     1280, 720, 1});

const bool boutons_inscrits = RegistreApercus::inscrire(
    {"boutons_quatre_etats",
     [](Harnais& h) {
         fond_papier(h);
         std::vector<Bouton*> b;
         const char* legendes[4] = {"Jouer  ▶", "Survolé", "Enfoncé", "Désactivé"};
         for (int i = 0; i < 4; ++i) {
             // The root holds the buttons; the vector keeps plain pointers so that their states
             // can be changed further down.
             b.push_back(h.racine().ajouter(UI::bouton(legendes[i], 34)));
             b.back()->definir_position(Vec2(60, 40 + i * 110.0f));
         }
         Bouton* o = h.racine().ajouter(UI::bouton("◀ Retour", 34, UI::OR));
         o->definir_position(Vec2(520, 40));
         Bouton* d = h.racine().ajouter(UI::bouton("Règle", 28, UI::DOUX));
         d->definir_position(Vec2(520, 150));
         d->definir_icone(Pixel::texture_agrandie("livre", 3));
         // Two images pass before rect_global is read, so that the layout is done and the pointer
         // lands on the second button. The first button is left untouched and shows the resting
         // state.
         h.avancer(2);
         h.deplacer(b[1]->rect_global().centre());
         // The third button becomes a toggle before it is set as pressed, so it can show that
         // state while the pointer rests on its neighbour.
         b[2]->definir_bascule(true);
         b[2]->definir_enfonce(true);
         b[3]->definir_desactive(true);
     },
     1280, 720, 2});

const bool fiche_inscrite = RegistreApercus::inscrire(
    {"fiche_regle",
     [](Harnais& h) {
         auto* d = h.racine().creer<Decor>();
         d->definir("bibliotheque", true);
         auto* c = h.racine().creer<Centreur>();
         c->definir_plein_parent(true);
         c->ajouter(UI::fiche("Le son [o] s'é/crit sou/vent au",
                              // Les espaces insécables du contenu autour de « ».
                              "Dans beau/coup de mots, on en/tend [o] et on é/crit "
                              "«\u00A0au\u00A0» ou «\u00A0eau\u00A0».",
                              {"un cha/peau", "au/jour/d'hui", "un ba/teau", "jau/ne", "l'oi/seau"}));
     },
     1280, 720, 2});

const bool bulle_inscrite = RegistreApercus::inscrire(
    {"bulle_et_pointe",
     [](Harnais& h) {
         auto* d = h.racine().creer<Decor>();
         d->definir("jardin");
         auto* v = h.racine().creer<Vuraz>(176);
         v->definir_rect(Rect(60, 300, 176, 176));
         Panneau* b = h.racine().ajouter(UI::bulle());
         b->definir_rect(Rect(300, 260, 760, 200));
         b->ajouter(UI::texte("Bon/jour ! Je suis Vu/raz, le hi/bou qui ai/me les mots.", 36));
         // La pointe par-dessus le bord gauche de la bulle, qu'elle chevauche de 3 pixels d'art.
         auto pointe = std::make_unique<ImageControle>(Pixel::pointe_bulle(UI::CARTE, UI::BORD.foncee(0.35f)));
         // x comes to 276, so the tip runs from 276 to 312 and covers the bubble's left edge, at
         // 300, by 12 screen pixels. It is added after the bubble in order to lie over that
         // border.
         pointe->definir_rect(Rect(300 - 36 + 12, 330, 36, 28));
         h.racine().ajouter(std::move(pointe));
         v->parler(5);
     },
     1280, 720, 2});

const bool formes_inscrites = RegistreApercus::inscrire(
    {"formes_directions_tailles",
     [](Harnais& h) {
         fond_papier(h, UI::CARTE);
         const char* dirs[4] = {"haut", "droite", "bas", "gauche"};
         const char* tailles[3] = {"petit", "", "grand"};
         const char* couleurs[8] = {"rouge", "bleu", "vert", "jaune", "orange", "violet", "rose", "noir"};
         for (std::size_t f = 0; f < Forme::FORMES.size(); ++f)
             for (int d = 0; d < 4; ++d)
                 for (int t = 0; t < 3; ++t) {
                     // The colour follows the shape's index, so this table needs at least as many
                     // entries as there are shapes. Adding a shape may mean adding a colour too.
                     std::string code = std::string(Forme::FORMES[f]) + "-" + dirs[d] + "-" + couleurs[f];
                     // The empty size stands for a code without a size suffix: one shape gives
                     // codes ending in "-haut-rouge-petit", "-haut-rouge" and "-haut-rouge-grand".
                     if (*tailles[t]) code += std::string("-") + tailles[t];
                     auto* fig = h.racine().ajouter(std::make_unique<Forme>(code));
                     // Twelve columns, three sizes for each of the four directions. The last one
                     // starts at 24 + 11 * 100 = 1124, and an eighth row would end at 12 + 616 +
                     // 84 = 712, just inside the picture.
                     fig->definir_rect(Rect(24 + (d * 3 + t) * 100.0f, 12 + f * 88.0f, 84, 84));
                 }
     },
     1280, 720, 1});

const bool mascottes_inscrites = RegistreApercus::inscrire(
    {"mascottes_etats",
     [](Harnais& h) {
         fond_papier(h);
         struct Cas { const char* qui; const char* etat; double t; const char* theme; };
         const Cas cas[9] = {{"vuraz", "repos", 0.5, ""},         {"vuraz", "repos", 0.05, ""},
                             {"vuraz", "parle", 0.05, ""},        {"vuraz", "content", 0.125, ""},
                             {"vuraz", "oups", 0.3, ""},          {"vazuvodod", "repos", 0.5, ""},
                             {"vazuvodod", "repos", 0.1, ""},     {"vazuvodod", "repos", 0.5, "halloween"},
                             {"vazuvodod", "repos", 0.5, "noel"}};
         for (int i = 0; i < 9; ++i) {
             const bool hibou = std::string(cas[i].qui) == "vuraz";
             auto* m = h.racine().ajouter(std::make_unique<MascotteThemee>(176, cas[i].qui, cas[i].theme));
             // Five mascots on the first row and four on the second: i = 7 falls in column 2, at x
             // = 524, y = 340.
             m->definir_rect(Rect(24 + (i % 5) * 250.0f, i < 5 ? 60.0f : 340.0f, 176, hibou ? 176 : 220));
             // The clock is put at 0 before a state is started, then moved close to t, so the pose
             // is seen at a chosen instant. "repos" matches none of the tests below and starts
             // nothing.
             m->definir_horloge(0);
             const std::string e = cas[i].etat;
             if (e == "parle") m->parler(5);
             if (e == "content") m->content(5);
             if (e == "oups") m->oups(5);
             // This relies on the single image asked for at the end of the registration. With t =
             // 0.05 the clock is set to about 0.033 and that image brings it to 0.05; asking for
             // more images would show a later pose.
             m->definir_horloge(cas[i].t - 1.0 / 60);  // l'image qui suit tombe pile à t
         }
     },
     1280, 720, 1});

const bool effets_inscrits = RegistreApercus::inscrire(
    {"effets_instant",
     [](Harnais& h) {
         // A fixed seed makes the random draws, and so the picture, the same from one run to the
         // next.
         Hasard::graine(3);
         fond_papier(h);
         // The Fx control is in place and has lived one image before the static calls below, which
         // name no target of their own.
         h.app().calque(5).creer<Fx>();
         h.avancer(1);
         Fx::etincelles(Vec2(160, 200), 22);
         Fx::etincelles_autour(Rect(360, 140, 200, 120), 16);
         Fx::nuage(Vec2(760, 260));
         Fx::badge("coche", Vec2(1000, 200), 0.5f, 4);
         Fx::etoile_volante(Vec2(200, 600), Vec2(1100, 420));
         Fx::confettis(1280, 70);
         // These eight images and the one asked for in the registration make the nine sixtieths,
         // 0.15 s.
         h.avancer(8);  // 0,15 s en tout : chaque effet est en l'air
     },
     1280, 720, 1});
}  // namespace
