#!/usr/bin/env bash
# Mesure les sons sans oreilles : crête, crête au-dessus de 8 kHz (les clics), intensité perçue
# (EBU R128 : la plus forte sur 400 ms et sur 3 s), durée ; pour les musiques, l'écart d'intensité
# (LRA) et le saut à la couture de la boucle comparé au 99e centile des sauts du morceau.
# Usage : scripts/mesurer_sons.sh [DOSSIER]   (sons/ par défaut). Installe ffmpeg et sox au besoin.
set -euo pipefail

dossier=${1:-sons}
manquants=()
for p in ffmpeg sox; do dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p"); done
if [ ${#manquants[@]} -gt 0 ]; then
  lanceur=()
  [ "$(id -u)" -eq 0 ] || lanceur=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${lanceur[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${manquants[@]}" >/dev/null ||
    { "${lanceur[@]}" apt-get update >/dev/null && "${lanceur[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y \
        --no-install-recommends "${manquants[@]}" >/dev/null; }
fi

# La plus forte intensité momentanée et à court terme ; le son est entouré de silence pour que même
# un effet de 80 ms remplisse une fenêtre de mesure.
intensites() {
  ffmpeg -nostats -hide_banner -i "$1" -af "adelay=500,apad=pad_dur=3.5,ebur128" -f null - 2>&1 |
    awk '/^\[Parsed_ebur128/ && / M:/ {
           for (i = 1; i <= NF; i++) { if ($i == "M:") m = $(i + 1); if ($i == "S:") s = $(i + 1) }
           if (mm == "" || m + 0 > mm + 0) mm = m; if (ss == "" || s + 0 > ss + 0) ss = s }
         END { printf "%6.1f %6.1f", mm, ss }'
}

# Le saut de la dernière trame à la première, et le 99e centile des sauts d'une trame à la suivante.
couture() {
  sox "$1" -t dat - 2>/dev/null | awk '!/^;/ {
      v = $2; n++
      if (n == 1) premier = v; else { d = v - avant; if (d < 0) d = -d; h[int(d * 10000)]++ }
      avant = v }
    END {
      saut = avant - premier; if (saut < 0) saut = -saut
      total = n - 1; cumul = 0
      for (k = 0; k <= 20000; k++) { cumul += h[k]; if (cumul >= 0.99 * total) break }
      printf "%.4f %.4f", saut, (k + 1) / 10000 }'
}

printf '%-22s %7s %8s %8s %7s %7s %6s %s\n' fichier durée crête "crête>8k" "M max" "S max" LRA "couture (saut / p99)"
total=0
for f in "$dossier"/*.ogg; do
  nom=$(basename "$f" .ogg)
  duree=$(soxi -D "$f")
  crete=$(sox "$f" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
  aigus=$(sox "$f" -n highpass 8000 highpass 8000 stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
  lra="" ; joint=""
  if [[ $nom == musique_* ]]; then
    lra=$(ffmpeg -nostats -hide_banner -i "$f" -af ebur128 -f null - 2>&1 | awk '/LRA:/ { v = $2 } END { print v }')
    joint=$(couture "$f")
    total=$((total + $(stat -c %s "$f")))
  fi
  printf '%-22s %7.2f %8s %8s %s %6s %s\n' "$nom" "$duree" "$crete" "$aigus" "$(intensites "$f")" "$lra" "$joint"
done
echo "musiques : $total octets en tout"
