// Le journal : les messages de SDL lui-même y arrivent comme avertissements dès l'avertissement.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "moteur/audio/mixeur.h"
#include "moteur/systeme/journal.h"

namespace {
// Checks which lines reach SDL's log output, and in what form, once Journal::recueillir_sdl() has
// run. Each test holds a Capture, which takes the place of SDL's output function and stores lines
// as priority and text; the test then logs through SDL, Journal or a Mixeur and reads them back.
// That output function is shared by the whole process, so captures must end in the reverse order
// of their creation.
struct Ligne {
    SDL_LogPriority priorite;
    std::string texte;
};

// Ce qui sort du journal pendant la vie de l'objet, à la place de la sortie d'erreur.
class Capture {
public:
    Capture() {
        // Function and user pointer are saved as a pair before being replaced; the destructor
        // needs both to put the output back.
        SDL_LogGetOutputFunction(&_avant, &_donnee);
        SDL_LogSetOutputFunction(&Capture::_noter, this);
        Journal::recueillir_sdl();
    }
    ~Capture() { SDL_LogSetOutputFunction(_avant, _donnee); }
    std::vector<Ligne> lignes;

private:
    // Static because SDL takes a plain function pointer; the object comes back through the user
    // pointer. The text is copied, so it outlives SDL's buffer.
    static void _noter(void* moi, int, SDL_LogPriority p, const char* m) {
        static_cast<Capture*>(moi)->lignes.push_back({p, m});
    }
    SDL_LogOutputFunction _avant = nullptr;
    void* _donnee = nullptr;
};
}  // namespace

TEST(Journal, LesMessagesDeSdlDesLAvertissementDeviennentDesAvertissements) {
    struct Cas {
        int categorie;
        SDL_LogPriority priorite;
        bool garde;
    };
    const Cas cas[] = {
        {SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_WARN, true},     {SDL_LOG_CATEGORY_RENDER, SDL_LOG_PRIORITY_ERROR, true},
        {SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_CRITICAL, true}, {SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_INFO, false},
        {SDL_LOG_CATEGORY_RENDER, SDL_LOG_PRIORITY_DEBUG, false},  {SDL_LOG_CATEGORY_SYSTEM, SDL_LOG_PRIORITY_VERBOSE, false},
    };
    for (const Cas& c : cas) {
        // A new capture per case, so the count below covers one message; it is also undone on
        // continue.
        Capture j;
        SDL_LogMessage(c.categorie, c.priorite, "pilote %s", "absent");
        if (!c.garde) {
            EXPECT_TRUE(j.lignes.empty()) << c.categorie << " " << c.priorite;
            continue;
        }
        ASSERT_EQ(j.lignes.size(), 1u) << c.categorie << " " << c.priorite;
        // ERROR and CRITICAL are expected as WARN too, not at their own priority.
        EXPECT_EQ(j.lignes[0].priorite, SDL_LOG_PRIORITY_WARN);
        EXPECT_NE(j.lignes[0].texte.find("pilote absent"), std::string::npos) << j.lignes[0].texte;
        // rfind from position 0 can only match at the very start, so this tests the prefix.
        EXPECT_EQ(j.lignes[0].texte.rfind("SDL (", 0), 0u) << j.lignes[0].texte;
    }
}

TEST(Journal, LesMessagesDuProgrammePassentTelsQuelsUneSeuleFois) {
    Capture j;
    Journal::recueillir_sdl();  // une seconde fois : pas de relais en boucle
    Journal::avertissement("Sauvegarde impossible : disque plein");
    Journal::erreur("Énigme introuvable : x");
    ASSERT_EQ(j.lignes.size(), 2u);
    EXPECT_EQ(j.lignes[0].priorite, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(j.lignes[0].texte, "Sauvegarde impossible : disque plein");
    EXPECT_EQ(j.lignes[1].priorite, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(j.lignes[1].texte, "Énigme introuvable : x");
}

// Un pilote de son qui n'existe pas : le mixeur le dit, et on l'entend… dans le journal.
TEST(Journal, UnPiloteDeSonIntrouvableSeLitDansLeJournal) {
    Capture j;
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string avant = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "pilote_qui_n_existe_pas", 1);
    {
        Mixeur m;
        EXPECT_FALSE(m.ouvrir());
    }
    setenv("SDL_AUDIODRIVER", avant.c_str(), 1);
    // Stops here if empty, since lignes[0] would be out of range.
    ASSERT_FALSE(j.lignes.empty());
    EXPECT_EQ(j.lignes[0].priorite, SDL_LOG_PRIORITY_WARN);
    EXPECT_NE(j.lignes[0].texte.find("Pas de son"), std::string::npos) << j.lignes[0].texte;
}
