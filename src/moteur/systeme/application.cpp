// Application : une image après l'autre, dans l'ordre mise à jour, mise en page, dessin.
#include "moteur/systeme/application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "moteur/systeme/boucle.h"
#include "moteur/systeme/cadence.h"
#include "moteur/systeme/journal.h"
#include "moteur/systeme/plateforme.h"

namespace {
Application* g_courante = nullptr;
}

Application::Application() : _racine(std::make_unique<Controle>()), _entrees(*this), _precedente(g_courante) {
    g_courante = this;
    _racine->definir_nom("racine");
    _racine->rattacher(true);
}

Application::~Application() {
    // Les contrôles partent avant que l'application ne cesse d'être la courante : leurs
    // destructeurs peuvent encore lire l'horloge.
    _calques.clear();
    _racine.reset();
    g_courante = _precedente;
}

Application* Application::courante() { return g_courante; }

long long Application::temps_ms() { return g_courante ? static_cast<long long>(std::floor(g_courante->_temps_ms)) : 0; }

namespace {
std::string& titre_donne() {
    static std::string t;
    return t;
}
}  // namespace

void Application::definir_titre(std::string titre) {
    if (titre == titre_donne()) return;
    titre_donne() = std::move(titre);
    if (g_courante && g_courante->_fenetre) g_courante->_fenetre->definir_titre(titre_donne());
}

const std::string& Application::titre() { return titre_donne(); }

long long Application::horloge_ms() {
    return g_courante ? temps_ms() : static_cast<long long>(SDL_GetTicks64());
}

long long Application::image() { return g_courante ? g_courante->_image : 0; }

void Application::definir_racine(std::unique_ptr<Controle> r) {
    if (!r) r = std::make_unique<Controle>();
    _racine = std::move(r);
    _racine->rattacher(true);
    _racine->demander_mise_en_page();
}

Calque& Application::calque(int numero) {
    auto& c = _calques[numero];
    if (!c) {
        c = std::make_unique<Calque>(numero);
        c->rattacher(true);
    }
    return *c;
}

std::vector<Controle*> Application::arbres() {
    std::vector<Controle*> v;
    _pour_chaque_arbre([&v](Controle& c) { v.push_back(&c); });
    return v;
}

void Application::definir_taille_sortie(int l, int h) {
    l = std::max(1, l);
    h = std::max(1, h);
    _sortie_l = l;
    _sortie_h = h;
    // Le petit côté (relativement à 16:9) fixe l'échelle, l'autre grandit.
    if (static_cast<long long>(l) * HAUTEUR_LOGIQUE >= static_cast<long long>(h) * LARGEUR_LOGIQUE) {
        _echelle = static_cast<float>(h) / HAUTEUR_LOGIQUE;
        _canevas = Vec2(std::round(static_cast<float>(l) / _echelle), HAUTEUR_LOGIQUE);
    } else {
        _echelle = static_cast<float>(l) / LARGEUR_LOGIQUE;
        _canevas = Vec2(LARGEUR_LOGIQUE, std::round(static_cast<float>(h) / _echelle));
    }
    if (_rendu) _rendu->definir_base(Transformation::echelle(Vec2(_echelle, _echelle)));
    _canevas_change = true;
}

Vec2 Application::fenetre_vers_canevas(Vec2 p) const {
    const float ratio = _fenetre ? _fenetre->ratio_pixels() : 1.0f;
    return p * ratio / _echelle;
}

void Application::quitter(int statut) {
    _quitte = true;
    _statut = statut;
}

void Application::basculer_plein_ecran() {
    if (_fenetre) {
        _fenetre->basculer_plein_ecran();
        _plein_ecran = _fenetre->plein_ecran();
        _relectures_taille = {_temps_ms + 500, _temps_ms + 1500};
        _relire_sortie();
    } else {
        _plein_ecran = !_plein_ecran;
    }
}

void Application::_relire_sortie() {
    if (!_fenetre) return;
    int l = 0, h = 0;
    _fenetre->taille_sortie(l, h);
    if (l > 0 && h > 0 && (l != _sortie_l || h != _sortie_h)) {
        definir_taille_sortie(l, h);
        _redessiner = true;
    }
}

void Application::_pour_chaque_arbre(const std::function<void(Controle&)>& f) {
    for (auto& [n, c] : _calques)
        if (n < 0) f(*c);
    f(*_racine);
    for (auto& [n, c] : _calques)
        if (n >= 0) f(*c);
}

void Application::commencer_image(double dt) {
    ++_image;
    _temps_ms += std::max(0.0, dt) * 1000;
    _dt = std::clamp(dt, 0.0, DT_MAX);
}

void Application::traiter(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        quitter(0);
        return;
    }
    // Ce que la fenêtre montrait peut être perdu : la prochaine image se présente, même pareille.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        _redessiner = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _fenetre) {
        int l = 0, h = 0;
        _fenetre->taille_sortie(l, h);
        definir_taille_sortie(l, h);
        return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        _ecran_change = true;
        return;
    }
    if ((e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) && _rendu) {
        _redessiner = true;
        _rendu->renouveler();  // textures perdues (Android, Direct3D) : toutes renvoyées au prochain dessin
        return;
    }
    _entrees.traiter_sdl(e);
}

