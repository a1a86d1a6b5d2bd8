// Les écrans de choix : les mondes, les niveaux d'un monde, le carnet des règles et une fiche du carnet.
#pragma once

struct Bloc;
struct Contexte;

class EcransChoix {
public:
    explicit EcransChoix(Contexte& c) : _c(c) {}
    void mondes();
    void niveaux(int monde);
    void carnet();
    void fiche_carnet(const Bloc& fiche);

private:
    Contexte& _c;
};
