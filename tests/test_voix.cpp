// La voix sur le vrai moteur : les mots d'un texte balisé, ce qui est dit de chaque syllabe, et
// tout le contenu livré dit, avec des repères qui tombent sur les bons mots.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <mutex>

#include "aide_donnees.h"
#include "contenu/banque.h"
#include "moteur/audio/flux_audio.h"
#include "lecture/syllabes.h"
#include "moteur/systeme/fichiers.h"
#include "moteur/systeme/utf8.h"
#include "voix/diction.h"
#include "voix/moteur_espeak.h"
#include "voix/mots_voix.h"
#include "voix/prononciations.h"
#include "voix/travail_voix.h"

namespace {
std::shared_ptr<const Prononciations> liste_livree() {
    static const auto liste = [] {
        auto l = std::make_shared<Prononciations>();
        l->charger();
        return l;
    }();
    return liste;
}

// La diction sur le vrai moteur, le verrou pris le temps du test.
struct DictionReelle : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(moteur.disponible()) << moteur.ouvrir(); }
    MoteurEspeak& moteur = MoteurEspeak::instance();
    std::unique_lock<std::mutex> verrou{moteur.verrou()};
    Diction diction{*liste_livree(), [this](std::string_view t) { return moteur.phonemes(t); }};

    // Ce qui est donné au moteur pour chaque syllabe, puis pour le mot entier : « a | b || ab ».
    std::string dit(std::string_view texte, int mot = 0) {
        std::string out;
        for (const MorceauDit& m : diction.mot_appuye(MotsVoix::decouper(texte), mot)) {
            if (!out.empty()) out += m.sorte == MorceauDit::Sorte::Syllabe ? " | " : " || ";
            out += m.moteur;
            if (m.sorte == MorceauDit::Sorte::Syllabe)
                out += "{" + std::to_string(m.syl_debut) + (m.syl_fin != m.syl_debut ? "-" + std::to_string(m.syl_fin) : "") + "}";
        }
        return out;
    }
};

// Les syllabes d'un texte comptées par groupes de voyelles écrites (aï, eau… : un groupe) ; un
// mot sans voyelle (l, m, Brr) se dit au moins d'une syllabe.
int syllabes_ecrites(std::string_view texte) {
    int n = 0;
    for (const MotVoix& m : MotsVoix::decouper(texte)) {
        int groupes = 0;
        bool dans = false;
        for (char32_t c : Utf8::decoder(m.simple)) {
            const bool v = MotsVoix::a_une_voyelle(Utf8::encoder(c));
            if (v && !dans) ++groupes;
            dans = v;
        }
        n += std::max(groupes, 1);
    }
    return n;
}

float crete(const Enonce& e) {
    float c = 0;
    for (float x : e.mono) c = std::max(c, std::fabs(x));
    return c;
}
}  // namespace

TEST(VoixMots, MotsEtPlacesDansLaFormeSimple) {
    struct Cas { const char* texte; const char* mots; };
    // Chaque mot : sa forme simple, et « . » quand il finit une phrase ; « ~ » lié au suivant.
    const Cas cas[] = {
        {"« Bon/jour ! » dit/ Vu/raz/.", "Bonjour. dit Vuraz."},
        {"l'ours/ a 3 chats/, pas/ 10 !", "l'ours a 3 chats pas 10."},
        {"(pe/tit) chat", "petit chat"},
        {"les~oi/seaux vo/lent", "les~oiseaux volent"},
        {"la/ ra/_/ion… et/ « ou » ?", "la ra_ion. et ou."},
        {"Ai/don(s)/-la –\u00a0vi/te", "Aidons-la vite"},
        {"Chhh… ! ! »", "Chhh."},
    };
    for (const Cas& c : cas) {
        const std::string simple = Syl::plain(c.texte);
        const std::u32string s32 = Utf8::decoder(simple);
        std::string vus;
        for (const MotVoix& m : MotsVoix::decouper(c.texte)) {
            if (!vus.empty() && vus.back() != '~') vus += ' ';
            vus += m.simple + (m.fin_de_phrase ? "." : "") + (m.lie_au_suivant ? "~" : "");
            // La place dans la forme simple du texte donne le mot (la liaison y vaut une espace).
            std::u32string morceau = s32.substr(static_cast<std::size_t>(m.debut), static_cast<std::size_t>(m.fin - m.debut));
            EXPECT_EQ(Utf8::encoder(morceau), m.simple) << c.texte;
        }
        EXPECT_EQ(vus, c.mots) << c.texte;
    }
}

