// Le gestionnaire de sons : effets sur 8 voix prises à tour de rôle, musique en fondu enchaîné.
#include "son/son.h"

#include <algorithm>

#include "moteur/systeme/application.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/audio/flux_audio.h"
#include "moteur/audio/lecteur.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/plateforme.h"

namespace {
Son* g_courant = nullptr;

constexpr double SILENCE_DB = -60.0;
constexpr double NOUVEAU_DEPART_DB = -22.0;
constexpr double DUREE_EXTINCTION = 1.2;  // l'ancien lecteur vers le silence
constexpr double DUREE_MONTEE = 1.0;      // le nouveau vers 0 dB
const char* const PREFIXE_MUSIQUE = "musique_";
// Aucune piste ne s'appelle ainsi : la première demande change toujours de piste.
const char* const PISTE_AUCUNE = "\x01";
}  // namespace

Son::Son() : Son(Mixeur::principal()) {}

Son::Son(Mixeur& mixeur)
    : horloge(&Application::horloge_ms),
      _mixeur(mixeur),
      _piste(PISTE_AUCUNE) {}

Son::~Son() {
    if (g_courant == this) g_courant = nullptr;
    for (Lecteur* l : _joueurs)
        if (l) _mixeur.liberer(l);
    for (Lecteur* l : _m)
        if (l) _mixeur.liberer(l);
}

void Son::demarrer() {
    if (_demarre) return;
    _demarre = true;
    g_courant = this;
    // Le jeu ouvre la carte son ; le harnais et les tests restent sans périphérique.
    if (&_mixeur == &Mixeur::principal() && !Plateforme::harnais_actif()) _mixeur.ouvrir();
    _creer_bus(_mixeur, "Effets", VOLUME_EFFETS_DB);
    _creer_bus(_mixeur, "Musique", VOLUME_MUSIQUE_DB);
    _creer_bus(_mixeur, "Voix", VOLUME_VOIX_DB);
    for (Lecteur*& l : _joueurs) l = _mixeur.creer_lecteur("Effets");
    for (Lecteur*& l : _m) {
        l = _mixeur.creer_lecteur("Musique");
        l->definir_volume_db(SILENCE_DB);
    }
    appliquer_reglages();
}

void Son::_creer_bus(Mixeur& mixeur, const std::string& nom, double vol_db) {
    if (mixeur.index_bus(nom) >= 0) return;
    mixeur.definir_volume_bus_db(mixeur.ajouter_bus(nom), vol_db);
}

void Son::appliquer_reglages() {
    const int e = _mixeur.index_bus("Effets");
    const int m = _mixeur.index_bus("Musique");
    if (e >= 0) _mixeur.definir_muet(e, !effets_actifs);
    if (m >= 0) _mixeur.definir_muet(m, !musique_active);
}

Son* Son::courant() { return g_courant; }

void Son::baisser_musique(bool oui) {
    if (!_ok() || g_courant->_baissee == oui) return;
    Son& s = *g_courant;
    s._baissee = oui;
    const int bus = s._mixeur.index_bus("Musique");
    if (bus < 0) return;
    // La rampe repart du volume atteint : une voix coupée pendant la descente remonte de là.
    s._baisse.arreter();
    Mixeur* m = &s._mixeur;
    s._baisse = s.animer()
                    .vers<double>([m, bus] { return m->volume_bus_db(bus); },
                                  [m, bus](const double& db) { m->definir_volume_bus_db(bus, db); },
                                  VOLUME_MUSIQUE_DB + (oui ? VOIX_BAISSE_MUSIQUE_DB : 0.0), oui ? DUREE_BAISSE : DUREE_REMONTEE)
                    .poignee();
}

bool Son::_ok() { return g_courant != nullptr && g_courant->_demarre; }

double Son::degre(int n) {
    static constexpr double ECHELLE[8] = {1.0, 9.0 / 8, 5.0 / 4, 4.0 / 3, 3.0 / 2, 5.0 / 3, 15.0 / 8, 2.0};
    return ECHELLE[std::clamp(n, 0, 7)];
}

