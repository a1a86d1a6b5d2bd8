// La diction : groupes muets décidés par le balisage, syllabes dites avec les phonèmes du mot entier.
#include "voix/diction.h"

#include <algorithm>
#include <limits>

#include "lecture/syllabes.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"
#include "voix/prononciations.h"

namespace {
using Jetons = std::vector<std::string>;

std::string nettoyer(std::string_view s) {
    // Des crochets dans le texte ouvriraient des phonèmes chez le moteur.
    std::string out;
    for (char c : s)
        if (c != '[' && c != ']') out += c;
    return out;
}

// Les groupes entre parenthèses d'un corps balisé : [début, fin) en octets, parenthèses comprises.
std::vector<std::pair<std::size_t, std::size_t>> groupes(std::string_view balise) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < balise.size(); ++i) {
        if (balise[i] != '(') continue;
        const std::size_t f = balise.find(')', i);
        if (f == std::string_view::npos) break;
        out.emplace_back(i, f + 1);
        i = f;
    }
    return out;
}

bool seulement_consonnes(std::string_view lettres) { return !lettres.empty() && !MotsVoix::a_une_voyelle(lettres); }

// Les lettres d'une syllabe que le moteur lit : ni tiret ni marque.
std::string lettres_syllabe(std::string_view piece) {
    std::string out;
    for (char c : MotsVoix::lettres_dites(piece))
        if (c != '-') out += c;
    return out;
}

std::string joindre(const Jetons& j, std::size_t a, std::size_t b) {
    std::string out;
    for (std::size_t i = a; i < b; ++i) out += j[i];
    return out;
}

// Aligne les phonèmes du mot entier sur ceux des syllabes lues seules (distance d'édition, une
// substitution coûte moins entre deux voyelles ou deux consonnes) ; rend la syllabe de chaque
// phonème du mot. Parmi les chemins les moins chers, on préfère sauter un phonème des syllabes :
// une consonne double (pom/me) reste à la première.
std::vector<int> aligner(const Jetons& mot, const Jetons& syl, const std::vector<int>& syllabe_de) {
    const std::size_t n = mot.size(), m = syl.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    const auto cout_sub = [&](std::size_t i, std::size_t j) {
        if (mot[i] == syl[j]) return 0;
        return Diction::est_voyelle(mot[i]) == Diction::est_voyelle(syl[j]) ? 1 : 2;
    };
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            d[i][j] = std::min({d[i - 1][j - 1] + cout_sub(i - 1, j - 1), d[i - 1][j] + 1, d[i][j - 1] + 1});
    std::vector<int> out(n, -1);
    std::size_t i = n, j = m;
    while (i > 0 || j > 0) {
        if (j > 0 && d[i][j] == d[i][j - 1] + 1) {
            --j;
        } else if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + cout_sub(i - 1, j - 1)) {
            out[i - 1] = syllabe_de[j - 1];
            --i;
            --j;
        } else {
            --i;  // un phonème du mot que les syllabes n'ont pas : il ira au suivant
        }
    }
    // Un phonème ajouté (la liaison « z » de les~oi/seaux) va à la syllabe qui le suit.
    int suivante = syllabe_de.empty() ? 0 : syllabe_de.back();
    for (std::size_t k = n; k-- > 0;) {
        if (out[k] < 0) out[k] = suivante;
        suivante = out[k];
    }
    return out;
}

// Vrai quand `court` s'obtient de `long` en ôtant seulement des consonnes.
bool consonnes_en_plus(const Jetons& long_, const Jetons& court) {
    std::size_t j = 0;
    for (const std::string& t : long_) {
        if (j < court.size() && t == court[j]) ++j;
        else if (Diction::est_voyelle(t) || t == "?") return false;
    }
    return j == court.size();
}

bool a_un_accent(const Jetons& j) {
    return std::any_of(j.begin(), j.end(), [](const std::string& t) { return t.find('\'') != std::string::npos; });
}

