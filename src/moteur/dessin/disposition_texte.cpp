// Disposition du texte stylé, en quatre étapes : découper, remplir les lignes, fusionner, aligner.
#include "moteur/dessin/disposition_texte.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Sorte { Mot, Espace, Saut };

// Un bout d'un segment : un fragment de mot, des espaces ou un saut de ligne.
struct Bout {
    Sorte sorte;
    std::size_t segment;
    std::string texte;
    float largeur = 0;
};

struct Style {
    std::string face;
    int taille;
};

Style style_de(const Segment& s, const ParametresTexte& p) {
    return {s.gras ? p.face_grasse : p.face, s.taille > 0 ? s.taille : p.taille};
}

// Étape 1 : les bouts, mesurés. Un espace souligné se dessine (un trou) : il reste dans le mot.
std::vector<Bout> decouper(const TexteStyle& texte, const ParametresTexte& p) {
    std::vector<Bout> bouts;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Segment& seg = texte[i];
        const Style st = style_de(seg, p);
        std::size_t debut = 0;
        auto pousser = [&](Sorte sorte, std::size_t fin) {
            if (fin <= debut) return;
            std::string t = seg.texte.substr(debut, fin - debut);
            t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
            if (!t.empty()) bouts.push_back({sorte, i, t, static_cast<float>(Polices::largeur(st.face, st.taille, t))});
            debut = fin;
        };
        const std::string& s = seg.texte;
        std::size_t j = 0;
        while (j < s.size()) {
            if (s[j] == '\n') {
                pousser(Sorte::Mot, j);
                bouts.push_back({Sorte::Saut, i, "", 0});
                debut = ++j;
            } else if (s[j] == ' ' && !seg.souligne && !seg.insecable) {
                pousser(Sorte::Mot, j);
                while (j < s.size() && s[j] == ' ') ++j;
                pousser(Sorte::Espace, j);
            } else {
                ++j;
            }
        }
        pousser(Sorte::Mot, s.size());
    }
    return bouts;
}

// La fin du caractère qui contient l'octet n-1 (n lui-même s'il tombe entre deux caractères).
std::size_t frontiere(std::string_view t, std::size_t n) {
    while (n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) ++n;
    return n;
}

struct Debut {
    std::size_t octets;  // sur une frontière de caractère, au moins un caractère
    float largeur;
};

// Le plus long début de `t` qui tient dans `place` ; au moins un caractère, pour avancer.
// Des débuts deux fois plus longs à chaque essai jusqu'au premier qui déborde, puis une dichotomie
// entre les deux : on ne mesure jamais beaucoup plus que ce qui sera posé, et couper un mot de
// n lettres coûte n log n, non n² (un titre de 16 000 lettres figeait le jeu).
Debut debut_tenant(const Style& st, std::string_view t, float place) {
    const auto mesurer = [&](std::size_t n) {
        return static_cast<float>(Polices::largeur(st.face, st.taille, t.substr(0, n)));
    };
    Debut tient{0, 0};
    std::size_t deborde = 0;
    for (std::size_t essai = 64;; essai *= 2) {
        const std::size_t n = frontiere(t, std::min(essai, t.size()));
        const float l = mesurer(n);
        if (l > place) {
            deborde = n;
            break;
        }
        tient = {n, l};
        if (n == t.size()) return tient;
    }
    // Dichotomie sur les frontières de caractères entre ce qui tient et ce qui déborde.
    std::size_t bas = tient.octets, haut = deborde;
    while (true) {
        const std::size_t m = frontiere(t, bas + std::max<std::size_t>(1, (haut - bas) / 2));
        if (m >= haut) break;
        const float l = mesurer(m);
        if (l <= place) {
            bas = m;
            tient = {m, l};
        } else {
            haut = m;
        }
    }
    if (tient.octets == 0) {
        const std::size_t un = frontiere(t, 1);
        return {un, mesurer(un)};
    }
    return tient;
}

struct Place {
    const Bout* bout;
    std::string texte;
    float x, largeur;
};

struct LigneBrute {
    std::vector<Place> places;
    float largeur = 0;  // fin du dernier mot
};

