#!/usr/bin/env bash
# Les chiffres de la voix dans la page : construit la page, et à côté la même sans voix pour la
# différence des tailles, puis mesure (bench/web/voix.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
make web
prefixe=$(bash scripts/web_dependances.sh | tail -1)
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web-sans-voix-construction -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTIRLIVANE_TESTS=OFF -DTIRLIVANE_OUTILS=OFF -DTIRLIVANE_BENCH=OFF -DTIRLIVANE_ARBRE_SOURCES=OFF \
  -DTIRLIVANE_VOIX=OFF -DTIRLIVANE_WEB_PREFIXE="$prefixe" -DTIRLIVANE_PAGE="$PWD/build/web-sans-voix" >/dev/null
cmake --build build/web-sans-voix-construction -j "${JOBS:-4}" >/dev/null
[ -f web/node_modules/playwright-core/package.json ] || (cd web && timeout 300 npm ci --no-audit --no-fund)
timeout 300 node bench/web/voix.mjs build/web build/web-sans-voix
