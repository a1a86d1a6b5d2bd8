#!/usr/bin/env python3
"""La page du navigateur, autour de ce qu'emscripten construit.

ressources SOURCES SORTIE : copie les dossiers de données (sans liens : l'empaqueteur d'emscripten
  ne les suit pas) et les polices réduites aux caractères du jeu.
finir PAGE MODELES ICONES : le manifeste, les icônes et le service de la page, dont la version
  et la liste des fichiers viennent de la construction.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys

DONNEES = ("enigmes", "mondes", "sons", "voix")
POLICES = (
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
)
# Tout le latin d'Europe de l'Ouest et la ponctuation, en plus des caractères trouvés dans le jeu.
PLAGES = "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2190-21FF,U+25A0-25FF,U+2600-26FF,U+FFFD"


def caracteres(sources):
    """Chaque caractère écrit dans le code et le contenu du jeu."""
    vus = set()
    for dossier in ("src", "enigmes", "mondes"):
        for racine, _, fichiers in os.walk(os.path.join(sources, dossier)):
            for f in fichiers:
                with open(os.path.join(racine, f), encoding="utf-8", errors="ignore") as flux:
                    vus.update(flux.read())
    return "".join(sorted(c for c in vus if c.isprintable()))


def ressources(sources, sortie):
    if os.path.isdir(sortie):
        shutil.rmtree(sortie)
    for d in DONNEES:
        shutil.copytree(os.path.join(sources, d), os.path.join(sortie, d), symlinks=False,
                        ignore=shutil.ignore_patterns(".gitkeep"))
    os.makedirs(os.path.join(sortie, "fonts"))
    texte = os.path.join(sortie, "caracteres.txt")
    with open(texte, "w", encoding="utf-8") as flux:
        flux.write(caracteres(sources))
    for police in POLICES:
        if not os.path.exists(police):
            sys.exit(f"Police introuvable : {police}")
        # Le « kern » et le « GPOS » restent : le texte garde ses approches.
        subprocess.run(["pyftsubset", police, f"--text-file={texte}", f"--unicodes={PLAGES}",
                        "--layout-features=*", "--name-IDs=*", "--notdef-outline",
                        f"--output-file={os.path.join(sortie, 'fonts', os.path.basename(police))}"],
                       check=True)
    os.remove(texte)


def finir(page, modeles, icones):
    os.makedirs(os.path.join(page, "icones"), exist_ok=True)
    for taille in (64, 128, 256):
        shutil.copyfile(os.path.join(icones, f"{taille}x{taille}", "apps", "tirlivane.png"),
                        os.path.join(page, "icones", f"tirlivane-{taille}.png"))
    shutil.copyfile(os.path.join(modeles, "manifeste.webmanifest"), os.path.join(page, "manifeste.webmanifest"))
    fichiers = sorted(os.path.relpath(os.path.join(r, f), page)
                      for r, _, fs in os.walk(page) for f in fs if f != "sw.js")
    empreinte = hashlib.sha256()
    for f in fichiers:
        empreinte.update(f.encode())
        with open(os.path.join(page, f), "rb") as flux:
            empreinte.update(flux.read())
    with open(os.path.join(modeles, "sw.js"), encoding="utf-8") as flux:
        sw = flux.read()
    sw = sw.replace("@VERSION@", empreinte.hexdigest()[:16])
    sw = sw.replace("@FICHIERS@", json.dumps(["./"] + fichiers))
    with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as flux:
        flux.write(sw)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "ressources":
        ressources(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 5 and sys.argv[1] == "finir":
        finir(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)
