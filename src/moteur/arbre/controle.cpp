// Controle : arbre, mise en page en deux passes, temps propre, dessin et toucher.
#include "moteur/arbre/controle.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "moteur/arbre/animation.h"
#include "moteur/systeme/application.h"
#include "moteur/dessin/rendu.h"

namespace {
long long g_mises_en_page = 0;
long long g_vivants = 0;
// Les libérés qui attendent le balayage de fin d'image, où qu'ils soient dans les arbres.
// Chacun avec le témoin de son existence (son jeton à lui est déjà éteint).
std::vector<std::pair<Controle*, std::weak_ptr<char>>> g_liberes;
constexpr double EPSILON_TEMPS = 1e-9;
}  // namespace

Controle::Controle() { ++g_vivants; }

Controle::~Controle() {
    --g_vivants;
    _jeton.eteindre();
    _existence.eteindre();
    _annuler_taches();
    for (auto& a : _animations) a->_proprio = nullptr;
}

long long Controle::nb_vivants() { return g_vivants; }

long long Controle::compteur_mises_en_page() { return g_mises_en_page; }

// ---------------------------------------------------------------- arbre

Controle* Controle::trouver(const std::string& n) {
    if (_nom == n) return this;
    for (auto& e : _enfants)
        if (Controle* t = e->trouver(n)) return t;
    return nullptr;
}

void Controle::_inserer(std::unique_ptr<Controle> c, std::size_t indice) {
    // Un contrôle qui a déjà un parent appartient à ce parent : le déplacer passe par retirer().
    assert(c && !c->_parent && "ajouter() prend un contrôle sans parent");
    if (!c || c->_parent) return;
    Controle* brut = c.get();
    brut->_parent = this;
    _enfants.insert(_enfants.begin() + static_cast<std::ptrdiff_t>(std::min(indice, _enfants.size())), std::move(c));
    demander_mise_en_page();
    brut->demander_mise_en_page();
    if (_dans_arbre) brut->rattacher(true);
    // Libéré pendant qu'il était détaché, le balayage l'a laissé à qui le tenait : rattaché, il
    // repart au prochain balayage, sinon il resterait invisible jusqu'à la mort de son parent.
    if (brut->_libere) g_liberes.emplace_back(brut, brut->_existence.temoin());
}

std::unique_ptr<Controle> Controle::retirer(Controle* c) {
    for (auto it = _enfants.begin(); it != _enfants.end(); ++it) {
        if (it->get() != c) continue;
        std::unique_ptr<Controle> propre = std::move(*it);
        _enfants.erase(it);
        propre->_parent = nullptr;
        propre->rattacher(false);
        demander_mise_en_page();
        return propre;
    }
    return nullptr;
}

void Controle::_eteindre_arbre() {
    _jeton.eteindre();
    _minuteries.clear();
    _annuler_taches();
    arreter_animations();
    for (auto& e : _enfants) e->_eteindre_arbre();
}

void Controle::liberer() {
    if (_libere) return;
    _libere = true;
    _survole = false;
    g_liberes.emplace_back(this, _existence.temoin());
    _eteindre_arbre();
    if (_parent) _parent->demander_mise_en_page();
}

void Controle::balayer_liberes() {
    // Un destructeur peut en libérer d'autres : on tourne jusqu'à ce qu'il n'en reste aucun.
    while (!g_liberes.empty()) {
        std::vector<std::pair<Controle*, std::weak_ptr<char>>> lot;
        lot.swap(g_liberes);
        for (const auto& [libere, existe] : lot) {
            if (existe.expired()) continue;  // déjà détruit (avec un ancêtre, ou par son propriétaire)
            Controle* c = libere;
            Controle* parent = c->_parent;
            if (!parent) continue;  // sans parent, il appartient à qui le tient
            auto it = std::find_if(parent->_enfants.begin(), parent->_enfants.end(),
                                   [c](const auto& e) { return e.get() == c; });
            if (it == parent->_enfants.end()) continue;
            std::unique_ptr<Controle> mort = std::move(*it);
            parent->_enfants.erase(it);
            parent->demander_mise_en_page();
            mort.reset();
        }
    }
}

std::size_t Controle::nb_liberes_en_attente() { return g_liberes.size(); }

