#!/usr/bin/env bash
# Installe les paquets Debian qui manquent, et seulement ceux-là.
set -euo pipefail

PAQUETS=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libvorbis-dev nlohmann-json3-dev
  fonts-sil-andika fonts-dejavu-core libgtest-dev libbenchmark-dev libpng-dev
  vorbis-tools
  libespeak-ng-dev libespeak-ng1 espeak-ng-data
  xvfb xauth x11-apps xdotool
  dpkg-dev desktop-file-utils appstream
)

manquants=()
for p in "${PAQUETS[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

echo "Paquets à installer : ${manquants[*]}"
if [ "$(id -u)" -eq 0 ]; then
  lanceur=()
elif command -v sudo >/dev/null 2>&1; then
  lanceur=(sudo)
else
  echo "Impossible d'installer ${manquants[*]} : il faut être root ou avoir sudo." >&2
  echo "Installez-les à la main : apt-get install ${manquants[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${lanceur[@]}" apt-get update; then
  echo "apt-get update a échoué : vérifiez le réseau et les sources APT." >&2
  exit 1
fi
if ! "${lanceur[@]}" apt-get install -y --no-install-recommends "${manquants[@]}"; then
  echo "L'installation de ${manquants[*]} a échoué." >&2
  exit 1
fi