TEST_F(DictionReelle, SyllabeParSyllabePuisLeMotEntier) {
    struct Cas { const char* mot; const char* dit; };
    const Cas cas[] = {
        // des consonnes seules se disent avec la syllabe d'avant : un seul morceau, dit une fois
        {"mè/r(e)", "mèr"},
        {"lu/n(e)", "lune"},
        // le mot entier avale le e de « ble » : la syllabe seule le garde
        {"ta/ble", "ta{0} | [[bl'@]]{1} || table"},
        {"(h)i/bou", "i{0} | bou{1} || ibou"},
        // « seau » seul se lirait [so] : dans le mot c'est [zo], dit par les phonèmes du mot entier
        {"oi/seau", "oi{0} | [[z'o]]{1} || oiseau"},
        {"mai/son", "mai{0} | [[z'O~]]{1} || maison"},
        // « é » seul, le moteur dirait « e accent aigu »
        {"é/lé/phant", "[['e]]{0} | lé{1} | phant{2} || éléphant"},
        {"pa/pi/llon", "pa{0} | pi{1} | [[j'O~]]{2} || papillon"},
        // le balisage décide : fil(s) se dit [fil] ; fils, sans marques, suit la liste ([fis])
        {"fil(s)/", "fil"},
        {"fils", "[[f'is]]"},
        // une liaison : les deux mots, le « z » avec la syllabe qu'il commence
        {"les~oi/seaux", "les{0} | [[z2w'a]]{0} | [[z'o]]{1} || les oiseaux"},
        {"un/~a/mi", "un{0} | [[n'a]]{0} | mi{1} || un ami"},
        // les personnages viennent de la liste
        {"Vu/raz/", "Vu{0} | raz{1} || [[vyr'az]]"},
    };
    for (const Cas& c : cas) EXPECT_EQ(dit(c.mot), c.dit) << c.mot;
    // Un appui sur le second mot d'une liaison dit les deux.
    EXPECT_EQ(dit("les~oi/seaux", 1), dit("les~oi/seaux", 0));
}

TEST_F(DictionReelle, LesGroupesMuetsQueLeMoteurFeraitEntendreSontOtes) {
    struct Cas { const char* mot; const char* dit; };
    const Cas cas[] = {
        {"tou(s)/", "tou"},        // le moteur dirait [tus]
        {"si(x)/", "si"},
        {"gran(d)/mè/re", "granmère"},
        {"cle(f)/", "clef"},       // sans le f, « cle » se lirait [kl] : le mot entier dit [kle]
        {"ven(t)/", "vent"},       // « ven » se lirait [vEn]
        {"chan/t(ent)", "chantent"},
        {"doi(g)t/", "doit"},
        {"Va/zu/vo/dod()", "[[vazyvod'Od]]"},
        {"ra/_/ion", Diction::PAUSE_TROU},
    };
    for (const Cas& c : cas) EXPECT_EQ(diction.mot_dit(MotsVoix::decouper(c.mot).front()), c.dit) << c.mot;
}

