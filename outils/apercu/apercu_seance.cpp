// Aperçus des autres façons de jouer : l'écran d'erreur d'un --enigme= fautif, la fin d'une séance,
// une énigme de séance avec ses étoiles, les en-têtes de l'entraînement et du mode test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "moteur/systeme/hasard.h"
#include "principal/jeu_principal.h"
#include "registre_apercus.h"

namespace {
// Le vrai jeu, sur le contenu livré (`racine` vide) ou sur un dossier d'essai, lancé avec ces arguments.
JeuPrincipal* jeu(Harnais& h, std::vector<std::string> arguments = {}, const std::string& racine = "") {
    JeuPrincipal* j = h.ajouter(std::make_unique<JeuPrincipal>(std::move(arguments), racine));
    h.avancer();
    Hasard::graine(11);  // le démarrage graine sur l'horloge : les tirages qui suivent sont toujours les mêmes
    return j;
}

// Un dossier de contenu d'essai le temps du démarrage : une énigme de tri qui n'a qu'un panier.
JeuPrincipal* jeu_enigme_fautive(Harnais& h) {
    const std::filesystem::path d = std::filesystem::temp_directory_path() / "tirlivane_apercu_seance";
    std::filesystem::create_directories(d / "enigmes");
    std::filesystem::create_directories(d / "mondes");
    std::ofstream(d / "enigmes" / "mes_fruits.txt") << "=== tri\nid: tri-fruits\npanier: fruits/ | pom/me | poi/re\n";
    JeuPrincipal* j = jeu(h, {"--enigme=tri-fruits"}, d.string());
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
    return j;
}

// Une séance de six énigmes livrées, étape `i` montrée, avec `erreurs` fautes, après `seances` autres.
void jeu_en_seance(Harnais& h, int i, int erreurs, int seances = 0) {
    JeuPrincipal* j = jeu(h);
    j->progression.seances = seances;
    j->seance();
    j->partie.erreurs_niveau = erreurs;
    j->sequence.seq_i = i;
    j->etape();
}

const bool inscrits = [] {
    RegistreApercus::inscrire({"seance_erreur_enigme", [](Harnais& h) {
                                   jeu_enigme_fautive(h);
                                   h.avancer_ms(400);
                               }});
    // Une faute sur six : trois étoiles allumées, confettis ; Vuraz content.
    RegistreApercus::inscrire({"seance_resultat", [](Harnais& h) {
                                   jeu_en_seance(h, 6, 1, 11);
                                   h.avancer_ms(2600);
                               }});
    // La troisième énigme : deux étoiles gagnées sur six dans l'en-tête, sur la nuit.
    RegistreApercus::inscrire({"seance_enigme", [](Harnais& h) {
                                   jeu_en_seance(h, 2, 0);
                                   h.avancer_ms(1500);
                               }});
    RegistreApercus::inscrire({"entrainement_entete", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   j->entrainement("");
                                   j->partie.reussies = 3;
                                   j->apres_enigme();
                                   h.avancer_ms(1500);
                               }});
    // La révision : ce qui reste à revoir, à la place des réussites.
    RegistreApercus::inscrire({"revision_entete", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h);
                                   j->progression.a_revoir = {{"son-ou-01", 2}, {"son-on-02", 1}, {"cat-07", 1}};
                                   j->revision();
                                   h.avancer_ms(1500);
                               }});
    RegistreApercus::inscrire({"test_entete", [](Harnais& h) {
                                   JeuPrincipal* j = jeu(h, {"--enigme=son-ou-01"});
                                   j->etape();
                                   h.avancer_ms(1500);
                               }});
    return true;
}();
}  // namespace
