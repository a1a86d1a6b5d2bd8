// Lecture des fichiers de contenu : lignes, clés, blocs et messages pour les auteurs.
#include "contenu/banque.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "contenu/types_enigmes.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"

const std::array<std::string_view, 39> Banque::CLES = {
    "id",          "famille",  "tags",          "consigne",       "indice",      "regle",
    "regle_titre", "exemple",  "bravo",         "question",       "bon",         "faux",
    "phrase",      "elements", "joindre",       "colonnes",       "panier",      "mots",
    "intrus",      "bons",     "suite",         "paire",          "mot",         "en_plus",
    "titre",       "texte",    "monde",         "resume",         "couleur",     "decor",
    "fin",         "inclure",  "enigmes",       "alterner",       "filtre_ortho", "filtre_logique",
    "types_ortho", "types_logique", "dire",
};

namespace {
static_assert(Banque::CLES.size() <= 64, "les clés données se notent dans un masque de 64 bits");

// Rang de la clé dans CLES, -1 si elle n'y est pas. Une table par première lettre suffit :
// au plus cinq clés partagent la même.
int rang_cle(std::string_view cle) {
    struct Table {
        std::array<std::array<std::int8_t, 8>, 26> rangs{};
        Table() {
            for (auto& r : rangs) r.fill(-1);
            for (std::size_t i = 0; i < Banque::CLES.size(); ++i) {
                auto& r = rangs[static_cast<std::size_t>(Banque::CLES[i][0] - 'a')];
                *std::find(r.begin(), r.end(), -1) = static_cast<std::int8_t>(i);
            }
        }
    };
    static const Table table;
    if (cle.empty() || cle[0] < 'a' || cle[0] > 'z') return -1;
    for (const std::int8_t r : table.rangs[static_cast<std::size_t>(cle[0] - 'a')]) {
        if (r < 0) break;
        if (Banque::CLES[static_cast<std::size_t>(r)] == cle) return r;
    }
    return -1;
}

bool est_minuscule_cle(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// Motif souple : [a-z0-9_]+, blancs facultatifs, « : ». Rend la clé et la position après « : ».
bool motif_cle(std::string_view ligne, std::string_view& cle, std::size_t& apres) {
    std::size_t i = 0;
    while (i < ligne.size() && est_minuscule_cle(static_cast<unsigned char>(ligne[i]))) ++i;
    if (i == 0) return false;
    std::size_t j = i;
    while (j < ligne.size() && Utf8::est_espace(static_cast<unsigned char>(ligne[j]))) ++j;
    if (j == ligne.size() || ligne[j] != ':') return false;
    cle = ligne.substr(0, i);
    apres = j + 1;
    return true;
}

// Motif strict : lettres (A-Z, a-z, U+00C0..U+00FF), chiffres ou « _ », puis « : » aussitôt.
bool motif_strict(std::string_view ligne) {
    std::size_t i = 0;
    std::size_t n = 0;
    while (i < ligne.size()) {
        std::size_t j = i;
        const char32_t c = Utf8::suivant(ligne, j);
        const bool dedans = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '_' || (c >= 0xC0 && c <= 0xFF);
        if (!dedans) return n > 0 && c == ':';
        i = j;
        ++n;
    }
    return false;
}

// Motif des clés en capitale : une majuscule, au moins une minuscule ou « _ », puis « : ».
// Rend le mot tel qu'écrit.
bool motif_capitale(std::string_view ligne, std::string_view& mot) {
    std::size_t i = 0;
    if (ligne.empty()) return false;
    const char32_t premiere = Utf8::suivant(ligne, i);
    if (!((premiere >= 'A' && premiere <= 'Z') || (premiere >= 0xC0 && premiere <= 0xDD))) return false;
    std::size_t n = 0;
    while (i < ligne.size()) {
        std::size_t j = i;
        const char32_t c = Utf8::suivant(ligne, j);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFF) || c == '_') {
            i = j;
            ++n;
            continue;
        }
        if (n == 0 || c != ':') return false;
        mot = ligne.substr(0, i);
        return true;
    }
    return false;
}

