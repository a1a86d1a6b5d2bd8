// Le moteur libespeak-ng : ouverture, synthèse avec les mots dits, phonèmes d'un texte.
#include "voix/moteur_espeak.h"

#if TIRLIVANE_VOIX
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#endif

#include <cstdlib>
#include <cstring>

#include "moteur/systeme/fichiers.h"

MoteurEspeak& MoteurEspeak::instance() {
    static MoteurEspeak m;
    return m;
}

#if TIRLIVANE_VOIX
namespace {
// Le rappel du moteur écrit dans le son en cours (le verrou est pris pendant toute la synthèse).
SonMoteur* g_son = nullptr;

int rappel(short* ondes, int n, espeak_EVENT* evenements) {
    if (!g_son) return 0;
    if (ondes && n > 0) g_son->echantillons.insert(g_son->echantillons.end(), ondes, ondes + n);
    for (espeak_EVENT* e = evenements; e && e->type != espeakEVENT_LIST_TERMINATED; ++e)
        if (e->type == espeakEVENT_WORD)
            g_son->mots.push_back({e->text_position - 1, e->length, static_cast<long long>(e->sample)});
    return 0;
}
}  // namespace

const std::string& MoteurEspeak::ouvrir() {
    if (_essaye) return _absence;
    _essaye = true;
    // Le chemin des données : ESPEAK_DATA_PATH s'il est donné, sinon celles livrées avec les
    // ressources (le navigateur n'a pas de paquet), sinon celui du paquet. Pas espeak_Initialize :
    // sans données, il termine le programme.
    const std::string racine = Fichiers::racine_ressources();
    const bool livrees =
        !std::getenv("ESPEAK_DATA_PATH") && Fichiers::est_ordinaire(Fichiers::ressource("espeak-ng-data/phontab"));
    espeak_ng_InitializePath(livrees ? racine.c_str() : nullptr);
    espeak_ng_ERROR_CONTEXT contexte = nullptr;
    if (espeak_ng_Initialize(&contexte) != ENS_OK) {
        espeak_ng_ClearErrorContext(&contexte);
        _absence = "données du moteur introuvables (paquet espeak-ng-data)";
        return _absence;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        _absence = "le moteur ne peut pas préparer de son";
        return _absence;
    }
    if (espeak_ng_SetVoiceByName(VOIX) != ENS_OK) {
        _absence = "pas de voix française dans les données du moteur";
        return _absence;
    }
    espeak_SetSynthCallback(&rappel);
    espeak_SetParameter(espeakRATE, DEBIT_MOTS_MINUTE, 0);
    espeak_SetParameter(espeakPITCH, HAUTEUR, 0);
    espeak_SetParameter(espeakRANGE, ETENDUE, 0);
    // Une voix choisie mais sans dictionnaire ne rend aucun phonème : ce n'est pas du français.
    const char* essai = "bonjour";
    const void* p = essai;
    const char* ph = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, 0);
    if (!ph || std::strlen(ph) == 0) _absence = "pas de voix française dans les données du moteur";
    return _absence;
}

SonMoteur MoteurEspeak::synthetiser(std::string_view texte) {
    SonMoteur son;
    if (!disponible()) return son;
    son.frequence = 22050;
    const std::string t(texte);
    g_son = &son;
    espeak_Synth(t.c_str(), t.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    espeak_Synchronize();
    g_son = nullptr;
    return son;
}

std::string MoteurEspeak::phonemes(std::string_view texte) {
    if (!disponible()) return {};
    const std::string t(texte);
    const void* p = t.c_str();
    std::string out;
    // Le moteur rend une proposition à la fois (jusqu'à une virgule, un point…).
    while (p) {
        const char* ph = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, '_' << 8);
        if (!ph) break;
        if (*ph) {
            if (!out.empty()) out += ' ';
            out += ph;
        }
    }
    return out;
}
#else
const std::string& MoteurEspeak::ouvrir() {
    _essaye = true;
    _absence = "le jeu a été construit sans la voix";
    return _absence;
}

SonMoteur MoteurEspeak::synthetiser(std::string_view) { return {}; }

std::string MoteurEspeak::phonemes(std::string_view) { return {}; }
#endif
