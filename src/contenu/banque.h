// Banque : lit les fichiers de contenu en blocs de valeurs par clé, sans jamais échouer.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contenu/index_ids.h"
#include "moteur/systeme/utf8.h"

// Valeurs d'un bloc : chaque clé garde la liste de ses valeurs, clés dans l'ordre d'apparition.
struct Champs {
    std::vector<std::pair<std::string, std::vector<std::string>>> entrees;

    const std::vector<std::string>* trouver(std::string_view cle) const;
    std::vector<std::string>* trouver(std::string_view cle);
    bool contient(std::string_view cle) const { return trouver(cle) != nullptr; }
    // La liste de la clé, créée vide à la fin si elle manque.
    std::vector<std::string>& ouvrir(std::string_view cle);
    bool empty() const { return entrees.empty(); }
};

struct Bloc {
    std::string type;
    std::string source;   // « fichier.txt:12 »
    std::string fichier;
    Champs champs;
    std::string id;
    std::string famille;
    std::vector<std::string> tags;

    // Vrai pour l'enregistrement vide que rend par_id quand rien ne correspond.
    bool vide() const { return type.empty() && source.empty() && champs.empty(); }
};

class Banque {
public:
    static const std::array<std::string_view, 39> CLES;
    static bool est_cle(std::string_view cle);

    // Les blocs ne bougent plus en mémoire une fois lus : on garde des pointeurs vers eux.
    std::deque<Bloc> blocs;
    std::vector<std::string> erreurs;
    std::map<std::string, Bloc> entetes;  // nom de fichier -> enregistrement d'en-tête (seuls ses champs)
    std::vector<std::string> fichiers;
    bool copier_entete = true;

    void charger_dossier(const std::string& dossier);
    void charger_fichier(const std::string& chemin);
    void charger_texte(std::string_view txt, std::string_view nom = "texte");

    static std::string val(const Bloc& b, std::string_view cle, std::string_view defaut = "");
    static std::vector<std::string> vals(const Bloc& b, std::string_view cle);
    static std::vector<std::string> liste(const Bloc& b, std::string_view cle);
    static std::vector<std::string> decouper(std::string_view s);
    static std::string texte(const Bloc& b, std::string_view cle);
    // Comme texte(b, cle).empty(), sans rien assembler.
    static bool texte_vide(const Bloc& b, std::string_view cle);

    // Les mêmes lectures sans rien copier, pour les vérifications de gros contenus.
    // Chaque morceau de `s` tel que le donne decouper ; `f` rend faux pour arrêter (rend alors faux).
    template <class F>
    static bool pour_chaque_morceau(std::string_view s, F&& f);
    // Les morceaux de toutes les valeurs de la clé, dans l'ordre de liste.
    template <class F>
    static bool pour_chaque_morceau(const Bloc& b, std::string_view cle, F&& f);
    static std::size_t nombre_morceaux(std::string_view s);
    static std::size_t nombre_morceaux(const Bloc& b, std::string_view cle);
    // Comme val sans défaut : la première valeur, vide quand la clé manque.
    static std::string_view premiere_valeur(const Bloc& b, std::string_view cle);

    // Le premier bloc lu avec cet id, ou un bloc vide.
    const Bloc& par_id(std::string_view id) const;
    std::vector<const Bloc*> par_type(std::string_view type) const;

private:
    // Lit un texte déjà valide en UTF-8.
    void _lire(std::string_view txt, std::string_view nom);
    void _finir(Bloc&& b);
    // Le premier bloc lu avec cet id, ou nullptr.
    const Bloc* _chercher_id(std::string_view id) const;

    IndexIds _index_id;  // id -> rang du premier bloc lu
};

template <class F>
bool Banque::pour_chaque_morceau(std::string_view s, F&& f) {
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '|' || s[i] == '\n') {
            const std::string_view morceau = Utf8::rogner(s.substr(debut, i - debut));
            if (!morceau.empty() && !f(morceau)) return false;
            debut = i + 1;
        }
    }
    return true;
}

template <class F>
bool Banque::pour_chaque_morceau(const Bloc& b, std::string_view cle, F&& f) {
    if (const auto* v = b.champs.trouver(cle))
        for (const auto& valeur : *v)
            if (!pour_chaque_morceau(std::string_view(valeur), f)) return false;
    return true;
}
