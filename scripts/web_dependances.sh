#!/usr/bin/env bash
# La version du navigateur : installe emscripten, Chromium et les outils de Debian, puis construit
# les bibliothèques du jeu pour le navigateur, en statique, depuis les paquets sources de Debian.
# Rien d'autre ne se télécharge (pas de « ports » d'emscripten). Les bibliothèques vont dans un
# cache hors de l'arbre, gardé tant que les versions de Debian et ce script ne changent pas.
# Affiche le dossier des bibliothèques construites sur sa dernière ligne.
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
CACHE=${TIRLIVANE_CACHE_WEB:-${XDG_CACHE_HOME:-$HOME/.cache}/tirlivane-web}
JOBS=${JOBS:-4}

. "$ici/web_commun.sh"

# --- Les paquets : le compilateur, le navigateur des essais, le découpage de police, les sources.
PAQUETS=(emscripten chromium fonttools dpkg-dev autotools-dev ca-certificates)
command -v npm >/dev/null 2>&1 || PAQUETS+=(npm)
manquants=()
for p in "${PAQUETS[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p"); done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Paquets à installer : ${manquants[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${lanceur[@]}" apt-get update >&2
  apt_installer "${manquants[@]}"
fi

# Les bibliothèques, chacune par un paquet binaire de Debian dont apt-get source tire la source.
BIBLIOTHEQUES=(zlib1g-dev libpng-dev libogg-dev libvorbis-dev libfreetype-dev libsdl2-dev libsdl2-ttf-dev)

# La recette de construction : à augmenter quand ce qui suit change la façon de construire.
RECETTE=1
# La clé du cache : les versions de Debian, celle d'emscripten et la recette.
versions=$(versions_debian emscripten "${BIBLIOTHEQUES[@]}")
cle=$( (echo "$versions"; echo "recette $RECETTE") | sha256sum | cut -c1-16)
PREFIXE=$CACHE/$cle
bash "$ici/web_espeak.sh" "$CACHE/espeak-ng" || echo "Pas de voix pour le navigateur : la page sera sans voix" >&2
if [ -f "$PREFIXE/.fini" ]; then
  echo "$PREFIXE"
  exit 0
fi

echo "Construction des bibliothèques pour le navigateur dans $PREFIXE (quelques minutes, une fois)" >&2
debut=$(date +%s)
rm -rf "$PREFIXE"
mkdir -p "$PREFIXE/src" "$PREFIXE/include" "$PREFIXE/lib"
# Le node de la machine n'est pas toujours celui de Debian : les modules d'emscripten sont là.
export NODE_PATH=/usr/share/nodejs

# --- Les sources : une liste deb-src à part, retirée ensuite.
sources_debian "$PREFIXE/src" "" "${BIBLIOTHEQUES[@]}"

source_de() {  # le dossier extrait d'un paquet source
  find "$PREFIXE/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1
}

export PKG_CONFIG_PATH=$PREFIXE/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$PREFIXE/lib/pkgconfig
export CPPFLAGS="-I$PREFIXE/include"
export LDFLAGS="-L$PREFIXE/lib"
export CFLAGS="-O2"
autotools() {  # dossier, options de configure
  local d=$1; shift
  # Un config.sub d'avant emscripten ne connaît pas la cible : celui d'autotools-dev, comme Debian.
  find "$d" -name config.sub -exec cp /usr/share/misc/config.sub {} \;
  find "$d" -name config.guess -exec cp /usr/share/misc/config.guess {} \;
  (cd "$d" && emconfigure ./configure --prefix="$PREFIXE" --disable-shared --enable-static \
      --host=wasm32-unknown-emscripten "$@" >&2 && emmake make -j"$JOBS" >&2 && emmake make install >&2)
}

# zlib : son configure n'est pas celui d'autoconf.
(cd "$(source_de zlib)" && emconfigure ./configure --static --prefix="$PREFIXE" >&2 &&
  emmake make -j"$JOBS" libz.a >&2 && emmake make install >&2)
autotools "$(source_de libpng1.6)"
autotools "$(source_de libogg)"
autotools "$(source_de libvorbis)" --disable-oggtest --disable-docs --disable-examples
# Les fils de FreeType ne servent qu'à son journal de débogage : sans eux, pas de mémoire partagée.
sed -i 's/if test "$have_pthread" != no; then/if false; then/' "$(source_de freetype)/builds/unix/configure"
autotools "$(source_de freetype)" --without-harfbuzz --without-brotli --without-bzip2 --with-zlib=yes \
  --with-png=no
# SDL2 : par CMake, sans fils d'exécution (la page se sert de n'importe quel serveur simple).
sdl=$(source_de libsdl2)
emcmake cmake -S "$sdl" -B "$sdl/construction" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIXE" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL_PTHREADS=OFF >&2
cmake --build "$sdl/construction" -j"$JOBS" >&2
cmake --install "$sdl/construction" >&2
# SDL2_ttf : FreeType de Debian, sans HarfBuzz.
ttf=$(source_de libsdl2-ttf)
emcmake cmake -S "$ttf" -B "$ttf/construction" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIXE" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$PREFIXE/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$PREFIXE/include/freetype2" \
  -DSDL2_DIR="$PREFIXE/lib/cmake/SDL2" >&2
cmake --build "$ttf/construction" -j"$JOBS" >&2
cmake --install "$ttf/construction" >&2

# Les sources ne servent plus ; les versions restent écrites pour qui veut savoir.
rm -rf "$PREFIXE/src"
echo "$versions" >"$PREFIXE/versions.txt"
echo "$(($(date +%s) - debut)) s" >"$PREFIXE/duree.txt"
touch "$PREFIXE/.fini"
# Les constructions plus anciennes du cache ne servent plus.
find "$CACHE" -mindepth 1 -maxdepth 1 -type d ! -name "$cle" ! -name espeak-ng -exec rm -rf {} + 2>/dev/null || true
echo "Bibliothèques prêtes en $(cat "$PREFIXE/duree.txt")" >&2
echo "$PREFIXE"
