// Le déroulement : montrer l'étape en cours, avancer au plus une fois par image, tirer une énigme.
#include "moteur/systeme/application.h"
#include "principal/jeu_principal.h"

void JeuPrincipal::_etape() {
    // 1. Au-delà de la dernière étape : le mode test recommence, les autres reviennent au titre. Une
    //    séquence vide n'a pas de première étape : elle revient au titre elle aussi.
    if (!sequence.courante()) {
        if (mode == "test" && !sequence.seq.empty()) {
            sequence.seq_i = 0;
        } else {
            _titre();
            return;
        }
    }
    // 2.
    const Etape& e = *sequence.courante();
    switch (e.sorte) {
        case Etape::Sorte::Page: _page(e.page); break;
        case Etape::Sorte::Enigme: _enigme(*e.enigme); break;
        case Etape::Sorte::FinNiveau: _resultat(); break;
        case Etape::Sorte::FinSeance: _fin_seance(); break;
    }
}

bool JeuPrincipal::_une_fois_par_image() {
    const long long image = Application::image();
    if (image == _image_derniere_avancee) return false;
    _image_derniere_avancee = image;
    return true;
}

void JeuPrincipal::_suivant() {
    if (!_une_fois_par_image()) return;
    ++sequence.seq_i;
    _etape();
}

std::string JeuPrincipal::_titre_niveau() const {
    const Bloc* n = catalogue.niveau(progression.monde_i, niveau_i);
    return std::to_string(progression.monde_i + 1) + "." + std::to_string(niveau_i + 1) + "  " +
           (n ? Banque::val(*n, "titre") : "");
}

const Bloc* JeuPrincipal::_tirer(const std::string& fam, const std::vector<std::string>& tags,
                                 const std::vector<std::string>& types, const std::set<std::string>& exclure) {
    return tirage.tirer({catalogue.valides, progression.a_revoir, mode}, fam, tags, types, exclure);
}

bool JeuPrincipal::_ok_filtres(const Bloc& b) const {
    return tirage.ok_filtres({catalogue.valides, progression.a_revoir, mode}, b);
}
