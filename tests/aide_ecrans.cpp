// Le jeu entier dans un harnais.
#include "aide_ecrans.h"

// Starts the whole game in a harness and helps tests find buttons, set up puzzles and measure the
// painted background. Saved progress is written before the game is built, and the save flag is set
// before the game joins the tree, so both are in place when it starts.
JeuEssai::JeuEssai(Options o) : h(1280, 720, o.pas) {
    h.definir_dessin(o.dessin);
    if (!o.reprendre.empty()) donnees.ecrire(std::string(JeuPrincipal::SAUVEGARDE), o.reprendre);
    auto j = std::make_unique<JeuPrincipal>(o.arguments, o.ressources);
    j->progression.sous_harnais_aussi = o.sauvegarde;
    jeu = h.ajouter(std::move(j));
    h.avancer();
}

Bouton* JeuEssai::bouton(const std::string& legende) {
    // Several buttons can share a legend; hidden ones are passed over.
    for (Bouton* b : h.tous<Bouton>("bouton " + legende))
        if (b->visible_dans_arbre()) return b;
    return nullptr;
}

std::string ressources_essai(const std::vector<std::pair<std::string, std::string>>& fichiers) {
    // Static, so each folder lasts until the program ends and the returned path stays usable.
    static std::vector<std::unique_ptr<DossierTemp>> gardes;
    auto& d = gardes.emplace_back(std::make_unique<DossierTemp>());
    for (const auto& [chemin, contenu] : fichiers) d->ecrire(chemin, contenu);
    return d->chemin();
}

void montrer_enigmes(JeuPrincipal& jeu, Mode mode, int niveau, const std::vector<const Bloc*>& blocs) {
    jeu.partie.mode = mode;
    jeu.progression.monde_i = 0;
    jeu.partie.niveau_i = niveau;
    jeu.sequence.seq.clear();
    for (const Bloc* b : blocs)
        if (b) jeu.sequence.seq.push_back(Etape::d_enigme(*b));
    // The index returns to the start before etape is called, so the new sequence begins at its
    // first puzzle.
    jeu.sequence.seq_i = 0;
    jeu.etape();
}

float haut_de_l_etagere(const Decor& fond) {
    ImageRGBA image;
    std::vector<ParticuleDecor> parts;
    const int l = fond.largeur_art(), h = fond.hauteur_art();
    Decor::peindre("bibliotheque", "", false, l, h, image, parts);
    constexpr std::uint32_t BOIS = 0x4a2e1aff;
    for (int y = h / 2; y < h; ++y) {
        bool plein = true;
        // One pixel of another colour rules the row out, and the inner loop stops there.
        for (int x = 0; x < l && plein; ++x) plein = image.pixel_rgba(x, y) == BOIS;
        if (plein) return static_cast<float>(y * Decor::PX);
    }
    // When no row matches, the bottom edge of the image is returned.
    return static_cast<float>(h * Decor::PX);
}
