// MoteurEspeak : le moteur de synthèse libespeak-ng, une seule fois par processus, derrière un verrou.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Un mot que le moteur a commencé à dire : sa place dans le texte donné (en points de code, depuis 0)
// et l'instant, en échantillons depuis le début du son.
struct MarqueMoteur {
    int position = 0;
    int longueur = 0;
    long long echantillon = 0;
};

struct SonMoteur {
    std::vector<std::int16_t> echantillons;  // mono
    int frequence = 0;
    std::vector<MarqueMoteur> mots;
};

// Le moteur garde un état global : on ne s'en sert que le verrou pris, et, dans le jeu, depuis
// le seul fil de synthèse (la boucle principale ne fait que l'ouvrir, avant que le fil parte).
class MoteurEspeak {
public:
    // Réglages pour un enfant qui écoute : plus lent que les 175 mots par minute du moteur, pour
    // qu'il ait le temps d'entendre chaque syllabe ; une voix un peu plus haute que la normale, la
    // variante f2, dont les consonnes sont plus appuyées (125 %) : ce sont elles que l'enfant doit
    // distinguer (« pa », « ba ») ; une intonation un peu plus vivante que la normale (50), comme
    // un adulte qui lit une histoire.
    static constexpr int DEBIT_MOTS_MINUTE = 140;
    static constexpr int HAUTEUR = 55;
    static constexpr int ETENDUE = 60;
    static constexpr const char* VOIX = "fr+f2";

    static MoteurEspeak& instance();
    std::mutex& verrou() { return _verrou; }

    // Ouvre le moteur à la première demande ; rend vide quand il parle français, sinon pourquoi
    // pas (données introuvables, pas de voix française, construit sans la voix).
    const std::string& ouvrir();
    bool disponible() { return ouvrir().empty(); }

    // Le verrou pris. Les textes entre [[ ]] sont des phonèmes du moteur.
    SonMoteur synthetiser(std::string_view texte);
    // Les phonèmes du texte, séparés par « _ », les mots par une espace.
    std::string phonemes(std::string_view texte);

private:
    MoteurEspeak() = default;
    std::mutex _verrou;
    bool _essaye = false;
    std::string _absence;
};
