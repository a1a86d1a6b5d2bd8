// Aperçus de l'écran titre (sans thème, avec chacun, avec des problèmes) et des écrans de choix.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "moteur/controles/bouton.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"

namespace {
namespace fs = std::filesystem;

// Le vrai jeu, sur le contenu livré ou sur celui d'un dossier ; il ouvre l'écran titre en démarrant.
JeuPrincipal* jeu(Harnais& h, const std::string& ressources = "") {
    // The harness takes ownership of the game through the unique_ptr; the pointer returned here is
    // only borrowed and must not be deleted.
    JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>(std::vector<std::string>{}, ressources));
    // This first step starts the game. Callers rely on it: they read the catalogue, or erase the
    // content folder, as soon as this function returns.
    h.avancer();
    return j;
}

// Le fondu d'entrée fini.
void poser(Harnais& h) { h.avancer(20); }

void titre_avec_theme(Harnais& h, const std::string& theme) {
    JeuPrincipal* j = jeu(h);
    // The theme is changed on a game that is already running, with the title screen open; an empty
    // string stands for no theme.
    j->changer_theme(theme);
    poser(h);
}

// Un monde de quatre niveaux (4 × 340 de cartes dans 1184) : le seul contenu d'un dossier
// temporaire, effacé une fois chargé.
JeuPrincipal* jeu_quatre_niveaux(Harnais& h) {
    const fs::path dossier = fs::temp_directory_path() / "tirlivane_apercu_ecrans";
    // Directories left over from an earlier run are accepted, since create_directories does not
    // fail on existing ones. The enigmes folder stays empty: the four levels contain only text.
    fs::create_directories(dossier / "enigmes");
    fs::create_directories(dossier / "mondes");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the game reads it. The third level has no title on purpose of the data
    // itself: it shows a card for an untitled level beside titled ones.
    std::ofstream(dossier / "mondes" / "a.txt") << "monde: Le/ ver/ger\ncouleur: #c8692a\ndecor: jardin\n"
                                                << "\n=== niveau\ntitre: Les/ pom/mes\ntexte: Bon/jour/ !\n"
                                                << "\n=== niveau\ntitre: Les/ poi/res\ntexte: Bon/jour/ !\n"
                                                << "\n=== niveau\ntexte: Bon/jour/ !\n"
                                                << "\n=== niveau\ntitre: La/ gran/de ré/col/te\ntexte: Bon/jour/ !\n";
    JeuPrincipal* j = jeu(h, dossier.string());
    std::error_code ec;
    // With an error_code, a failed removal does not throw and the preview carries on. The removal
    // has to stay after the call to jeu, which reads these files.
    fs::remove_all(dossier, ec);
    return j;
}

// Quarante fiches de règle (une sur trois pas encore vue) : le seul contenu d'un dossier temporaire,
// effacé une fois chargé. Le carnet a deux pages.
JeuPrincipal* jeu_quarante_fiches(Harnais& h) {
    const fs::path dossier = fs::temp_directory_path() / "tirlivane_apercu_fiches";
    fs::create_directories(dossier / "enigmes");
    fs::create_directories(dossier / "mondes");
    std::ofstream f(dossier / "enigmes" / "fiches.txt");
    // Multiples of 5 take the long title, the others a numbered one: f5, f10 and so on up to f40,
    // so 8 long titles out of 40.
    for (int i = 1; i <= 40; ++i)
        f << "=== regle\nid: f" << i << "\ntitre: "
          << (i % 5 ? "Rè/gle nu/mé/ro " + std::to_string(i) : std::string("Les/ mots/ qui/ fi/nis/sent/ par/ u/ne/ let/tre/ muet/te"))
          << "\n";
    // The stream would otherwise stay open until the function ends, and the game could read a file
    // whose last lines are still in the buffer.
    f.close();
    JeuPrincipal* j = jeu(h, dossier.string());
    std::error_code ec;
    fs::remove_all(dossier, ec);
    const auto fiches = j->catalogue.fiches();
    // Indices 0, 3, 6 up to 39 are skipped, which leaves 14 of the 40 cards unseen and marks 26 as
    // seen.
    for (std::size_t i = 0; i < fiches.size(); ++i)
        if (i % 3) j->progression.regles_vues[fiches[i]->id] = true;
    // The notebook is opened after the marks are set, so that it is built from them.
    j->carnet();
    return j;
}

