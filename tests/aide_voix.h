// Une vraie voix hors harnais (sa synthèse sur-le-champ) et un dossier de données à elle : pour
// essayer l'option « voix » à travers le vrai fichier de progression.
#pragma once
#include "aide_donnees.h"
#include "moteur/audio/mixeur.h"
#include "moteur/systeme/plateforme.h"
#include "voix/voix.h"

struct VoixHorsHarnais {
    // Hors harnais d'abord : la progression ne se lit et ne s'écrit que hors de lui.
    bool hors_harnais = (Plateforme::definir_harnais(false), true);
    DossierDonnees dossier;
    Mixeur mixeur;
    Voix voix{mixeur, Synthese::Mode::Immediat};
    VoixHorsHarnais() { voix.demarrer(); }
};