int Controle::indice() const {
    if (!_parent) return -1;
    for (std::size_t i = 0; i < _parent->_enfants.size(); ++i)
        if (_parent->_enfants[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Controle::deplacer_enfant(Controle* c, std::size_t indice) {
    auto it = std::find_if(_enfants.begin(), _enfants.end(), [c](const auto& e) { return e.get() == c; });
    if (it == _enfants.end()) return;
    std::unique_ptr<Controle> propre = std::move(*it);
    _enfants.erase(it);
    _enfants.insert(_enfants.begin() + static_cast<std::ptrdiff_t>(std::min(indice, _enfants.size())),
                    std::move(propre));
    demander_mise_en_page();
}

void Controle::mettre_devant() {
    if (_parent) _parent->deplacer_enfant(this, _parent->_enfants.size());
}

void Controle::rattacher(bool oui) {
    std::vector<Controle*> changes;
    std::vector<Controle*> pile{this};
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        if (c->_dans_arbre != oui) {
            c->_dans_arbre = oui;
            changes.push_back(c);
        }
        for (auto it = c->_enfants.rbegin(); it != c->_enfants.rend(); ++it) pile.push_back(it->get());
    }
    // Tout le sous-arbre est rattaché avant le premier appel : un contrôle y trouve ses enfants.
    if (oui)
        for (Controle* c : changes)
            if (!c->_libere) c->_rattache();
}

// ---------------------------------------------------------------- rectangle et tailles

void Controle::definir_position(Vec2 p) { _position = p; }

void Controle::definir_taille(Vec2 t) { _poser_rect(Rect(_position, t)); }

void Controle::definir_rect(const Rect& r) { _poser_rect(r); }

void Controle::definir_plein_parent(bool oui) {
    _plein_parent = oui;
    demander_mise_en_page();
}

void Controle::definir_taille_min(Vec2 t) {
    if (t == _taille_min) return;
    _taille_min = t;
    demander_mise_en_page();
}

void Controle::definir_dim_h(Remplissage m, bool etendre, float ratio) {
    const Dimension d{m, etendre, ratio};
    if (d == _dim_h) return;
    _dim_h = d;
    demander_mise_en_page();
}

void Controle::definir_dim_v(Remplissage m, bool etendre, float ratio) {
    const Dimension d{m, etendre, ratio};
    if (d == _dim_v) return;
    _dim_v = d;
    demander_mise_en_page();
}

Vec2 Controle::taille_min_combinee() const {
    if (!_min_valide) {
        const Vec2 c = _taille_min_contenu();
        const float l = std::max(_taille_min.x, c.x);
        // Plus large que son contenu, le contrôle ne sera jamais plus étroit que l : sa hauteur
        // minimale est celle du contenu à cette largeur (des textes qui passent à la ligne à l, pas
        // à leur propre largeur minimale).
        const float h = l > c.x ? _hauteur_pour_largeur(l) : c.y;
        _min_cache = Vec2(l, std::max(_taille_min.y, h));
        _min_valide = true;
    }
    return _min_cache;
}

float Controle::hauteur_pour_largeur(float largeur) const {
    const Vec2 m = taille_min_combinee();
    largeur = std::max(largeur, m.x);
    if (!_hpl_valide || _hpl_largeur != largeur) {
        _hpl_cache = std::max(_taille_min.y, _hauteur_pour_largeur(largeur));
        _hpl_largeur = largeur;
        _hpl_valide = true;
    }
    return _hpl_cache;
}

Vec2 Controle::_taille_min_contenu() const { return {}; }

float Controle::_hauteur_pour_largeur(float) const { return _taille_min_contenu().y; }

// ---------------------------------------------------------------- mise en page

void Controle::demander_mise_en_page() {
    // Jusqu'à la racine : les tailles minimales en cache des ancêtres dépendent de la nôtre.
    for (Controle* c = this; c; c = c->_parent) {
        c->_sale = true;
        c->_min_valide = false;
        c->_hpl_valide = false;
    }
}

void Controle::mettre_en_page() {
    if (_sale) _disposer_si_besoin(false);
}

void Controle::_disposer_si_besoin(bool taille_changee) {
    if (!_sale && !taille_changee) return;
    ++g_mises_en_page;
    // Propre avant de disposer : un enfant qui redemande une mise en page pendant la disposition
    // (sa taille vient de changer) salit de nouveau ses ancêtres, et l'application refait un tour.
    _sale = false;
    _disposer();
    // Les enfants que _disposer() n'a pas posés (cachés) sont nettoyés quand même : un enfant
    // sale sous un parent propre briserait la remontée de demander_mise_en_page().
    for (auto& e : _enfants)
        if (e->_sale) e->_disposer_si_besoin(false);
}

void Controle::_poser_rect(const Rect& r) {
    const Vec2 m = taille_min_combinee();
    const float l = std::max(r.l, m.x);
    const float h = std::max(r.h, hauteur_pour_largeur(l));
    const Vec2 ancienne = _taille;
    _position = r.position();
    _taille = Vec2(l, h);
    const bool changee = !(ancienne == _taille);
    if (changee) {
        if (_pivot_centre) _pivot = _taille / 2;
        _redimensionne();
    }
    _disposer_si_besoin(changee);
}

void Controle::poser(Controle* c, const Rect& r) {
    c->_poser_rect(Rect(std::round(r.x), std::round(r.y), std::round(r.l), std::round(r.h)));
}

namespace {
// Sur un axe : la position et la longueur d'un enfant de minimum `mini` dans [debut, debut + place).
std::pair<float, float> aligner(Remplissage mode, float debut, float place, float mini) {
    switch (mode) {
        case Remplissage::Remplir: return {debut, std::max(place, mini)};
        case Remplissage::Debut: return {debut, mini};
        case Remplissage::Centre: return {debut + std::floor((place - mini) / 2), mini};
        case Remplissage::Fin: return {debut + place - mini, mini};
    }
    return {debut, mini};
}
}  // namespace

void Controle::placer_dans(Controle* c, const Rect& cas) const {
    const auto [x, l] = aligner(c->_dim_h.mode, cas.x, cas.l, c->taille_min_combinee().x);
    const auto [y, h] = aligner(c->_dim_v.mode, cas.y, cas.h, c->hauteur_pour_largeur(l));
    poser(c, Rect(x, y, l, h));
}

std::vector<Controle*> Controle::enfants_disposables() const {
    std::vector<Controle*> v;
    v.reserve(_enfants.size());
    for (auto& e : _enfants)
        if (e->_visible && !e->_libere) v.push_back(e.get());
    return v;
}

Vec2 Controle::min_enfants_superposes() const {
    Vec2 m;
    for (const Controle* c : enfants_disposables()) {
        const Vec2 t = c->taille_min_combinee();
        m = Vec2(std::max(m.x, t.x), std::max(m.y, t.y));
    }
    return m;
}

void Controle::_disposer() {
    for (Controle* e : enfants_disposables()) {
        if (e->_plein_parent)
            poser(e, Rect(0, 0, _taille.x, _taille.y));
        else
            poser(e, e->rect());
    }
}

// ---------------------------------------------------------------- dessin

void Controle::definir_visible(bool v) {
    if (v == _visible) return;
    _visible = v;
    if (_parent) _parent->demander_mise_en_page();
    if (v) demander_mise_en_page();
}

bool Controle::visible_dans_arbre() const {
    for (const Controle* c = this; c; c = c->_parent)
        if (!c->_visible || c->_libere) return false;
    return true;
}

void Controle::definir_pivot_centre(bool oui) {
    _pivot_centre = oui;
    if (oui) _pivot = _taille / 2;
}

Transformation Controle::transformation_locale() const {
    Transformation t = Transformation::translation(_position + _decalage);
    if (!(_echelle == Vec2(1, 1)) || _rotation != 0) t = t * Transformation::autour(_pivot, _echelle, _rotation);
    return t;
}

Transformation Controle::transformation_globale() const {
    Transformation t = transformation_locale();
    for (const Controle* c = _parent; c; c = c->_parent) t = c->transformation_locale() * t;
    return t;
}

Rect Controle::rect_global() const {
    const Transformation t = transformation_globale();
    const Vec2 coins[4] = {t.appliquer({0, 0}), t.appliquer({_taille.x, 0}), t.appliquer({0, _taille.y}),
                           t.appliquer(_taille)};
    float x0 = coins[0].x, y0 = coins[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : coins) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void Controle::dessiner_arbre(Rendu& r) {
    if (!_visible || _libere || _opacite <= 0) return;
    const float tramage = _trame_a_l_echelle ? std::sqrt(std::fabs(_echelle.x * _echelle.y)) : 1.0f;
    r.empiler(transformation_locale(), _opacite, tramage > 0 ? tramage : 1.0f);
    _dessiner(r);
    for (std::size_t i = 0; i < _enfants.size(); ++i) _enfants[i]->dessiner_arbre(r);
    _dessiner_dessus(r);
    r.depiler();
}

// ---------------------------------------------------------------- entrées

bool Controle::a_le_focus() const {
    const Application* app = Application::courante();
    return app && app->entrees().focus() == this;
}

void Controle::prendre_focus() {
    if (Application* app = Application::courante()) app->entrees().donner_focus(this);
}

bool Controle::touche(Vec2 local) const { return Rect(0, 0, _taille.x, _taille.y).contient(local); }

void Controle::collecter_sous(Vec2 point_parent, std::vector<Controle*>& sortie) {
    if (!_visible || _libere) return;
    Transformation inv;
    if (!transformation_locale().inverse(inv)) return;
    const Vec2 local = inv.appliquer(point_parent);
    // Les enfants hors du rectangle du parent restent touchables (badges qui débordent).
    for (auto it = _enfants.rbegin(); it != _enfants.rend(); ++it) (*it)->collecter_sous(local, sortie);
    if (_filtre != FiltreSouris::Ignorer && touche(local)) sortie.push_back(this);
}

void Controle::livrer(Evenement& e) {
    if (_libere) return;
    Transformation inv;
    if (transformation_globale().inverse(inv)) e.position_locale = inv.appliquer(e.position);
    _sur_evenement(e);
    if (!e.gere() && !_libere) evenements.emettre(e);
}

// ---------------------------------------------------------------- temps

namespace {
long long g_mise_a_jour = 0;  // augmente au début de chaque mise à jour
bool g_en_mise_a_jour = false;
long long g_images_finies = 0;
}  // namespace

long long Controle::mise_a_jour_courante() { return g_en_mise_a_jour ? g_mise_a_jour : -1; }
void Controle::commencer_mise_a_jour() {
    ++g_mise_a_jour;
    g_en_mise_a_jour = true;
}
void Controle::terminer_image_globale() {
    g_en_mise_a_jour = false;
    ++g_images_finies;
}

Animation& Controle::animer() {
    _animations.push_back(std::make_shared<Animation>(this, mise_a_jour_courante()));
    return *_animations.back();
}

void Controle::arreter_animations() {
    const std::vector<std::shared_ptr<Animation>> copie = _animations;  // arreter() les retire
    for (auto& a : copie) a->arreter();
}

int Controle::apres(double secondes, std::function<void()> action) {
    if (_libere) return 0;
    Minuterie m;
    m.numero = ++_derniere_minuterie;
    m.reste = secondes;
    m.naissance = mise_a_jour_courante();
    m.images_finies = g_images_finies;
    m.action = std::move(action);
    _minuteries.push_back(std::move(m));
    return _derniere_minuterie;
}

int Controle::a_l_image_suivante(std::function<void()> action) {
    const int n = apres(0, std::move(action));
    if (n) _minuteries.back().image_suivante = true;
    return n;
}

void Controle::annuler(int numero) {
    std::erase_if(_minuteries, [numero](const Minuterie& m) { return m.numero == numero; });
}

bool Controle::_partir(const std::vector<int>& numeros, const std::weak_ptr<char>& temoin) {
    for (int n : numeros) {
        auto it = std::find_if(_minuteries.begin(), _minuteries.end(), [n](const Minuterie& m) { return m.numero == n; });
        if (it == _minuteries.end()) continue;  // annulée par un rappel précédent
        std::function<void()> action = std::move(it->action);
        _minuteries.erase(it);
        if (action) action();
        if (temoin.expired()) return false;
    }
    return true;
}

void Controle::_avancer_temps(double dt) {
    const std::weak_ptr<char> temoin = _jeton.temoin();
    // 1. Minuteries : celles qui partent sont retirées avant leur rappel (qui peut en créer,
    //    en annuler ou libérer le contrôle).
    if (!_minuteries.empty()) {
        std::vector<int> parties;
        for (Minuterie& m : _minuteries) {
            if (m.condition) continue;  // vues après les animations
            if (m.image_suivante) {
                if (g_images_finies > m.images_finies) parties.push_back(m.numero);
                continue;
            }
            if (m.naissance == g_mise_a_jour) continue;
            m.reste -= dt;
            if (m.reste <= EPSILON_TEMPS) parties.push_back(m.numero);
        }
        if (!_partir(parties, temoin)) return;
    }
    // 2. Animations, sur une copie : un rappel peut en ajouter (elles partiront à l'image suivante).
    if (!_animations.empty()) {
        const std::vector<std::shared_ptr<Animation>> copie = _animations;
        for (const auto& a : copie) {
            a->_avancer_image(dt);
            if (temoin.expired()) return;
        }
    }
    // 3. Les attentes sur une condition (fin d'une animation…), après les animations : une
    //    animation du contrôle qui finit à cette image réveille sa tâche à cette image.
    if (!_minuteries.empty()) {
        std::vector<int> parties;
        for (Minuterie& m : _minuteries)
            if (m.condition && m.naissance != g_mise_a_jour && m.condition()) parties.push_back(m.numero);
        if (!_partir(parties, temoin)) return;
    }
    // 4. La mise à jour propre.
    _chaque_image(dt);
    if (temoin.expired()) return;
    if (_chaque_image_rappel) _chaque_image_rappel(dt);
}

void Controle::_retirer_animation(const Animation* a) {
    std::erase_if(_animations, [a](const std::shared_ptr<Animation>& p) { return p.get() == a; });
}

void Controle::_prendre_propriete(const void* cle, const Animation* nouvelle) {
    for (const auto& a : _animations)
        if (a.get() != nouvelle && a->_mene(cle)) a->_lacher(cle);
}

// ---------------------------------------------------------------- tâches

void Controle::lancer(Tache t) {
    Tache::Poignee h = t.liberer();
    if (!h) return;
    if (_libere) {
        h.destroy();  // un contrôle libéré ne commence plus rien
        return;
    }
    auto etat = std::make_shared<Tache::Etat>();
    etat->h = h;
    etat->proprio = this;
    h.promise().etat = etat;
    _taches.push_back(etat);
    Tache::reprendre(etat);
}

void Controle::_attendre(const Attente& a, std::weak_ptr<Tache::Etat> etat) {
    auto reveil = [etat = std::move(etat)] { Tache::reprendre(etat); };
    switch (a.sorte) {
        case Attente::Sorte::Duree: apres(a.secondes, std::move(reveil)); break;
        case Attente::Sorte::Image: a_l_image_suivante(std::move(reveil)); break;
        case Attente::Sorte::Condition:
            if (apres(0, std::move(reveil))) _minuteries.back().condition = a.condition;
            break;
    }
}

void Controle::_retirer_tache(const Tache::Etat* e) {
    std::erase_if(_taches, [e](const auto& p) { return p.get() == e; });
}

void Controle::_annuler_taches() {
    // Une tâche qui court en ce moment (c'est elle qui libère son contrôle) est détruite dès
    // qu'elle rend la main, par Tache::reprendre.
    const std::vector<std::shared_ptr<Tache::Etat>> taches = std::move(_taches);
    _taches.clear();
    for (const auto& e : taches) {
        e->annulee = true;
        e->proprio = nullptr;
        if (!e->en_cours && e->h) {
            Tache::Poignee h = std::exchange(e->h, {});
            h.destroy();
        }
    }
}

void Controle::avancer_arbre(double dt) {
    // L'arbre peut changer pendant les rappels : on parcourt une photo faite de poignées.
    std::vector<PoigneeFaible<Controle>> photo;
    std::vector<Controle*> pile{this};
    while (!pile.empty()) {
        Controle* c = pile.back();
        pile.pop_back();
        if (c->_libere) continue;
        photo.emplace_back(c);
        for (auto it = c->_enfants.rbegin(); it != c->_enfants.rend(); ++it) pile.push_back(it->get());
    }
    for (const auto& p : photo)
        if (Controle* c = p.get()) c->_avancer_temps(dt);
}
