// --dire : le texte, puis ses mots balisés, dans un fichier WAV ; ni fenêtre ni carte son.
#include "voix/dire.h"

#include <cmath>
#include <cstdio>
#include <cstdint>

#include "lecture/syllabes.h"
#include "moteur/systeme/fichiers.h"
#include "voix/moteur_espeak.h"
#include "voix/mots_voix.h"
#include "voix/prononciations.h"
#include "voix/travail_voix.h"

namespace {
void ajouter_octets(std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
}  // namespace

std::shared_ptr<const Enonce> Dire::enonce_auteur(std::string_view texte) {
    auto liste = std::make_shared<Prononciations>();
    liste->charger();
    MoteurEspeak& moteur = MoteurEspeak::instance();
    auto tout = std::make_shared<Enonce>();
    const auto coller = [&](const Enonce& e) {
        if (!tout->mono.empty()) tout->mono.resize(tout->mono.size() + static_cast<std::size_t>(SILENCE_ENTRE * Enonce::FREQUENCE), 0.0f);
        const double depart = tout->duree();
        for (Repere r : e.reperes) {
            r.t += depart;
            tout->reperes.push_back(r);
        }
        tout->mono.insert(tout->mono.end(), e.mono.begin(), e.mono.end());
    };
    coller(*TravailVoix(TravailVoix::Sorte::Texte, std::string(texte), 0, liste).faire(moteur));
    for (const MotVoix& m : MotsVoix::decouper(texte))
        if (Syl::est_marque(m.balise) && !m.trou)
            coller(*TravailVoix(TravailVoix::Sorte::Mot, std::string(texte), m.index, liste).faire(moteur));
    return tout;
}

std::string Dire::ecrire_wav(const std::string& chemin, const std::vector<float>& mono, int frequence) {
    std::string w;
    const auto donnees = static_cast<std::uint32_t>(2 * mono.size());
    w += "RIFF";
    ajouter_octets(w, 36 + donnees, 4);
    w += "WAVEfmt ";
    ajouter_octets(w, 16, 4);
    ajouter_octets(w, 1, 2);  // PCM
    ajouter_octets(w, 1, 2);  // mono
    ajouter_octets(w, static_cast<std::uint32_t>(frequence), 4);
    ajouter_octets(w, static_cast<std::uint32_t>(2 * frequence), 4);
    ajouter_octets(w, 2, 2);
    ajouter_octets(w, 16, 2);
    w += "data";
    ajouter_octets(w, donnees, 4);
    for (float x : mono) {
        const long v = std::lround(std::fmax(-1.0f, std::fmin(1.0f, x)) * 32767.0f);
        ajouter_octets(w, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return Fichiers::ecrire_atomiquement(chemin, w);
}

int Dire::depuis_arguments(const std::vector<std::string>& arguments) {
    const std::string* texte = nullptr;
    const std::string* sortie = nullptr;
    for (const std::string& a : arguments) {
        if (a.starts_with("--dire=")) texte = &a;
        if (a.starts_with("--sortie=")) sortie = &a;
    }
    if (!texte) return -1;
    if (!sortie || sortie->size() <= 9) {
        std::fprintf(stderr, "--dire : il faut aussi --sortie=fichier.wav\n");
        return 2;
    }
    {
        MoteurEspeak& m = MoteurEspeak::instance();
        std::lock_guard<std::mutex> g(m.verrou());
        if (const std::string absence = m.ouvrir(); !absence.empty()) {
            std::fprintf(stderr, "Voix absente : %s\n", absence.c_str());
            return 1;
        }
    }
    const auto e = enonce_auteur(std::string_view(*texte).substr(7));
    const std::string chemin = sortie->substr(9);
    if (const std::string erreur = ecrire_wav(chemin, e->mono, Enonce::FREQUENCE); !erreur.empty()) {
        std::fprintf(stderr, "Écriture impossible de %s : %s\n", chemin.c_str(), erreur.c_str());
        return 1;
    }
    std::printf("%s : %.2f s\n", chemin.c_str(), e->duree());
    return 0;
}