std::string message(std::string_view nom, int numero, std::string_view avant, std::string_view quoi,
                     std::string_view apres) {
    std::string m;
    m.reserve(nom.size() + avant.size() + quoi.size() + apres.size() + 16);
    m.append(nom).append(":").append(std::to_string(numero)).append(avant).append(quoi).append(apres);
    return m;
}
}  // namespace

bool Banque::est_cle(std::string_view cle) { return rang_cle(cle) >= 0; }

void Banque::charger_dossier(const std::string& dossier) {
    std::vector<std::string> noms;
    if (!Fichiers::lister(dossier, noms)) {
        erreurs.push_back("Dossier introuvable : " + dossier);
        return;
    }
    // L'extension est ce qui suit le dernier point, et doit valoir exactement « txt ».
    std::erase_if(noms, [](const std::string& n) {
        const auto point = n.rfind('.');
        return point == std::string::npos || std::string_view(n).substr(point + 1) != "txt";
    });
    std::sort(noms.begin(), noms.end());  // ordre des octets, donc des codes de caractères
    for (const std::string& n : noms) charger_fichier(Fichiers::joindre(dossier, n));
}

void Banque::charger_fichier(const std::string& chemin) {
    std::string contenu;
    if (!Fichiers::lire_texte(chemin, contenu)) {
        erreurs.push_back("Fichier illisible : " + chemin);
        return;
    }
    _lire(contenu, Fichiers::nom(chemin));  // lire_texte a déjà remplacé les octets invalides
}

void Banque::charger_texte(std::string_view txt, std::string_view nom) {
    // Un texte venu d'ailleurs peut porter des octets invalides : la banque n'en garde aucun.
    if (Utf8::est_valide(txt)) {
        _lire(txt, nom);
    } else {
        const std::string propre = Utf8::valide(txt);
        _lire(propre, nom);
    }
}

namespace {
// Place de chaque clé (par rang dans CLES) dans les entrées d'une section : évite de chercher
// la clé parmi les entrées à chaque ligne.
struct Places {
    static constexpr std::uint8_t AUCUNE = 0xFF;
    std::array<std::uint8_t, Banque::CLES.size()> de{};
    Places() { de.fill(AUCUNE); }
    std::vector<std::string>& ouvrir(Champs& c, int rang, std::string_view cle) {
        std::uint8_t& p = de[static_cast<std::size_t>(rang)];
        if (p == AUCUNE) {
            p = static_cast<std::uint8_t>(c.entrees.size());
            c.entrees.emplace_back(std::string(cle), std::vector<std::string>{});
        }
        return c.entrees[p].second;
    }
};
static_assert(Banque::CLES.size() < Places::AUCUNE, "une section a au plus une entrée par clé");
}  // namespace