std::string en_phonemes(Jetons j) {
    // Seul, un morceau se dit accentué : on marque sa voyelle s'il ne l'est pas.
    if (!a_un_accent(j))
        for (std::string& t : j)
            if (Diction::est_voyelle(t)) {
                t = "'" + t;
                break;
            }
    return "[[" + joindre(j, 0, j.size()) + "]]";
}
}  // namespace

Diction::Diction(const Prononciations& liste, Phonemiseur phonemes) : _liste(liste), _phonemiseur(std::move(phonemes)) {}

const std::string& Diction::_phonemes(const std::string& texte) {
    auto it = _deja.find(texte);
    if (it == _deja.end()) it = _deja.emplace(texte, _phonemiseur ? _phonemiseur(texte) : std::string()).first;
    return it->second;
}

std::vector<std::string> Diction::jetons(std::string_view phonemes, bool garder_accents) {
    Jetons out;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= phonemes.size(); ++i) {
        if (i < phonemes.size() && phonemes[i] != '_' && phonemes[i] != ' ') continue;
        std::string t(phonemes.substr(debut, i - debut));
        debut = i + 1;
        // Une autre langue : la comparaison échoue toujours, le mot se dit par ses phonèmes.
        if (t.starts_with("(")) {
            out.push_back("?");
            continue;
        }
        std::string propre;
        for (char c : t)
            if (c != '-' && c != ',' && (garder_accents || c != '\'')) propre += c;
        // Les restes des pauses (« _| », « _! », « _: ») ne sont pas des phonèmes.
        if (propre.empty() || propre.find_first_not_of("|!:;'") == std::string::npos) continue;
        out.push_back(propre);
    }
    return out;
}

bool Diction::est_voyelle(std::string_view jeton) {
    std::size_t i = 0;
    while (i < jeton.size() && (jeton[i] == '\'' || jeton[i] == ',')) ++i;
    return i < jeton.size() && std::string_view("aAeEiIoOuUyYWV@0&3").find(jeton[i]) != std::string_view::npos;
}

std::string Diction::mot_dit(const MotVoix& m) {
    if (m.trou) return PAUSE_TROU;
    std::string balise = m.balise;
    // Chaque groupe muet, du dernier au premier : on l'ôte quand le moteur le tait de toute façon
    // (rien ne change), ou quand il ferait entendre ses consonnes (tou(s)/, si(x)/, gran(d)/mè/re) :
    // c'est le balisage qui décide. Sinon le moteur lit mieux le mot entier (cle(f), ven(t), lu/n(e)).
    const auto g = groupes(balise);
    for (std::size_t k = g.size(); k-- > 0;) {
        const auto [a, b] = g[k];
        if (b - a <= 2) continue;  // « () » ne tait rien
        const std::string avec = nettoyer(Syl::plain(balise));
        std::string sans_groupe = balise;
        sans_groupe.erase(a, b - a);
        const std::string sans = nettoyer(Syl::plain(sans_groupe));
        const Jetons pa = jetons(_phonemes(avec));
        const Jetons ps = jetons(_phonemes(sans));
        bool oter = pa == ps;
        // Le moteur le ferait entendre : sans lui, il dit les mêmes phonèmes moins des consonnes.
        if (!oter && seulement_consonnes(balise.substr(a + 1, b - a - 2)) && pa.size() > ps.size())
            oter = consonnes_en_plus(pa, ps);
        if (oter) balise = sans_groupe;
    }
    const std::string lettres = nettoyer(Syl::plain(balise));
    std::string r = _liste.remplacement(lettres);
    return r.empty() ? lettres : r;
}

std::pair<int, int> Diction::_groupe(const std::vector<MotVoix>& mots, int index) {
    int a = index, b = index;
    while (a > 0 && mots[static_cast<std::size_t>(a - 1)].lie_au_suivant) --a;
    while (b + 1 < static_cast<int>(mots.size()) && mots[static_cast<std::size_t>(b)].lie_au_suivant) ++b;
    return {a, b};
}

