// TravailVoix : une demande préparée pas à pas (la diction, puis un morceau par pas).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "voix/diction.h"
#include "voix/enonce.h"

class MoteurEspeak;
class Prononciations;

// Les pas sont courts (une phrase, une syllabe) : dans le navigateur, sans fil, un pas par image.
class TravailVoix {
public:
    enum class Sorte { Texte, Mot };
    TravailVoix(Sorte sorte, std::string texte, int mot, std::shared_ptr<const Prononciations> liste);

    // Un pas, le verrou du moteur pris par l'appelant ; vrai quand tout est prêt.
    bool avancer(MoteurEspeak& moteur);
    // Tous les pas d'un coup (prend le verrou).
    std::shared_ptr<const Enonce> faire(MoteurEspeak& moteur);
    std::shared_ptr<const Enonce> resultat() const { return _enonce; }
    const std::vector<MorceauDit>& morceaux() const { return _morceaux; }

    // Ce qui ne s'entend pas au début et à la fin d'un morceau (sous ce seuil).
    static constexpr float SEUIL_SILENCE = 0.004f;

private:
    void _ajouter(const MorceauDit& m, MoteurEspeak& moteur);
    void _ajouter_enregistrement(const MorceauDit& m);
    void _taire(double secondes);

    Sorte _sorte;
    std::string _texte;
    int _mot;
    std::shared_ptr<const Prononciations> _liste;
    bool _dicte = false;
    std::size_t _suivant = 0;
    std::vector<MotVoix> _mots;
    std::vector<MorceauDit> _morceaux;
    std::shared_ptr<Enonce> _enonce = std::make_shared<Enonce>();
};