// The lambda is called on the spot, so its registrations run when this constant is initialised;
// the returned true only gives the constant a value. Each scene starts its own game in the harness
// it receives, so progress set in one is not carried over by these functions.
const bool inscrits = [] {
    RegistreApercus::inscrire({"titre", [](Harnais& h) { titre_avec_theme(h, ""); }});
    RegistreApercus::inscrire({"titre_halloween", [](Harnais& h) {
                                   titre_avec_theme(h, "halloween");
                                   // Le cadre de focus du bouton de thème, tel que le clavier le montre.
                                   for (Bouton* b : h.tous<Bouton>("bouton Halloween")) b->prendre_focus();
                               }});
    RegistreApercus::inscrire({"titre_noel", [](Harnais& h) { titre_avec_theme(h, "noel"); }});
    RegistreApercus::inscrire({"titre_problemes", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   // The list is replaced in memory after loading, so the picture
                                   // shows these three messages whatever the shipped content
                                   // holds.
                                   j->catalogue.problemes = {"a.txt:1 (quiz) : il manque la ligne « bon: »",
                                                             "a.txt:5 (quiz) : il manque la ligne « bon: »",
                                                             "b.txt : couleur « 12345 » invalide (ex. #2a9d8f)"};
                                   j->progression.a_revoir["son-ou-02"] = 2;
                                   // The title screen already opened at startup, before these
                                   // values were set; it is opened again to take them into
                                   // account.
                                   j->titre();
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"mondes", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   // Un monde maîtrisé, un commencé, deux sans étoile.
                                   for (int n = 0; n < 7; ++n) j->progression.etoiles[Progression::_cle(j->catalogue, 0, n)] = 3;
                                   // The key is computed from the catalogue with zero-based world
                                   // and level indices: (1, 0) is the first level of the second
                                   // world.
                                   j->progression.etoiles[Progression::_cle(j->catalogue, 1, 0)] = 2;
                                   j->mondes();
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"niveaux", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   // One level for each score, so a single picture shows three,
                                   // two and one star. The keys use world 1, the same index as the
                                   // one opened below.
                                   const int notes[] = {3, 2, 1};
                                   for (int n = 0; n < 3; ++n)
                                       j->progression.etoiles[Progression::_cle(j->catalogue, 1, n)] = notes[n];
                                   j->niveaux(1);
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"niveaux_quatre", [](Harnais& h) {
                                   JeuPrincipal* j = jeu_quatre_niveaux(h);
                                   // World 0 is the only one in the temporary content; its first
                                   // level gets two stars and the other three have none.
                                   j->progression.etoiles[Progression::_cle(j->catalogue, 0, 0)] = 2;
                                   j->niveaux(0);
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"carnet", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   const auto fiches = j->catalogue.fiches();
                                   // The reverse of the forty-card scene: here indices 0, 3, 6 and
                                   // so on are the seen ones, so about two thirds remain unseen.
                                   for (std::size_t i = 0; i < fiches.size(); i += 3) j->progression.regles_vues[fiches[i]->id] = true;
                                   j->carnet();
                                   poser(h);
                               }});
    // Toutes les fiches livrées vues : leurs vrais titres.
    RegistreApercus::inscrire({"carnet_tout_vu", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   for (const Bloc* f : j->catalogue.fiches()) j->progression.regles_vues[f->id] = true;
                                   j->carnet();
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"carnet_40_page_1", [](Harnais& h) {
                                   jeu_quarante_fiches(h);
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"carnet_40_page_2", [](Harnais& h) {
                                   jeu_quarante_fiches(h);
                                   h.avancer(30);  // la garde des appuis passée
                                   // The page is turned by a real click on the arrow rather than
                                   // by a direct call. If no button matches, the loop does nothing
                                   // and the first page stays on screen.
                                   for (Bouton* b : h.tous<Bouton>("bouton ▶")) h.cliquer(b);
                                   poser(h);
                               }});
    RegistreApercus::inscrire({"fiche_carnet", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   const auto fiches = j->catalogue.fiches();
                                   // front() requires at least one rule card in the shipped
                                   // content. The card is marked as seen before the notebook
                                   // opens, then its own page is opened from the same block.
                                   j->progression.regles_vues[fiches.front()->id] = true;
                                   j->carnet();
                                   j->fiche_carnet(*fiches.front());
                                   poser(h);
                               }});
    return true;
}();
}  // namespace