// Étape 2 : remplissage glouton. Les espaces en attente ne sont posés que si un mot suit sur la
// même ligne ; au début d'une ligne coupée, ils disparaissent.
std::vector<LigneBrute> remplir(const std::vector<Bout>& bouts, const TexteStyle& texte, const ParametresTexte& p) {
    const bool couper = p.retour_auto && p.largeur > 0;
    const float max = p.largeur;
    std::vector<LigneBrute> lignes(1);
    float x = 0;
    bool a_des_mots = false;
    std::vector<const Bout*> attente;

    auto nouvelle_ligne = [&](bool coupee) {
        lignes.emplace_back();
        x = 0;
        a_des_mots = false;
        if (coupee) attente.clear();
    };
    auto poser_attente = [&] {
        for (const Bout* b : attente) {
            lignes.back().places.push_back({b, b->texte, x, b->largeur});
            x += b->largeur;
        }
        attente.clear();
    };

    std::size_t i = 0;
    while (i < bouts.size()) {
        const Bout& b = bouts[i];
        if (b.sorte == Sorte::Saut) {
            attente.clear();
            nouvelle_ligne(false);
            ++i;
            continue;
        }
        if (b.sorte == Sorte::Espace) {
            attente.push_back(&b);
            ++i;
            continue;
        }
        // Un mot : les fragments qui se suivent sans espace, sur un ou plusieurs segments.
        std::size_t fin = i;
        float l = 0;
        while (fin < bouts.size() && bouts[fin].sorte == Sorte::Mot) l += bouts[fin++].largeur;
        float espaces = 0;
        for (const Bout* e : attente) espaces += e->largeur;
        if (couper && a_des_mots && x + espaces + l > max) {
            nouvelle_ligne(true);
            espaces = 0;
        }
        if (couper && !a_des_mots && espaces + l > max && l <= max) {
            attente.clear();  // l'alinéa cède la place au mot
            espaces = 0;
        }
        if (!couper || l <= max - x - espaces) {
            poser_attente();
            for (std::size_t k = i; k < fin; ++k) {
                lignes.back().places.push_back({&bouts[k], bouts[k].texte, x, bouts[k].largeur});
                x += bouts[k].largeur;
            }
        } else {
            // Seul plus large qu'une ligne : coupé entre deux caractères.
            poser_attente();
            for (std::size_t k = i; k < fin; ++k) {
                const Bout& f = bouts[k];
                const Style st = style_de(texte[f.segment], p);
                std::string_view reste = f.texte;
                while (!reste.empty()) {
                    const Debut d = debut_tenant(st, reste, max - x);
                    // Pas même un caractère de plus ici : la suite va à la ligne. Une ligne qui n'a
                    // reçu qu'un caractère sans largeur (un contrôle) compte comme commencée.
                    if (!lignes.back().places.empty() && d.largeur > max - x) {
                        lignes.back().largeur = x;
                        nouvelle_ligne(true);
                        continue;
                    }
                    lignes.back().places.push_back({&f, std::string(reste.substr(0, d.octets)), x, d.largeur});
                    x += d.largeur;
                    reste.remove_prefix(d.octets);
                    if (!reste.empty()) {
                        lignes.back().largeur = x;
                        nouvelle_ligne(true);
                    }
                }
            }
        }
        a_des_mots = true;
        lignes.back().largeur = x;
        i = fin;
    }
    return lignes;
}

}  // namespace

float epaisseur_soulignement(int taille) { return std::max(1.0f, std::round(taille / 14.0f)); }
float decalage_soulignement(int taille) { return std::max(1.0f, std::round(taille * 0.12f)); }

TexteDispose disposer_texte(const TexteStyle& texte, const ParametresTexte& p) {
    TexteDispose r;
    const std::vector<Bout> bouts = decouper(texte, p);
    const std::vector<LigneBrute> brutes = remplir(bouts, texte, p);
    const MetriquesPolice base = Polices::metriques(p.face, p.taille);

    float y = 0;
    for (const LigneBrute& lb : brutes) {
        LigneTexte ligne;
        ligne.y = y;
        ligne.largeur = lb.largeur;
        // Étape 3 : les places voisines d'un même segment deviennent un seul morceau (une texture).
        int asc = 0, desc = 0, inter = 0;
        for (const Place& pl : lb.places) {
            const Segment& seg = texte[pl.bout->segment];
            const Style st = style_de(seg, p);
            const MetriquesPolice m = Polices::metriques(st.face, st.taille);
            asc = std::max(asc, m.ascendante);
            desc = std::max(desc, m.descendante);
            inter = std::max(inter, m.interligne);
            if (!ligne.morceaux.empty() && ligne.morceaux.back().segment == pl.bout->segment) {
                MorceauTexte& dernier = ligne.morceaux.back();
                dernier.texte += pl.texte;
                dernier.largeur = pl.x + pl.largeur - dernier.x;
                continue;
            }
            MorceauTexte mo;
            mo.segment = pl.bout->segment;
            mo.texte = pl.texte;
            mo.face = st.face;
            mo.taille = st.taille;
            mo.couleur = seg.couleur;
            mo.souligne = seg.souligne;
            mo.arc = seg.arc;
            mo.x = pl.x;
            mo.largeur = pl.largeur;
            ligne.morceaux.push_back(std::move(mo));
        }
        if (inter == 0) asc = base.ascendante, desc = base.descendante, inter = base.interligne;
        ligne.hauteur = static_cast<float>(std::max(inter, asc + desc));
        // Des espaces seuls ne se dessinent pas, sauf soulignés ou sous un arc.
        std::erase_if(ligne.morceaux, [](const MorceauTexte& m) {
            return !m.souligne && !m.arc && m.texte.find_first_not_of(' ') == std::string::npos;
        });
        for (MorceauTexte& m : ligne.morceaux) {
            const MetriquesPolice mm = Polices::metriques(m.face, m.taille);
            m.ligne_base = y + static_cast<float>(asc);
            m.y = m.ligne_base - static_cast<float>(mm.ascendante);
        }
        r.largeur = std::max(r.largeur, ligne.largeur);
        y += ligne.hauteur;
        r.lignes.push_back(std::move(ligne));
    }
    r.hauteur = y;

    // Étape 4 : centrage, au pixel près pour garder le texte net.
    if (p.centre) {
        const float boite = p.largeur > 0 ? p.largeur : r.largeur;
        for (LigneTexte& l : r.lignes) {
            const float dx = std::floor((boite - l.largeur) / 2);
            for (MorceauTexte& m : l.morceaux) m.x += dx;
        }
    }
    return r;
}
