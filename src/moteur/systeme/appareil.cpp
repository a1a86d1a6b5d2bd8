// Les faits de l'appareil sur ordinateur ; Android et iOS auront leurs réponses ici.
#include "moteur/systeme/plateforme.h"

bool Plateforme::a_fonction(std::string_view nom) {
#if defined(__ANDROID__)
    return nom == "android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return nom == "ios";
#else
    (void)nom;
    return false;
#endif
}

MargesSures Plateforme::zone_sure() { return {}; }

void Plateforme::vibrer(int) {}