void Application::mettre_en_page() {
    _pour_chaque_arbre([this](Controle& c) {
        if (_canevas_change || c.rect() != Rect(Vec2(), _canevas)) c.definir_rect(Rect(Vec2(), _canevas));
        // Quelques tours au plus : un contrôle dont la taille minimale suit sa largeur peut
        // redemander une mise en page pendant la sienne.
        for (int tour = 0; tour < 4 && c.mise_en_page_due(); ++tour) c.mettre_en_page();
    });
    _canevas_change = false;
}

void Application::terminer_image() {
    Controle::commencer_mise_a_jour();
    _pour_chaque_arbre([this](Controle& c) { c.avancer_arbre(_dt); });
    Controle::balayer_liberes();
    mettre_en_page();
    _entrees.rafraichir_survol();
    if (_fenetre) _fenetre->definir_curseur(_entrees.curseur());
    _dessiner();
    Controle::terminer_image_globale();
}

void Application::_dessiner() {
    _presentee = false;
    if (!_rendu || _dessin_suspendu) return;
    const auto dessiner = [this](Controle& c) { c.dessiner_arbre(*_rendu); };
    if (_sauter_identiques) {
        // Un écran immobile ne coûte que ce passage, qui ne dessine rien.
        _rendu->commencer_empreinte(couleur_fond);
        _pour_chaque_arbre(dessiner);
        if (_rendu->empreinte() == _empreinte && !_redessiner) return;
        _empreinte = _rendu->empreinte();
        _redessiner = false;
    }
    _rendu->commencer(couleur_fond);
    _pour_chaque_arbre(dessiner);
    SDL_RenderPresent(_rendu->sdl());
    _presentee = true;
}

int Application::executer(std::unique_ptr<Controle> racine, const OptionsFenetre& options) {
    Journal::recueillir_sdl();  // un pilote de son ou de rendu qui se dérobe se lit dans le journal
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // le jeu décide de ce que fait le retour
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");        // les doigts sont traduits ici, une fois
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL ne démarre pas : %s", SDL_GetError());
        return 1;
    }
    // Sous X11, le rendu logiciel montre ses pixels par la mémoire partagée du serveur ; sans ce
    // réglage, SDL les enverrait chaque image par OpenGL, souvent logiciel lui aussi sur ces machines.
    const char* pilote = SDL_GetCurrentVideoDriver();
    if (pilote && std::string_view(pilote) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int statut = 1;
    {
        Fenetre fenetre;
        std::string erreur;
        if (!fenetre.ouvrir(options, erreur)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", erreur.c_str());
        } else {
            Rendu rendu(fenetre.rendu_sdl());
            _fenetre = &fenetre;
            _rendu = &rendu;
            int l = 0, h = 0;
            fenetre.taille_sortie(l, h);
            definir_taille_sortie(l, h);
            if (racine) definir_racine(std::move(racine));
            const double frequence = static_cast<double>(SDL_GetPerformanceFrequency());
            Cadence cadence;
            cadence.definir(fenetre.frequence(), fenetre.synchro_verticale());
            _sauter_identiques = true;
            _redessiner = true;
            bool presentee_avant = false;  // l'image d'avant la dernière
            Uint64 avant = SDL_GetPerformanceCounter();
            Boucle::tourner([&] {
                if (_quitte) return false;
                // Cachée ou réduite : rien ne se verrait. On attend les événements, quelques fois par
                // seconde, et l'image se fait sans dessin.
                _dessin_suspendu = fenetre.cachee();
                if (_dessin_suspendu && !Boucle::rythmee_par_le_systeme())
                    SDL_WaitEventTimeout(nullptr, ATTENTE_CACHEE_MS);
                const Uint64 maintenant = SDL_GetPerformanceCounter();
                const double dt = static_cast<double>(maintenant - avant) / frequence;
                avant = maintenant;
                // Seule une image présentée juste après une autre dit si la présentation attend
                // l'écran : après une attente de la boucle, l'écran peut être à mi-chemin.
                if (!_dessin_suspendu && _presentee && presentee_avant) cadence.noter_image(dt);
                presentee_avant = _presentee;
                commencer_image(dt);
                SDL_Event e;
                while (SDL_PollEvent(&e)) traiter(e);
                if (_quitte) return false;
                if (!_relectures_taille.empty() && _temps_ms >= _relectures_taille.front()) {
                    _relectures_taille.erase(_relectures_taille.begin());
                    if (fenetre.accorder_taille(_relectures_taille.empty())) {
                        _plein_ecran = fenetre.plein_ecran();
                        SDL_PumpEvents();
                        while (SDL_PollEvent(&e)) traiter(e);
                    }
                    _relire_sortie();
                }
                if (_ecran_change) {
                    cadence.definir(fenetre.frequence(), fenetre.synchro_verticale());
                    _ecran_change = false;
                }
                terminer_image();
                // Une présentation qui n'attend pas l'écran, ou pas de présentation du tout : la boucle
                // attend elle-même (jamais sous un harnais, dont l'horloge est virtuelle).
                if (!_dessin_suspendu && !Plateforme::harnais_actif() && !Boucle::rythmee_par_le_systeme())
                    Cadence::attendre(cadence.attente(
                        static_cast<double>(SDL_GetPerformanceCounter() - maintenant) / frequence, _presentee));
                return !_quitte;
            });
            _dessin_suspendu = false;
            _sauter_identiques = false;
            statut = _statut;
            // Les contrôles (et leurs textures) partent avant le rendu.
            _calques.clear();
            _racine = std::make_unique<Controle>();
            _rendu = nullptr;
            _fenetre = nullptr;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return statut;
}