std::vector<MorceauDit> Diction::texte(const std::vector<MotVoix>& mots, int premier, int dernier) {
    if (dernier < 0) dernier = static_cast<int>(mots.size()) - 1;
    std::vector<MorceauDit> out;
    MorceauDit phrase;
    std::u32string moteur;
    const auto ajouter = [&](std::string_view s) { moteur += Utf8::decoder(s); };
    const auto ponctuation = [](std::string_view p) {
        // Les guillemets et les parenthèses ne se disent pas ; les autres donnent l'intonation.
        std::string out;
        for (char32_t c : Utf8::decoder(p))
            if (std::u32string_view(U".,;:!?\u2026").find(c) != std::u32string_view::npos) out += Utf8::encoder(c);
        return out;
    };
    const auto finir = [&] {
        if (moteur.empty()) return;
        phrase.moteur = Utf8::encoder(moteur);
        phrase.silence_apres = SILENCE_PHRASE;
        out.push_back(std::move(phrase));
        phrase = MorceauDit{};
        moteur.clear();
    };
    for (int i = premier; i <= dernier && i < static_cast<int>(mots.size()); ++i) {
        const MotVoix& m = mots[static_cast<std::size_t>(i)];
        if (!moteur.empty()) moteur += ' ';
        const std::string devant = ponctuation(m.avant);
        if (!devant.empty()) ajouter(devant + " ");
        const int debut = static_cast<int>(moteur.size());
        ajouter(mot_dit(m));
        phrase.places.push_back({debut, static_cast<int>(moteur.size()), i});
        ajouter(ponctuation(m.apres));
        if (m.fin_de_phrase) finir();
    }
    finir();
    return out;
}