TEST_F(DictionReelle, AucunMotLivreNEstLuDansUneAutreLangue) {
    // Le moteur lit à l'anglaise des mots qu'il croit anglais (dos, menthe, in) : la liste les
    // rend au français. Chaque mot du contenu, tel qu'il est donné au moteur.
    verrou.unlock();
    Banque enigmes, mondes;
    enigmes.charger_dossier(Fichiers::ressource("enigmes"));
    mondes.charger_dossier(Fichiers::ressource("mondes"));
    verrou.lock();
    std::vector<std::string> etrangers;
    for (const Banque* b : {&enigmes, &mondes})
        for (const Bloc& bloc : b->blocs)
            for (const auto& [cle, valeurs] : bloc.champs.entrees) {
                if (cle == "id" || cle == "tags" || cle == "inclure" || cle.starts_with("filtre") || cle.starts_with("types"))
                    continue;
                for (const std::string& v : valeurs)
                    for (const MotVoix& m : MotsVoix::decouper(v)) {
                        const std::string d = diction.mot_dit(m);
                        if (!Prononciations::est_phonemes(d) && moteur.phonemes(d).find('(') != std::string::npos)
                            etrangers.push_back(bloc.source + " " + m.simple);
                    }
            }
    std::sort(etrangers.begin(), etrangers.end());
    etrangers.erase(std::unique(etrangers.begin(), etrangers.end()), etrangers.end());
    EXPECT_TRUE(etrangers.empty()) << etrangers.size() << " mots, dont " << etrangers.front();
}

TEST(VoixRepere, LesMotsDitsTombentSurLesMotsDuTexte) {
    ASSERT_TRUE(MoteurEspeak::instance().disponible());
    struct Cas { const char* texte; const char* mots; };
    // Les mots dont le moteur annonce le début, dans l'ordre (les trous se taisent).
    const Cas cas[] = {
        {"« Bon/jour ! » dit/ Vu/raz/.", "Bonjour dit Vuraz"},
        {"L'(h)i/bou a 3 plu/mes, pas/ 10 !", "L'hibou a 3 plumes pas 10"},
        {"Va/zu/vo/dod() (le/ lu/tin) ri/(t).", "Vazuvodod le lutin rit"},
        {"les~oi/seaux chan/t(ent) : « cui/cui ! »", "les oiseaux chantent cuicui"},
        {"la/ s_/pe est/ chau/de.", "la est chaude"},
        {"Chhh… Grrr ! Brr/, il/ fait/ froid/.", "Chhh Grrr Brr il fait froid"},
        {"C'est/ l'a/prè(s)/-mi/di du/ 1er mai/.", "C'est l'après-midi du 1er mai"},
    };
    for (const Cas& c : cas) {
        const auto e = TravailVoix(TravailVoix::Sorte::Texte, c.texte, 0, liste_livree()).faire(MoteurEspeak::instance());
        const auto mots = MotsVoix::decouper(c.texte);
        std::string vus;
        double avant = -1;
        for (const Repere& r : e->reperes) {
            ASSERT_FALSE(r.syllabe);
            EXPECT_GT(r.t, avant) << c.texte;
            avant = r.t;
            vus += (vus.empty() ? "" : " ") + mots[static_cast<std::size_t>(r.mot)].simple;
        }
        EXPECT_EQ(vus, c.mots) << c.texte;
        EXPECT_LE(avant, e->duree()) << c.texte;
    }
}

