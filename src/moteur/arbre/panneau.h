// Panneau : un conteneur à marges encadré par un StyleCadre ; le contenu tient dans les marges du style.
#pragma once
#include "moteur/arbre/marges.h"
#include "moteur/dessin/style_cadre.h"

class Panneau : public Marges {
public:
    Panneau() = default;
    explicit Panneau(StyleCadre s) { definir_style(std::move(s)); }

    const StyleCadre& style() const { return _style; }
    void definir_style(StyleCadre s);

protected:
    void _dessiner(Rendu& r) override;

private:
    StyleCadre _style;
};