std::vector<MorceauDit> Diction::syllabes(const std::vector<MotVoix>& mots, int premier, int dernier) {
    struct Morceau {
        int mot, debut, fin;
        std::string lettres;
    };
    std::vector<Morceau> morceaux;
    for (int i = premier; i <= dernier; ++i) {
        const MotVoix& m = mots[static_cast<std::size_t>(i)];
        const std::vector<std::string> syl = Syl::est_marque(m.balise) ? m.syllabes() : std::vector<std::string>{m.balise};
        const std::size_t premier_du_mot = morceaux.size();
        for (int s = 0; s < static_cast<int>(syl.size()); ++s) {
            const std::string l = lettres_syllabe(syl[static_cast<std::size_t>(s)]);
            // Des consonnes seules (mè/r(e), lu/n(e)) se disent avec la syllabe d'avant, jamais
            // comme des noms de lettres.
            if (!MotsVoix::a_une_voyelle(l) && morceaux.size() > premier_du_mot) {
                morceaux.back().fin = s;
                morceaux.back().lettres += l;
            } else {
                morceaux.push_back({i, s, s, l});
            }
        }
        // Un mot qui commence par des consonnes seules : elles vont à la syllabe qui suit.
        if (morceaux.size() >= premier_du_mot + 2 && !MotsVoix::a_une_voyelle(morceaux[premier_du_mot].lettres)) {
            morceaux[premier_du_mot + 1].lettres = morceaux[premier_du_mot].lettres + morceaux[premier_du_mot + 1].lettres;
            morceaux[premier_du_mot + 1].debut = morceaux[premier_du_mot].debut;
            morceaux.erase(morceaux.begin() + static_cast<long>(premier_du_mot));
        }
    }
    if (morceaux.size() <= 1) return {};

    // Les phonèmes du mot entier, tel qu'il se dit (un remplacement en phonèmes : ses lettres).
    std::string entier;
    for (int i = premier; i <= dernier; ++i) {
        const MotVoix& m = mots[static_cast<std::size_t>(i)];
        std::string dit = mot_dit(m);
        if (Prononciations::est_phonemes(dit)) dit = nettoyer(m.simple);
        entier += (entier.empty() ? "" : " ") + dit;
    }
    const Jetons mot = jetons(_phonemes(entier), true);
    Jetons mot_sans_accents;
    for (const std::string& t : mot) mot_sans_accents.push_back(jetons(t).empty() ? t : jetons(t).front());
    Jetons seules;
    std::vector<int> syllabe_de;
    std::vector<Jetons> lus;
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
        lus.push_back(jetons(_phonemes(morceaux[k].lettres)));
        for (const std::string& t : lus.back()) {
            seules.push_back(t);
            syllabe_de.push_back(static_cast<int>(k));
        }
    }
    const bool etranger = std::find(mot.begin(), mot.end(), "?") != mot.end();
    const std::vector<int> de = etranger ? std::vector<int>{} : aligner(mot_sans_accents, seules, syllabe_de);

    std::vector<MorceauDit> out;
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
        Jetons aligne, aligne_propre;
        for (std::size_t p = 0; p < de.size(); ++p)
            if (de[p] == static_cast<int>(k)) {
                aligne.push_back(mot[p]);
                aligne_propre.push_back(mot_sans_accents[p]);
            }
        MorceauDit d;
        d.sorte = MorceauDit::Sorte::Syllabe;
        d.mot = morceaux[k].mot;
        d.syl_debut = morceaux[k].debut;
        d.syl_fin = morceaux[k].fin;
        d.silence_apres = k + 1 < morceaux.size() ? SILENCE_SYLLABE : SILENCE_AVANT_MOT;
        const bool voyelle = std::any_of(aligne.begin(), aligne.end(), [](const std::string& t) { return est_voyelle(t); });
        const bool lu_voyelle = std::any_of(lus[k].begin(), lus[k].end(), [](const std::string& t) { return est_voyelle(t); });
        if (etranger || (voyelle && aligne_propre == lus[k])) {
            d.moteur = nettoyer(morceaux[k].lettres);  // lues seules, les lettres disent juste
        } else if (voyelle) {
            d.moteur = en_phonemes(aligne);  // mai/son : « son » se dit [zO~] dans le mot
        } else if (lu_voyelle) {
            d.moteur = nettoyer(morceaux[k].lettres);  // le e que le mot entier avale (pom/me)
        } else {
            // ta/ble : le mot entier dit [tabl] ; la syllabe seule se dit avec son e, [bl@].
            Jetons j = aligne.empty() ? lus[k] : aligne;
            j.push_back("@");
            d.moteur = en_phonemes(j);
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::string Diction::enregistrement(const MotVoix& m) {
    const std::string nom = Utf8::minuscules(m.simple);
    // Le nom vient du contenu : jamais de chemin.
    if (nom.empty() || nom.find_first_of("/\\") != std::string::npos || nom.front() == '.') return {};
    const std::string fichier = "voix/" + nom + ".ogg";
    // Un fichier ordinaire seulement : une FIFO à ce nom ne se lirait jamais.
    const std::string perso = Fichiers::joindre(Fichiers::dossier_donnees(), fichier);
    if (Fichiers::est_ordinaire(perso)) return perso;
    const std::string livre = Fichiers::ressource(fichier);
    return Fichiers::est_ordinaire(livre) ? livre : std::string();
}

std::vector<MorceauDit> Diction::mot_appuye(const std::vector<MotVoix>& mots, int index) {
    if (index < 0 || index >= static_cast<int>(mots.size()) || mots[static_cast<std::size_t>(index)].trou) return {};
    const auto [a, b] = _groupe(mots, index);
    std::vector<MorceauDit> out = syllabes(mots, a, b);
    if (a == b) {
        if (std::string chemin = enregistrement(mots[static_cast<std::size_t>(a)]); !chemin.empty()) {
            MorceauDit e;
            e.sorte = MorceauDit::Sorte::Enregistrement;
            e.mot = a;
            e.chemin = std::move(chemin);
            out.push_back(std::move(e));
            return out;
        }
    }
    // Le mot entier, sans sa ponctuation : un « ? » collé changerait l'intonation du mot.
    std::vector<MotVoix> seuls(mots.begin(), mots.end());
    for (int i = a; i <= b; ++i) {
        seuls[static_cast<std::size_t>(i)].avant.clear();
        seuls[static_cast<std::size_t>(i)].apres.clear();
        seuls[static_cast<std::size_t>(i)].fin_de_phrase = false;
    }
    for (MorceauDit& t : texte(seuls, a, b)) out.push_back(std::move(t));
    return out;
}