void Banque::_lire(std::string_view txt, std::string_view nom) {
    // La marque d'ordre des octets des éditeurs de Windows cacherait le premier « === ».
    if (txt.starts_with("\xEF\xBB\xBF")) txt.remove_prefix(3);
    Champs entete;
    Places places_entete;
    Bloc courant;
    Places places;
    bool dans_bloc = false;
    std::uint64_t donnees = 0;           // clés déjà données dans la section (bit = rang dans CLES)
    std::vector<std::string>* derniere = nullptr;  // valeurs de la dernière clé donnée
    int numero = 0;

    std::size_t pos = 0;
    while (pos <= txt.size()) {
        const void* fin_ptr = std::memchr(txt.data() + pos, '\n', txt.size() - pos);
        const std::size_t fin = fin_ptr ? static_cast<std::size_t>(static_cast<const char*>(fin_ptr) - txt.data())
                                        : txt.size();
        const std::string_view ligne = Utf8::rogner(txt.substr(pos, fin - pos));
        pos = fin + 1;
        ++numero;

        if (ligne.empty() || ligne[0] == '#') continue;

        if (ligne.starts_with("===")) {
            // Les blocs d'un fichier se ressemblent : on prévoit autant de clés que le précédent.
            const std::size_t prevues = std::max(courant.champs.entrees.size(), entete.entrees.size() + 1);
            if (dans_bloc) _finir(std::move(courant));
            courant = Bloc{};
            courant.type = Utf8::minuscules(Utf8::rogner(ligne.substr(3)));
            char chiffres[16];
            const auto [fin_numero, ec] = std::to_chars(chiffres, chiffres + sizeof chiffres, numero);
            courant.source.reserve(nom.size() + 1 + static_cast<std::size_t>(fin_numero - chiffres));
            courant.source.append(nom).append(":").append(chiffres, fin_numero);
            courant.fichier = std::string(nom);
            courant.champs.entrees.reserve(prevues);
            if (copier_entete) {
                courant.champs.entrees = entete.entrees;
                places = places_entete;  // la copie garde l'ordre, donc les places
            } else {
                places = Places{};
            }
            dans_bloc = true;
            donnees = 0;
            derniere = nullptr;
            continue;
        }

        Champs& cible = dans_bloc ? courant.champs : entete;
        Places& places_cible = dans_bloc ? places : places_entete;
        std::string_view cle;
        std::size_t apres = 0;
        const bool souple = motif_cle(ligne, cle, apres);
        const int rang = souple ? rang_cle(cle) : -1;

        if (rang >= 0) {
            const std::string_view valeur = Utf8::rogner(ligne.substr(apres));
            const std::uint64_t bit = std::uint64_t{1} << rang;
            std::vector<std::string>& liste = places_cible.ouvrir(cible, rang, cle);
            if (donnees & bit) {
                liste.emplace_back(valeur);
            } else {
                liste.clear();  // remplace la liste copiée de l'en-tête
                liste.emplace_back(valeur);
                donnees |= bit;
            }
            derniere = &liste;
            continue;
        }

        if (souple) {
            if (motif_strict(ligne))
                erreurs.push_back(message(nom, numero, " : clé inconnue « ", cle,
                                          " » (faute de frappe ? clés possibles : voir _modele.txt)"));
        } else if (derniere) {
            std::string_view mot;
            if (motif_capitale(ligne, mot) && est_cle(Utf8::minuscules(mot)))
                erreurs.push_back(message(nom, numero, " : « ", mot, " » : les clés s'écrivent en minuscules"));
        }

        if (derniere) {
            std::string& v = derniere->back();
            v += '\n';
            v += ligne;
        } else {
            erreurs.push_back(message(nom, numero, " : ligne incomprise « ", ligne, " » (il faut « cle: valeur »)"));
        }
    }

    if (dans_bloc) _finir(std::move(courant));
    Bloc enregistrement;
    enregistrement.champs = std::move(entete);
    entetes[std::string(nom)] = std::move(enregistrement);
    fichiers.emplace_back(nom);
}

void Banque::_finir(Bloc&& b) {
    const auto* id = b.champs.trouver("id");
    if (id && !id->empty() && !id->front().empty())
        b.id = id->front();
    else
        b.id = b.source;
    const auto* famille = b.champs.trouver("famille");
    if (famille && !famille->empty())
        b.famille = Utf8::minuscules(famille->front());
    else
        b.famille = TypesEnigmes::famille_par_defaut(b.type);
    b.tags.reserve(nombre_morceaux(b, "tags"));
    pour_chaque_morceau(b, "tags", [&](std::string_view t) {
        b.tags.emplace_back(t);
        return true;
    });
    // Le premier bloc lu garde son id.
    _index_id.retenir(b.id, blocs.size(), false, blocs);
    blocs.push_back(std::move(b));
}

const Bloc* Banque::_chercher_id(std::string_view id) const {
    const std::size_t rang = _index_id.chercher(id, blocs);
    return rang == IndexIds::AUCUN ? nullptr : &blocs[rang];
}