std::shared_ptr<FluxAudio> Son::_flux(const std::string& nom) {
    const auto it = _cache.find(nom);
    if (it != _cache.end()) return it->second;
    // Le dossier d'un auteur n'a souvent pas de sons : ceux du jeu servent alors.
    const std::string chemin = Fichiers::chercher_ressource("sons/" + nom + ".ogg");
    std::shared_ptr<FluxAudio> f;
    if (!chemin.empty()) {
        // La musique se lit au fil du fichier ; un effet se décode une fois pour toutes.
        const bool musique = nom.rfind(PREFIXE_MUSIQUE, 0) == 0;
        f = musique ? FluxAudio::ouvrir_ogg_continu(chemin) : FluxAudio::charger_ogg(chemin);
    }
    _cache.emplace(nom, f);
    return f;
}

void Son::jouer(const std::string& nom, double hauteur, double vol_db) {
    if (_ok()) g_courant->_jouer(nom, hauteur, vol_db);
}

void Son::_jouer(const std::string& nom, double hauteur, double vol_db) {
    if (!effets_actifs) return;
    const long long maintenant = horloge();
    const auto it = _derniers.find(nom);
    const long long dernier = it == _derniers.end() ? -1000 : it->second;
    if (dernier > maintenant - GARDE_MS) return;
    // La garde s'arme avant la recherche : un fichier absent ne se cherche pas en rafale.
    _derniers[nom] = maintenant;
    std::shared_ptr<FluxAudio> f = _flux(nom);
    if (!f) return;
    Lecteur* voix = _joueurs[static_cast<size_t>(_suivant)];
    _suivant = (_suivant + 1) % NB_VOIX;
    // Voix prise même si elle joue encore : le neuvième effet coupe le plus ancien.
    voix->definir_flux(std::move(f));
    voix->definir_vitesse(hauteur);
    voix->definir_volume_db(vol_db);
    voix->jouer();
}

void Son::musique(const std::string& nom) {
    if (_ok()) g_courant->_musique(nom);
}

void Son::_musique(const std::string& demande) {
    std::string nom = demande;
    if (!nom.empty() && std::find(MUSIQUES.begin(), MUSIQUES.end(), nom) == MUSIQUES.end()) nom = "menu";
    if (nom == _piste) return;
    _piste = nom;
    _m_actif = 1 - _m_actif;
    Lecteur* nouveau = _m[static_cast<size_t>(_m_actif)];
    Lecteur* ancien = _m[static_cast<size_t>(1 - _m_actif)];
    // Un fondu en cours s'arrête là où il en est : l'ancien s'éteint depuis son volume du moment.
    _fondu.arreter();
    Animation& fondu = animer();
    fondu.valeur<double>([ancien](const double& db) { ancien->definir_volume_db(db); }, ancien->volume_db(),
                         SILENCE_DB, DUREE_EXTINCTION);
    if (!nom.empty()) {
        std::shared_ptr<FluxAudio> f = _flux(PREFIXE_MUSIQUE + nom);
        nouveau->definir_flux(f);
        nouveau->definir_boucle(f != nullptr);
        nouveau->definir_volume_db(NOUVEAU_DEPART_DB);
        nouveau->jouer();
        fondu.parallele().valeur<double>([nouveau](const double& db) { nouveau->definir_volume_db(db); },
                                         NOUVEAU_DEPART_DB, 0.0, DUREE_MONTEE);
    } else {
        nouveau->arreter();
    }
    // Une autre piste demandée avant la fin arrête ce fondu : l'ancien n'est alors jamais l'actif ici.
    fondu.a_la_fin([ancien] { ancien->arreter(); });
    _fondu = fondu.poignee();
}

void Son::_chaque_image(double dt_secondes) { _mixeur.alimenter(); }
