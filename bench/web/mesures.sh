#!/usr/bin/env bash
# Les chiffres de la page : construit la page et le plancher, puis mesure (bench/web/mesures.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
make web
NODE_PATH=/usr/share/nodejs cmake --build build/web-construction --target plancher
[ -f web/node_modules/playwright-core/package.json ] || (cd web && timeout 300 npm ci --no-audit --no-fund)
timeout 900 node bench/web/mesures.mjs build/web build/web-construction/plancher
