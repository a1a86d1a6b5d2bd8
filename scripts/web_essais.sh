#!/usr/bin/env bash
# Les essais de la page (make test-web) : Chromium de Debian, Playwright sans navigateur depuis npm
# (web/package-lock.json), puis l'essai dans build/web-test/. Chaque étape a sa limite de temps.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg -s chromium >/dev/null 2>&1; then
  lanceur=()
  [ "$(id -u)" -eq 0 ] || lanceur=(sudo)
  DEBIAN_FRONTEND=noninteractive "${lanceur[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y \
    --no-install-recommends chromium
fi
if [ ! -f web/node_modules/playwright-core/package.json ]; then
  (cd web && timeout 300 npm ci --no-audit --no-fund)
fi
rm -rf build/web-test
timeout 480 node web/essais/page.mjs build/web build/web-test .
