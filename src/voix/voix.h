// Voix : Vuraz lit à voix haute — les textes, et les mots appuyés syllabe par syllabe.
#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "moteur/arbre/controle.h"
#include "moteur/arbre/signal.h"
#include "voix/enonce.h"
#include "voix/synthese.h"

class Lecteur;
class Mixeur;
class Prononciations;

// Le mot qui commence à être dit : son rang parmi les mots du texte balisé (voir MotsVoix), sa
// forme simple et sa place [debut, fin) en points de code dans la forme simple du texte.
struct MotDit {
    int enonce = 0;
    int mot = 0;
    std::string simple;
    int debut = 0, fin = 0;
};

// La syllabe (ou les syllabes dites d'un souffle, mè/r(e)) qui commence à être dite dans un mot
// appuyé : bornes comprises, comptées dans les syllabes balisées du mot (MotVoix::syllabes).
struct SyllabeDite {
    int enonce = 0;
    int mot = 0;
    int syl_debut = 0, syl_fin = 0;
};

// Un contrôle sans dessin, enfant du jeu comme Son : il démarre en entrant dans l'arbre, et à
// chaque image il reprend ce que la synthèse a fini et envoie les repères à l'heure de
// l'application (virtuelle sous le harnais). Une seule voix à la fois : un nouvel énoncé coupe
// celui qui parle. Les appels de classe trouvent la voix courante ; sans elle, ils ne font rien.
// Toute source qui rend un Enonce (son et repères) peut servir : synthèse ou enregistrements.
class Voix : public Controle {
public:
    // Ce que garde le cache : les énoncés les plus récents, bornés en nombre et en durée.
    static constexpr std::size_t CACHE_ENONCES = 256;
    static constexpr double CACHE_SECONDES = 120;

    // Le mixeur principal du jeu, ou un autre (tests, bancs) ; le mode de synthèse du jeu par défaut.
    Voix();
    explicit Voix(Mixeur& mixeur, Synthese::Mode mode = Synthese::mode_du_jeu());
    ~Voix() override;

    void demarrer();
    void _rattache() override { demarrer(); }
    void _chaque_image(double dt) override;

    static Voix* courante();
    // Le moteur parle français (sinon « absente » : un avertissement au démarrage, tout se tait).
    static bool disponible();
    static bool parle();
    // Coupe ce qui se dit (le changement d'écran l'appelle).
    static void arreter();
    // Dit un texte balisé (consigne, page, indice…) ; rend le numéro de l'énoncé, 0 si rien ne se dit.
    static int dire(std::string_view texte);
    // Dit le mot de rang `mot` du texte : syllabe par syllabe, puis entier (avec le mot lié par
    // une liaison). Un mot sans marques se dit entier.
    static int dire_mot(std::string_view texte, int mot);

    // L'option « voix » : éteinte, tout se tait et le bus Voix est muet.
    bool active() const { return _active; }
    void definir_active(bool oui);

    Signal<const MotDit&> mot_dit;
    Signal<const SyllabeDite&> syllabe_dite;
    Signal<int> fini;  // l'énoncé a fini ou a été coupé

    // Lecture de l'état (tests, bancs).
    const Lecteur& lecteur() const { return *_lecteur; }
    int en_cours() const { return _en_cours; }
    // L'énoncé demandé qui n'est pas encore prêt (0 : aucun).
    int attendu() const { return _attendu; }
    std::size_t taille_cache() const { return _cache.size(); }
    void vider_cache();
    Synthese& synthese() { return *_synthese; }
    // Horloge en millisecondes : celle de l'application (virtuelle sous harnais), sinon monotone.
    std::function<long long()> horloge;

private:
    int _demander(std::string cle, TravailVoix travail);
    void _jouer(int id, std::shared_ptr<const Enonce> e);
    void _finir();
    std::shared_ptr<const Enonce> _en_cache(const std::string& cle);
    void _garder(const std::string& cle, std::shared_ptr<const Enonce> e);

    Mixeur& _mixeur;
    Synthese::Mode _mode;
    std::unique_ptr<Synthese> _synthese;
    std::shared_ptr<const Prononciations> _liste;
    bool _demarree = false;
    bool _disponible = false;
    bool _active = true;
    Lecteur* _lecteur = nullptr;

    int _dernier_id = 0;
    int _attendu = 0;  // l'énoncé demandé qui n'est pas encore prêt
    std::string _cle_attendue;
    std::string _texte_attendu;
    std::string _texte_en_cours;
    int _en_cours = 0;  // l'énoncé qui parle
    std::shared_ptr<const Enonce> _enonce;
    std::vector<MotVoix> _mots;
    long long _debut_ms = 0;
    std::size_t _repere = 0;

    // Le cache : clé -> énoncé, du plus récent au plus ancien.
    std::list<std::pair<std::string, std::shared_ptr<const Enonce>>> _lru;
    std::unordered_map<std::string, decltype(_lru)::iterator> _cache;
    std::size_t _echantillons_caches = 0;
};