TEST(VoixContenu, ChaqueTexteLivreSeDitEnEntierEtSesMotsTombentJuste) {
    // Tout ce que la voix lira : consignes, questions, indices, fiches de règle, bravos, pages
    // d'histoire, valeurs de dire:.
    Banque enigmes, mondes;
    enigmes.charger_dossier(Fichiers::ressource("enigmes"));
    mondes.charger_dossier(Fichiers::ressource("mondes"));
    std::vector<std::pair<std::string, std::string>> textes;
    for (const Banque* b : {&enigmes, &mondes})
        for (const Bloc& bloc : b->blocs)
            for (const char* cle : {"consigne", "question", "indice", "regle", "regle_titre", "bravo", "titre", "texte",
                                    "fin", "dire", "resume", "monde"})
                for (const std::string& v : Banque::vals(bloc, cle)) textes.emplace_back(bloc.source + " " + cle, v);
    ASSERT_GT(textes.size(), 500u);
    MoteurEspeak& moteur = MoteurEspeak::instance();
    ASSERT_TRUE(moteur.disponible());
    int faux = 0;
    for (const auto& [ou, texte] : textes) {
        const auto mots = MotsVoix::decouper(texte);
        const auto e = TravailVoix(TravailVoix::Sorte::Texte, texte, 0, liste_livree()).faire(moteur);
        const int n = std::max(1, syllabes_ecrites(texte));
        int phrases = 0;
        for (const MotVoix& m : mots) phrases += m.fin_de_phrase;
        // À 140 mots par minute, un enfant entend environ 3,5 syllabes par seconde : chaque
        // syllabe écrite dure de 0,08 s (un e muet avalé, une liaison) à 0,6 s (les sons longs,
        // Chhh, Brr), plus une pause de 0,35 s entre deux phrases.
        const double mini = 0.08 * n, maxi = 0.6 * n + 0.4 * phrases + 0.3;
        const bool duree_ok = e->duree() >= mini && e->duree() <= maxi;
        const bool audible = crete(*e) > 0.05f;
        // Chaque mot qui n'est pas un trou est annoncé une fois, dans l'ordre.
        std::vector<int> attendus, vus;
        for (const MotVoix& m : mots)
            if (!m.trou) attendus.push_back(m.index);
        for (const Repere& r : e->reperes) vus.push_back(r.mot);
        const bool mots_ok = vus == attendus;
        if (!(duree_ok && audible && mots_ok) && ++faux <= 10)
            ADD_FAILURE() << ou << " « " << texte << " » : " << e->duree() << " s pour " << n << " syllabes (" << mini
                          << " à " << maxi << "), crête " << crete(*e) << ", " << vus.size() << " mots annoncés sur "
                          << attendus.size();
    }
    EXPECT_EQ(faux, 0) << "sur " << textes.size() << " textes";
}

TEST_F(DictionReelle, UnMotEnregistrePasseAvantLaSynthese) {
    // Un parent a enregistré « éléphant » et « l'ours » dans son dossier : le nom est la forme
    // simple en minuscules, accents et apostrophe gardés.
    DossierDonnees dossier;
    std::filesystem::create_directories(dossier.fichier("voix"));
    std::filesystem::copy_file(Fichiers::ressource("sons/clic.ogg"), dossier.fichier("voix/éléphant.ogg"));
    std::filesystem::copy_file(Fichiers::ressource("sons/clic.ogg"), dossier.fichier("voix/l'ours.ogg"));
    const auto mots = MotsVoix::decouper("Un/ É/lé/phant et/ l'ours/ !");
    const auto dits = diction.mot_appuye(mots, 1);
    ASSERT_FALSE(dits.empty());
    EXPECT_EQ(dits.back().sorte, MorceauDit::Sorte::Enregistrement);
    EXPECT_EQ(dits.back().chemin, dossier.fichier("voix/éléphant.ogg"));
    EXPECT_EQ(dits.front().sorte, MorceauDit::Sorte::Syllabe) << "les syllabes restent dites par la voix";
    EXPECT_EQ(Diction::enregistrement(mots[3]), dossier.fichier("voix/l'ours.ogg"));
    // Une FIFO à ce nom n'est pas un enregistrement : elle ne se lirait jamais.
    ASSERT_EQ(mkfifo(dossier.fichier("voix/un.ogg").c_str(), 0600), 0);
    EXPECT_EQ(Diction::enregistrement(mots[0]), "") << "rien pour « un »";
    // Le son enregistré est bien dans l'énoncé, ramené à la fréquence de la voix.
    verrou.unlock();
    const auto e = TravailVoix(TravailVoix::Sorte::Mot, "Un/ É/lé/phant et/ l'ours/ !", 1, liste_livree()).faire(moteur);
    verrou.lock();
    ASSERT_FALSE(e->reperes.empty());
    EXPECT_FALSE(e->reperes.back().syllabe);
    const auto enregistre = FluxAudio::charger_ogg(dossier.fichier("voix/éléphant.ogg"));
    const double duree = static_cast<double>(enregistre->longueur()) / enregistre->frequence();
    EXPECT_NEAR(e->duree() - e->reperes.back().t, duree, 0.01);
}
