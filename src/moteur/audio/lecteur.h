// Lecteur : une voix du mixeur — un flux, une vitesse (hauteur et durée ensemble), un volume, une boucle.
#pragma once
#include <memory>
#include <string>
#include <vector>

class AnneauAudio;
class DecodeurOgg;
class FluxAudio;
class Mixeur;

class Lecteur {
public:
    ~Lecteur();
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;

    // Changer de flux arrête la lecture ; un flux absent rend le lecteur muet.
    void definir_flux(std::shared_ptr<FluxAudio> flux);
    const std::shared_ptr<FluxAudio>& flux() const { return _flux; }
    // 1.0 = tel qu'enregistré ; 2.0 = une octave plus haut et deux fois plus court.
    void definir_vitesse(double vitesse);
    double vitesse() const { return _vitesse; }
    void definir_volume_db(double db);
    double volume_db() const { return _volume_db; }
    void definir_boucle(bool boucle);
    bool boucle() const { return _boucle; }
    // Un bus inconnu envoie au bus principal.
    void definir_bus(const std::string& nom);
    const std::string& bus() const { return _bus; }

    // Joue depuis le début (ou depuis la seconde donnée), même si le lecteur jouait déjà.
    void jouer(double depuis_secondes = 0);
    void arreter();
    bool en_lecture() const;
    // Trames du flux parcourues depuis le dernier départ (boucles comprises).
    long long position() const;

    static constexpr double VITESSE_MIN = 1.0 / 16;
    static constexpr double VITESSE_MAX = 16;

private:
    friend class Mixeur;
    explicit Lecteur(Mixeur& mixeur);

    // Ce que le rappel audio lit et modifie ; la boucle principale n'y touche que sous le verrou.
    struct Partage {
        bool joue = false;
        const float* trames = nullptr;  // flux en mémoire
        long long nb_trames = 0;
        AnneauAudio* anneau = nullptr;  // flux continu
        bool fin_flux = false;          // le décodeur a tout donné (sans boucle)
        bool boucle = false;
        double pas = 1.0;               // trames du flux par trame de sortie
        float gain_cible = 1.0f;
        float gain = 1.0f;
        int bus = 0;
        // Curseur : on interpole entre la trame a et la suivante b ; au départ, deux avances
        // en attente chargent a et b.
        int en_attente = 0;
        long long suivante = 0;  // prochaine trame à lire d'un flux en mémoire
        double phase = 0;
        float a[2] = {0, 0}, b[2] = {0, 0};
        bool b_valide = false;
        long long avances = 0;
        // Le dernier échantillon sorti, et ce qui en reste quand on coupe net (anti-clic).
        float dernier[2] = {0, 0};
        float reliquat[2] = {0, 0};
    };

    // Rappel audio : ajoute « trames » trames dans acc.
    void _rendre(float* acc, int trames);
    template <class Source>
    void _rendre_source(Source src, float* acc, int trames);
    bool _audible() const;
    // Boucle principale : décode d'avance dans l'anneau, hors verrou.
    void _alimenter(std::vector<float>& tampon);
    // Décode au plus « trames » trames en bouclant au besoin ; fin vaut vrai au bout d'un flux sans boucle.
    int _decoder(float* tampon, int trames, bool& fin);
    void _pas();                 // la vitesse rapportée à la fréquence du flux
    void _couper();              // sous le verrou
    void _repartir(long long depuis);  // sous le verrou

    Mixeur& _mixeur;
    std::shared_ptr<FluxAudio> _flux;
    double _vitesse = 1.0;
    double _volume_db = 0.0;
    bool _boucle = false;
    std::string _bus = "Master";
    std::unique_ptr<DecodeurOgg> _decodeur;
    std::string _chemin_decode;
    std::unique_ptr<AnneauAudio> _anneau;
    Partage _p;
};
