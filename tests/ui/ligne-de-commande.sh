#!/usr/bin/env bash
# The program from a terminal: --help and --version answer and end without a display; without a display
# (none named, or one that does not answer) the program says so in one French sentence and ends with
# code 1, where Qt alone aborts (code 134) after lines in English.
#   ligne-de-commande.sh <pgvarlo> <version>
set -uo pipefail
PROG="$(realpath "$1")"
VERSION="$2"
TRAVAIL="$(mktemp -d /tmp/varlo-ligne.XXXXXX)"
trap 'rm -rf "$TRAVAIL"' EXIT
echec=0
faux() { echo "FAIL: $*"; echec=1; }
phrase="micro-varlo : aucun affichage graphique n'est accessible, lancez le jeu depuis une session de bureau."

for option in --help -h; do
  (cd "$TRAVAIL" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROG" "$option" > sortie 2> erreurs)
  rc=$?
  [ "$rc" = 0 ] || faux "$option ended with $rc"
  head -1 "$TRAVAIL/sortie" | grep -qx 'Usage : micro-varlo \[--help | --version\]' || faux "$option: no usage line"
  grep -q -- '--version' "$TRAVAIL/sortie" || faux "$option does not name --version"
  [ -s "$TRAVAIL/erreurs" ] && faux "$option wrote on the error output: $(cat "$TRAVAIL/erreurs")"
done

(cd "$TRAVAIL" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROG" --version > sortie 2> erreurs)
rc=$?
[ "$rc" = 0 ] || faux "--version ended with $rc"
[ "$(cat "$TRAVAIL/sortie")" = "Micro Varlo $VERSION" ] || faux "--version printed '$(cat "$TRAVAIL/sortie")'"

# No display named, then one named that no server answers (the caller's DISPLAY=:4242), with and without
# an explicit xcb platform.
for cas in "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM" "-u WAYLAND_DISPLAY DISPLAY=:4242 QT_QPA_PLATFORM=xcb"; do
  # shellcheck disable=SC2086
  (cd "$TRAVAIL" && env $cas timeout 30 "$PROG" > sortie 2> erreurs)
  rc=$?
  [ "$rc" = 1 ] || faux "without a display ($cas) the program ended with $rc"
  [ "$(cat "$TRAVAIL/erreurs")" = "$phrase" ] || faux "without a display ($cas) it said: $(cat "$TRAVAIL/erreurs")"
  [ -s "$TRAVAIL/sortie" ] && faux "without a display ($cas) it wrote: $(cat "$TRAVAIL/sortie")"
  ls "$TRAVAIL" | grep -qv '^sortie$\|^erreurs$' && faux "without a display ($cas) it left files: $(ls "$TRAVAIL")"
done
[ "$echec" = 0 ] && echo "PASS: --help, --version and no display"
exit "$echec"
