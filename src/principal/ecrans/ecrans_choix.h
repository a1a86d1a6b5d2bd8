// Les écrans de choix : les mondes, les niveaux d'un monde, le carnet des règles et une fiche du carnet.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class Panneau;

struct Bloc;
struct Contexte;

class EcransChoix {
public:
    explicit EcransChoix(Contexte& c) : _c(c) {}
    void mondes();
    void niveaux(int monde);
    // Le carnet à sa première page.
    void carnet();
    void fiche_carnet(const Bloc& fiche);

private:
    void carnet_a(int page);
    // Où commence chaque page du carnet (rangs dans `fiches`) : des rangées entières, autant qu'en
    // tient une page sans que ses textes deviennent trop petits.
    std::vector<std::size_t> debuts_des_pages(const std::vector<const Bloc*>& fiches);
    std::unique_ptr<Panneau> carte_fiche(const Bloc& fiche);
    Contexte& _c;
    int _page = 0;  // la page du carnet où l'on revient d'une fiche
};
