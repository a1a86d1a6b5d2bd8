// Panneau : un conteneur à marges encadré par un StyleCadre ; le contenu tient dans les marges du style.
#pragma once
#include "moteur/arbre/marges.h"
#include "moteur/dessin/style_cadre.h"

struct OptionsPanneau {
    StyleCadre style = {};
    Placement place = {};
};

class Panneau : public Marges {
public:
    using Options = OptionsPanneau;

    Panneau() = default;
    explicit Panneau(StyleCadre s) { definir_style(std::move(s)); }
    explicit Panneau(OptionsPanneau o) : Panneau(std::move(o.style)) { placer(*this, o.place); }

    const StyleCadre& style() const { return _style; }
    void definir_style(StyleCadre s);

protected:
    void _dessiner(Rendu& r) override;

private:
    StyleCadre _style;
};
