#!/usr/bin/env bash
# La voix du navigateur : libespeak-ng construite en statique par emscripten, sans fils, depuis le
# paquet source de Debian, et ses données françaises compilées par un espeak-ng de la même source
# (les données doivent être de la version de la bibliothèque). Tout va dans DOSSIER, gardé tant que
# la clé (versions de Debian, suite de la source, recette) ne change pas. Sort en erreur si la
# construction échoue : la page se fait alors sans voix.
# Usage : web_espeak.sh DOSSIER
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
DOSSIER=${1:?le dossier de la voix}
JOBS=${JOBS:-4}
. "$ici/web_commun.sh"

# La source de trixie : la première qui se construit par CMake, sans fils ni sonic à télécharger
# (celle de bookworm n'a que ses autotools, et son archive d'origine manque à certains miroirs).
SUITE=trixie
# La recette de construction : à augmenter quand ce qui suit change la façon de construire.
RECETTE=1
versions=$(versions_debian emscripten espeak-ng)
cle=$( (echo "$versions"; echo "source $SUITE"; echo "recette $RECETTE") | sha256sum | cut -c1-16)
if [ -f "$DOSSIER/.fini" ] && [ "$(cat "$DOSSIER/.fini")" = "$cle" ]; then
  exit 0
fi

echo "Construction de la voix pour le navigateur dans $DOSSIER (une minute, une fois)" >&2
debut=$(date +%s)
rm -rf "$DOSSIER"
mkdir -p "$DOSSIER/src" "$DOSSIER/lib" "$DOSSIER/include/espeak-ng"
export NODE_PATH=/usr/share/nodejs
sources_debian "$DOSSIER/src" "$SUITE" espeak-ng
src=$(find "$DOSSIER/src" -maxdepth 1 -mindepth 1 -type d -name 'espeak-ng-[0-9]*' | head -1)

# Sans fils (pas d'async), sans sortie son (le mixeur du jeu joue), sans mbrola, klatt ni
# speech-player. Donner SONIC_* empêche CMake d'aller chercher sonic sur le réseau.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DUSE_ASYNC=OFF
  -DUSE_MBROLA=OFF -DUSE_LIBSONIC=OFF -DSONIC_LIB=aucune -DSONIC_INC=aucune -DUSE_LIBPCAUDIO=OFF
  -DUSE_KLATT=OFF -DUSE_SPEECHPLAYER=OFF -DFETCHCONTENT_FULLY_DISCONNECTED=ON)

# Les données : l'espeak-ng de cette source, construit pour la machine, les compile.
natif=$DOSSIER/src/natif
cmake -S "$src" -B "$natif" "${options[@]}" >&2
cmake --build "$natif" -j"$JOBS" --target espeak-ng-bin >&2
donnees=$natif/espeak-ng-data
(cd "$natif/phsource" && ESPEAK_DATA_PATH=$natif "$natif/src/espeak-ng" --compile-intonations >&2 &&
  ESPEAK_DATA_PATH=$natif "$natif/src/espeak-ng" --compile-phonemes >&2)
mkdir -p "$natif/dictsource"
cp "$src"/dictsource/fr_* "$natif/dictsource/"
(cd "$natif/dictsource" && ESPEAK_DATA_PATH=$natif "$natif/src/espeak-ng" --compile=fr >&2)

# La bibliothèque du navigateur.
web=$DOSSIER/src/web
emcmake cmake -S "$src" -B "$web" "${options[@]}" >&2
cmake --build "$web" -j"$JOBS" --target espeak-ng ucd >&2
cp "$web/src/libespeak-ng/libespeak-ng.a" "$web/src/ucd-tools/libucd.a" "$DOSSIER/lib/"
cp "$src"/src/include/espeak-ng/*.h "$DOSSIER/include/espeak-ng/"

# Seules les données du français : la table des phonèmes, les intonations, le dictionnaire, la
# langue et la variante de la voix du jeu.
sortie=$DOSSIER/espeak-ng-data
mkdir -p "$sortie/lang/roa" "$sortie/voices/!v"
cp "$donnees"/{phontab,phonindex,phondata,intonations,fr_dict} "$sortie/"
cp "$donnees/lang/roa/fr" "$sortie/lang/roa/"
cp "$donnees/voices/!v/f2" "$sortie/voices/!v/"

ls "$DOSSIER/src" | sed -n 's/^espeak-ng_\(.*\)\.dsc$/espeak-ng \1/p' >"$DOSSIER/versions.txt"
rm -rf "$DOSSIER/src"
echo "$(($(date +%s) - debut)) s" >"$DOSSIER/duree.txt"
echo "$cle" >"$DOSSIER/.fini"
echo "Voix prête en $(cat "$DOSSIER/duree.txt")" >&2
