// Relecture mot à mot : même mot balisé de deux façons, lettres muettes oubliées, coupes impossibles.
#include <algorithm>
#include <map>

#include "contenu/relecture_regles.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/utf8.h"

namespace relecture {
namespace {

std::string u8(std::u32string_view s) { return Utf8::encoder(s); }
std::string cite(std::string_view jeton) { return "« " + std::string(jeton) + " »"; }

// Les mots qui se disent de deux façons selon ce qui les suit ou leur sens : deux balisages sont
// alors normaux (six/ chats, si(x)/ ; tu/ a(s)/, un/ as/).
bool se_dit_selon_la_phrase(std::u32string_view m) {
    static const std::vector<std::u32string_view> MOTS = {U"six", U"dix",  U"huit", U"plus", U"tous", U"as",
                                                          U"os",  U"vis",  U"sens", U"fils", U"est"};
    return std::find(MOTS.begin(), MOTS.end(), m) != MOTS.end();
}

// La liste des lettres muettes que le grisage tout seul ne voit pas : il ne grise que les t, d, s,
// x et p de la fin, et laisse toute fin en -ent en couleur. Chaque motif met les muettes entre
// parenthèses ; « mot » vaut aussi pour le pluriel en -s, « debut » pour tous les mots qui commencent ainsi.
enum class Portee { Mot, Exact, Debut };
struct MuetteConnue {
    std::u32string_view motif;
    Portee portee;
    std::string_view pourquoi;
};

constexpr std::string_view ENT = "seul le t se tait dans ce nom ou cet adverbe, et le jeu laisse les fins en -ent en couleur";
constexpr std::string_view FINALE = "cette consonne finale ne se dit pas, et le jeu ne grise tout seul que t, d, s, x et p";
constexpr std::string_view GT = "le g ne se dit pas, et le jeu ne grise tout seul que le t";
constexpr std::string_view P = "le p ne se dit pas (com(p)/ter, com(p)/ti/ne), et le jeu ne grise rien au milieu d'un mot";
constexpr std::string_view MILIEU = "cette lettre ne se dit pas, et le jeu ne grise rien au milieu d'un mot";

const std::vector<MuetteConnue>& muettes_connues() {
    static const std::vector<MuetteConnue> LISTE = {
        // Noms, adjectifs et adverbes en -ent : le jeu ne peut pas les distinguer des verbes
        // (ils chan/t(ent)), donc il n'y touche pas ; c'est à l'auteur de griser le t.
        {U"cen(t)", Portee::Mot, ENT},       {U"den(t)", Portee::Mot, ENT},        {U"ven(t)", Portee::Mot, ENT},
        {U"souven(t)", Portee::Mot, ENT},    {U"serpen(t)", Portee::Mot, ENT},     {U"conten(t)", Portee::Mot, ENT},
        {U"momen(t)", Portee::Mot, ENT},     {U"paren(t)", Portee::Mot, ENT},      {U"argen(t)", Portee::Mot, ENT},
        {U"acciden(t)", Portee::Mot, ENT},   {U"len(t)", Portee::Mot, ENT},        {U"présen(t)", Portee::Mot, ENT},
        {U"commen(t)", Portee::Mot, ENT},    {U"jumen(t)", Portee::Mot, ENT},      {U"vêtemen(t)", Portee::Mot, ENT},
        {U"lentemen(t)", Portee::Mot, ENT},  {U"doucemen(t)", Portee::Mot, ENT},   {U"seulemen(t)", Portee::Mot, ENT},
        {U"gentimen(t)", Portee::Mot, ENT},  {U"vraimen(t)", Portee::Mot, ENT},    {U"tellemen(t)", Portee::Mot, ENT},
        // z final muet (« -ez » se lit é comme « -er » : on ne le marque pas, comme en classe).
        {U"ri(z)", Portee::Mot, FINALE},
        // c final muet, surtout après an, on, or.
        {U"blan(c)", Portee::Mot, FINALE},   {U"ban(c)", Portee::Mot, FINALE},     {U"flan(c)", Portee::Mot, FINALE},
        {U"fran(c)", Portee::Mot, FINALE},   {U"tron(c)", Portee::Mot, FINALE},    {U"jon(c)", Portee::Mot, FINALE},
        {U"por(c)", Portee::Mot, FINALE},    {U"taba(c)", Portee::Mot, FINALE},    {U"estoma(c)", Portee::Mot, FINALE},
        {U"caoutchou(c)", Portee::Mot, FINALE}, {U"escro(c)", Portee::Mot, FINALE}, {U"cro(c)", Portee::Mot, FINALE},
        // g final muet après an, on, ain, in.
        {U"san(g)", Portee::Mot, FINALE},    {U"ran(g)", Portee::Mot, FINALE},     {U"étan(g)", Portee::Mot, FINALE},
        {U"lon(g)", Portee::Mot, FINALE},    {U"poin(g)", Portee::Mot, FINALE},    {U"coin(g)", Portee::Mot, FINALE},
        {U"haren(g)", Portee::Mot, FINALE},
        // g muet devant le t (le t se tait seul, sauf dans vingt-deux, vingt-six…).
        {U"doi(g)t", Portee::Mot, GT},       {U"vin(g)t", Portee::Mot, GT},
        // l final muet (alors qu'il se dit dans bol, sel, avril…).
        {U"outi(l)", Portee::Mot, FINALE},   {U"fusi(l)", Portee::Mot, FINALE},    {U"genti(l)", Portee::Mot, FINALE},
        {U"sourci(l)", Portee::Mot, FINALE}, {U"persi(l)", Portee::Mot, FINALE},   {U"nombri(l)", Portee::Mot, FINALE},
        {U"fi(l)s", Portee::Exact, MILIEU},
        // f final muet (alors qu'il se dit dans neuf, chef, un œuf…).
        {U"cle(f)", Portee::Mot, FINALE},    {U"cer(f)", Portee::Mot, FINALE},     {U"ner(f)", Portee::Mot, FINALE},
        {U"œu(fs)", Portee::Exact, FINALE},  {U"bœu(fs)", Portee::Exact, FINALE},
        // p muet au milieu : comp-, domp-, sculpt-, bapt-, sept.
        {U"com(p)t", Portee::Debut, P},      {U"dom(p)t", Portee::Debut, P},       {U"scul(p)t", Portee::Debut, P},
        {U"ba(p)t", Portee::Debut, P},       {U"se(p)t", Portee::Exact, P},        {U"se(p)tiè", Portee::Debut, P},
        // Autres lettres muettes au milieu d'un mot.
        {U"auto(m)ne", Portee::Mot, MILIEU}, {U"fa(o)n", Portee::Mot, MILIEU},     {U"pa(o)n", Portee::Mot, MILIEU},
        {U"o(i)gnon", Portee::Mot, MILIEU},
        // r final muet : monsieur se dit « meu-sieu ».
        {U"monsieu(r)", Portee::Exact, FINALE}, {U"messieu(rs)", Portee::Exact, FINALE},
    };
    return LISTE;
}

// Le motif sans parenthèses, et la place de ses muettes.
std::pair<std::u32string, std::vector<std::size_t>> lire_motif(std::u32string_view motif) {
    std::u32string lettres;
    std::vector<std::size_t> places;
    bool dedans = false;
    for (char32_t c : motif) {
        if (c == '(' || c == ')') {
            dedans = c == '(';
            continue;
        }
        if (dedans) places.push_back(lettres.size());
        lettres += c;
    }
    return {lettres, places};
}

bool correspond(const MuetteConnue& m, std::u32string_view mot, std::u32string_view lettres) {
    switch (m.portee) {
        case Portee::Exact: return mot == lettres;
        case Portee::Debut: return mot.starts_with(lettres);
        case Portee::Mot: return mot == lettres || (mot.size() == lettres.size() + 1 && mot.starts_with(lettres) &&
                                                    (mot.back() == 's' || mot.back() == 'x'));
    }
    return false;
}

void constat(std::vector<Constat>& out, std::string_view sorte, const Occurrence& o, std::string message) {
    out.push_back(Constat{std::string(sorte), o.fichier, o.ligne, std::move(message)});
}

// Le mot de l'auteur avec ces lettres grises en plus : ce qu'il faudrait écrire.
std::string avec_muettes(MotVu m, const std::vector<std::size_t>& places, bool muet = true) {
    for (std::size_t p : places)
        if (p < m.muettes.size()) m.muettes[p] = muet;
    return m.forme();
}

bool commence_par_consonne(std::u32string_view m) {
    if (m.empty()) return false;
    const char32_t c = m.front();
    return c >= 'a' && c <= 'z' && !est_voyelle(c) && c != 'h';
}

bool est_nombre(std::u32string_view m) {
    static const std::vector<std::u32string_view> NOMBRES = {U"un",  U"une",  U"deux", U"trois", U"quatre", U"cinq",
                                                             U"six", U"sept", U"huit", U"neuf",  U"dix"};
    return (!m.empty() && m.front() >= '0' && m.front() <= '9') ||
           std::find(NOMBRES.begin(), NOMBRES.end(), m) != NOMBRES.end();
}

// Les mots qui s'écrivent « ill » mais où ll se dit l : là, on coupe entre les deux l (vil/le).
bool ll_se_dit_l(std::u32string_view m) {
    static const std::vector<std::u32string_view> DEBUTS = {U"mill", U"vill", U"tranquill", U"lill", U"ill",
                                                            U"oscill", U"distill"};
    return std::any_of(DEBUTS.begin(), DEBUTS.end(), [&](std::u32string_view d) { return m.starts_with(d); });
}

bool est_consonne(char32_t c) { return c >= 'a' && c <= 'z' && !est_voyelle(c); }

// Les mots dont la dernière lettre se dit alors que le jeu la grise toute seule (un t, d, s, x ou
// p de la fin hors de ses exceptions) : l'auteur l'en empêche par « () », short() ya/ourt().
const std::vector<std::u32string_view>& finales_dites() {
    static const std::vector<std::u32string_view> MOTS = {
        U"short",  U"yaourt", U"basket",  U"foot",     U"toast",   U"compost", U"kit",    U"rap",
        U"top",    U"clip",   U"jeep",    U"ketchup",  U"stand",   U"raid",    U"box",    U"fax",
        U"silex",  U"sphinx", U"thorax",  U"anis",     U"cassis",  U"tournevis", U"lapis", U"jadis",
        U"gratis", U"papyrus", U"lotus",  U"rébus",    U"humus",   U"cosmos",  U"bonus",  U"terminus",
        U"campus", U"vasistas"};
    return MOTS;
}

// Le grisage du jeu laisse la fin de ce mot en couleur : une de ses exceptions, ou un mot en -bus.
bool laisse_par_le_jeu(std::u32string_view m) {
    const std::string m8 = Utf8::encoder(m);
    return std::find(Syl::EXCEPTIONS.begin(), Syl::EXCEPTIONS.end(), m8) != Syl::EXCEPTIONS.end() ||
           (m.ends_with(U"bus") && m != U"abus");
}

// La dernière lettre se dit : un mot de la liste ci-dessus, ou un mot que le jeu laisse (sauf ceux
// qui se disent selon la phrase, six ou plus). Rend la partie dont la fin se dit : le mot, ou le mot
// sans son s de pluriel (des shorts : le t se dit, le s se tait).
std::u32string_view finale_qui_se_dit(std::u32string_view mot, bool& pluriel) {
    pluriel = false;
    const auto dite = [](std::u32string_view m) {
        if (se_dit_selon_la_phrase(m)) return false;
        return std::find(finales_dites().begin(), finales_dites().end(), m) != finales_dites().end() ||
               laisse_par_le_jeu(m);
    };
    if (dite(mot)) return mot;
    if (mot.size() > 2 && mot.back() == 's' &&
        std::find(finales_dites().begin(), finales_dites().end(), mot.substr(0, mot.size() - 1)) !=
            finales_dites().end()) {
        pluriel = true;
        return mot.substr(0, mot.size() - 1);
    }
    return {};
}

// Les mots où « gn » se dit g puis n (di/ag/nos/tic) : là, on coupe entre les deux.
bool gn_se_dit_g_n(std::u32string_view m) {
    static const std::vector<std::u32string_view> DEBUTS = {U"diagnos", U"stagn", U"agnost", U"cognit", U"gnou"};
    return std::any_of(DEBUTS.begin(), DEBUTS.end(), [&](std::u32string_view d) { return m.find(d) != std::u32string_view::npos; });
}

}  // namespace

void balisage_double(const std::vector<Occurrence>& tout, std::vector<Constat>& out) {
    struct Variante {
        std::string forme;
        std::vector<const Occurrence*> lieux;
    };
    std::map<std::u32string, std::vector<Variante>> par_mot;
    std::vector<std::u32string> ordre;
    for (const Occurrence& o : tout) {
        if (se_dit_selon_la_phrase(o.mot.lettres) || o.liaison) continue;
        auto [it, nouveau] = par_mot.try_emplace(o.mot.lettres);
        if (nouveau) ordre.push_back(o.mot.lettres);
        const std::string f = o.mot.forme();
        auto v = std::find_if(it->second.begin(), it->second.end(), [&](const Variante& x) { return x.forme == f; });
        if (v == it->second.end()) {
            it->second.push_back(Variante{f, {}});
            v = std::prev(it->second.end());
        }
        v->lieux.push_back(&o);
    }
    for (const std::u32string& mot : ordre) {
        const auto& variantes = par_mot[mot];
        if (variantes.size() < 2) continue;
        std::string m = cite(u8(mot)) + " est balisé de " + std::to_string(variantes.size()) + " façons :";
        for (std::size_t i = 0; i < variantes.size(); ++i) {
            m += (i ? " ; " : " ") + variantes[i].forme + " (";
            for (std::size_t j = 0; j < variantes[i].lieux.size(); ++j)
                m += (j ? ", " : "") + variantes[i].lieux[j]->fichier + ":" + std::to_string(variantes[i].lieux[j]->ligne);
            m += ")";
        }
        constat(out, "balisage double", *variantes.front().lieux.front(), m);
    }
}

void lettres_muettes(const Occurrence& o, std::vector<Constat>& out) {
    const MotVu& v = o.mot;
    const std::u32string& mot = v.lettres;
    const auto grise = [&](std::size_t i) { return i < v.muettes.size() && v.muettes[i]; };
    const std::string_view sorte = "lettre muette";

    bool connu = false;
    for (const MuetteConnue& m : muettes_connues()) {
        const auto [lettres, places] = lire_motif(m.motif);
        if (!correspond(m, mot, lettres)) continue;
        connu = true;
        if (std::all_of(places.begin(), places.end(), grise)) continue;
        // « des fil(s) » : le pluriel de fil, dont le l se dit ; les fi(l)s sont les garçons.
        if (m.motif == U"fi(l)s" && grise(mot.size() - 1)) continue;
        constat(out, sorte, o, cite(o.jeton) + " : " + std::string(m.pourquoi) + " ; écris " + avec_muettes(v, places));
    }
    if (!connu && mot.size() > 3 && mot.ends_with(U"ent") && !grise(mot.size() - 1))
        constat(out, sorte, o,
                cite(o.jeton) + " : fin en -ent toute en couleur ; un verbe grise « ent » (ils/ chan/t(ent)), un nom "
                                "ou un adverbe grise le t (ven(t)/, len/te/men(t))");

    bool pluriel = false;
    const std::u32string_view dite = finale_qui_se_dit(mot, pluriel);
    if (!dite.empty() && grise(dite.size() - 1)) {
        MotVu mieux = v;
        for (std::size_t i = 0; i < mot.size(); ++i) mieux.muettes[i] = pluriel && i == mot.size() - 1;
        std::string forme = mieux.forme();
        const bool exception = laisse_par_le_jeu(dite);
        // Sans marque, le grisage du jeu reprendrait la lettre ; un mot d'une syllabe finit par « / ».
        if (!pluriel && !exception) forme += "()";
        else if (forme.find_first_of("/(") == std::string::npos) forme += "/";
        constat(out, sorte, o,
                cite(o.jeton) + " : le " + u8(dite.substr(dite.size() - 1)) + " de « " + u8(dite) +
                    " » se dit" + (exception || pluriel ? "" : ", mais le jeu grise tout seul les t, d, s, x et p de la fin") +
                    " ; écris " + forme);
    }

    if (mot.front() == 'h' && !grise(0))
        constat(out, sorte, o, cite(o.jeton) + " : le h ne se dit jamais ; écris " + avec_muettes(v, {0}));
    for (std::size_t i = 0; i + 1 < mot.size(); ++i)
        if (mot[i] == 't' && mot[i + 1] == 'h' && !grise(i + 1))
            constat(out, sorte, o, cite(o.jeton) + " : le h de « th » ne se dit pas ; écris " + avec_muettes(v, {i + 1}));

    // six, dix, huit : la dernière lettre se tait devant une consonne et se dit ailleurs ; plus se
    // tait devant une consonne, sauf dans un calcul (deux plus deux) et devant que ou de, où
    // chacun le dit à sa façon (plus qu'un, plus de pain).
    const bool nombre = mot == U"six" || mot == U"dix" || mot == U"huit";
    const std::size_t derniere = mot.size() - 1;
    const bool devant_consonne = !o.pause_apres && commence_par_consonne(o.suivant);
    const std::u32string& s = o.suivant;
    const bool plus_muet = mot == U"plus" && !est_nombre(s) && !s.starts_with(U"qu") && s != U"de" &&
                           !s.starts_with(U"d'") && !s.starts_with(U"d’");
    if ((nombre || plus_muet) && devant_consonne && !grise(derniere))
        constat(out, sorte, o,
                cite(o.jeton) + " devant « " + u8(o.suivant) + " » : la dernière lettre ne se dit pas ; écris " +
                    avec_muettes(v, {derniere}));
    if (nombre && !devant_consonne && grise(derniere) && (o.pause_apres || (!o.suivant.empty() && est_voyelle(o.suivant.front()))))
        constat(out, sorte, o,
                cite(o.jeton) + " : " + (o.pause_apres ? "en fin de groupe" : "devant une voyelle") +
                    ", la dernière lettre se dit ; écris " + avec_muettes(v, {derniere}, false));
}

void coupes(const Occurrence& o, std::vector<Constat>& out) {
    const MotVu& v = o.mot;
    if (v.syllabes() < 2) return;
    const std::u32string& mot = v.lettres;
    // La coupe k avancée ou reculée d'une lettre ; les autres restent, et celle qu'elle rejoint se fond
    // avec elle (vo/i/tu/re donne voi/tu/re).
    const auto deplacer = [&](std::size_t k, long pas) {
        MotVu m = v;
        m.debuts[k] = static_cast<std::size_t>(static_cast<long>(m.debuts[k]) + pas);
        m.debuts.erase(std::unique(m.debuts.begin(), m.debuts.end()), m.debuts.end());
        return m.forme();
    };
    const auto dire = [&](const std::string& raison, const std::string& mieux) {
        out.push_back(Constat{"coupe", o.fichier, o.ligne, cite(o.jeton) + " : " + raison + " ; plutôt " + mieux});
    };

    for (std::size_t k = 0; k < v.syllabes(); ++k) {
        const std::u32string s = v.syllabe(k);
        if (std::none_of(s.begin(), s.end(), est_voyelle)) {
            dire("la syllabe « " + u8(s) + " » n'a pas de voyelle", "une syllabe par voyelle qu'on lit");
            return;
        }
    }
    for (std::size_t k = 1; k < v.syllabes(); ++k) {
        const std::u32string a = v.syllabe(k - 1);
        const std::u32string b = v.syllabe(k);
        const char32_t fin = a.back();
        const std::u32string paire{fin, b.front()};
        if (b.size() >= 2 && b[0] == b[1] && est_consonne(b[0])) {
            const bool ill = b[0] == 'l' && fin == 'i';
            if (!ill) {
                dire("on coupe entre les deux « " + u8(b.substr(0, 1)) + " »", deplacer(k, 1));
                continue;
            }
            if (ll_se_dit_l(mot)) {
                dire("ici « ll » se dit l : on coupe entre les deux l", deplacer(k, 1));
                continue;
            }
        }
        if (a.size() >= 2 && a[a.size() - 1] == a[a.size() - 2] && est_consonne(fin) && est_voyelle(b.front())) {
            dire("on coupe entre les deux « " + u8(a.substr(a.size() - 1)) + " »", deplacer(k, -1));
            continue;
        }
        if (fin == 'l' && a.size() >= 2 && a[a.size() - 2] == 'i' && b.front() == 'l' && !ll_se_dit_l(mot)) {
            dire("le son « ill » garde ses deux l ensemble, avec la voyelle qui suit (pa/pi/llon, fi/lle)",
                 deplacer(k, -1));
            continue;
        }
        static const std::vector<std::u32string_view> GRAPHEMES = {U"ch", U"ph", U"gn", U"qu", U"ou",
                                                                   U"oi", U"ai", U"au", U"eu", U"ei"};
        if (fin == 'e' && b.starts_with(U"au")) {
            MotVu m = v;
            m.debuts.erase(m.debuts.begin() + static_cast<long>(k));
            dire("« eau » se lit d'un seul son : ses lettres restent dans la même syllabe", m.forme());
            continue;
        }
        if (std::find(GRAPHEMES.begin(), GRAPHEMES.end(), paire) != GRAPHEMES.end() &&
            !(paire == U"gn" && gn_se_dit_g_n(mot))) {
            const bool voyelles = est_voyelle(paire[0]);
            dire("« " + u8(paire) + " » se lit d'un seul son : ses lettres restent dans la même syllabe",
                 deplacer(k, voyelles ? 1 : -1));
            continue;
        }
        if (est_voyelle(fin) && (b.front() == 'n' || b.front() == 'm') && b.size() >= 2 && est_consonne(b[1]) &&
            b[1] != 'n' && b[1] != 'm') {
            dire("« " + u8(std::u32string{fin, b.front()}) + " » se lit d'un seul son devant une consonne",
                 deplacer(k, 1));
            continue;
        }
        static const std::u32string_view AVANT_L_R = U"bcdfgptv";
        if (a.size() >= 2 && AVANT_L_R.find(fin) != std::u32string_view::npos && est_voyelle(a[a.size() - 2]) &&
            (b.front() == 'l' || b.front() == 'r') && !((fin == 't' || fin == 'd') && b.front() == 'l')) {
            dire("« " + u8(paire) + " » se lit ensemble, au début de la syllabe", deplacer(k, -1));
            continue;
        }
        // cli/en(t) : l'auteur a grisé le t seul, « en » se dit (ce n'est pas la fin d'un verbe).
        const bool en_dit = b == U"ent" && v.muettes.back() && !v.muettes[v.debuts[k]];
        if (k + 1 == v.syllabes() && est_voyelle(fin) && (b == U"e" || b == U"es" || b == U"ent") && !en_dit) {
            MotVu m = v;
            m.debuts.pop_back();
            dire("le e muet après une voyelle ne fait pas de syllabe", m.forme());
        }
    }
}

}  // namespace relecture
