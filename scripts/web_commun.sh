# Ce que partagent les scripts de la version du navigateur (à sourcer) : les droits pour apt-get,
# l'installation d'un paquet, et les paquets sources de Debian par une liste deb-src à part.
lanceur=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then lanceur=(sudo); else
    echo "Il faut être root ou avoir sudo pour installer les paquets de la version web." >&2
    exit 1
  fi
fi
apt_installer() {
  DEBIAN_FRONTEND=noninteractive "${lanceur[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y \
    --no-install-recommends "$@" >&2
}

# sources_debian DOSSIER SUITES PAQUET… : apt-get source dans DOSSIER, par une liste deb-src à part
# (SUITES vide : celles du système), retirée ensuite même en cas d'échec.
sources_debian() {
  local dossier=$1 suites=$2 uris
  shift 2
  _liste_sources=/etc/apt/sources.list.d/tirlivane-sources-web.sources
  [ -n "$suites" ] || suites=$(awk '/^Suites:/ {$1=""; print}' /etc/apt/sources.list.d/debian.sources \
    2>/dev/null | head -1)
  uris=$(awk '/^URIs:/ {print $2}' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
  . /etc/os-release
  trap '"${lanceur[@]}" rm -f "$_liste_sources"' EXIT
  "${lanceur[@]}" tee "$_liste_sources" >/dev/null <<FIN
Types: deb-src
URIs: ${uris:-http://deb.debian.org/debian}
Suites: ${suites:-$VERSION_CODENAME}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
  local rc=0
  "${lanceur[@]}" apt-get update >&2 && (cd "$dossier" && apt-get source "$@" >&2) || rc=$?
  "${lanceur[@]}" rm -f "$_liste_sources"
  trap - EXIT
  "${lanceur[@]}" apt-get update >/dev/null 2>&1 || true
  return $rc
}

# versions_debian PAQUET… : « paquet version » de chaque paquet, pour les clés du cache.
versions_debian() {
  apt-cache policy "$@" | awk '/^[^ ].*:$/ {p = substr($0, 1, length($0) - 1)} /Candidate:/ {print p " " $2}'
}
