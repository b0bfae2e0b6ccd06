#!/usr/bin/env bash
# The Debian package made by CPack from the build: its contents, dependencies worked out from the
# binary, and lintian with no error and no warning but those listed below, each with its reason.
#   tests/install/paquet.sh BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail
BUILD="$1"
SORTIE="$2"
for outil in cpack lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$outil" >/dev/null || { echo "SKIP: $outil is not installed"; exit 77; }
done
# Warnings kept on purpose, one "tag  reason" a line (none today: lintian reports no warning).
GARDES=(
)
rm -rf "$SORTIE"
mkdir -p "$SORTIE"
echec=0
echouer() { echo "FAIL: $*"; echec=1; }

(cd "$BUILD" && cpack -G DEB -B "$SORTIE") > "$SORTIE/cpack.log" 2>&1 || { cat "$SORTIE/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$SORTIE"/micro-varlo_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no micro-varlo_*.deb made"; exit 1; }
dpkg-deb -c "$deb" > "$SORTIE/contenu.txt"
dpkg-deb -I "$deb" > "$SORTIE/controle.txt"
for f in ./usr/games/micro-varlo ./usr/lib/micro-varlo/pgvarlo ./usr/share/micro-varlo/varlodic.ret \
         ./usr/share/applications/ ./usr/share/metainfo/ ./usr/share/man/man6/micro-varlo.6.gz; do
  grep -q " $f" "$SORTIE/contenu.txt" || echouer "the package lacks $f"
done
grep -q ' ./usr/games/micro-varlo -> ../lib/micro-varlo/pgvarlo$' "$SORTIE/contenu.txt" ||
  echouer "the command is not a relative link to the program"
grep -q '^ Depends:.*libqt6widgets6' "$SORTIE/controle.txt" || echouer "the dependencies were not worked out from the binary"
grep -q '^ Package: micro-varlo$' "$SORTIE/controle.txt" || echouer "the package is not named micro-varlo"

lintian --info --display-info --tag-display-limit 0 "$deb" > "$SORTIE/lintian.txt" 2>&1
statut_lintian=$?
cat "$SORTIE/lintian.txt"
# lintian ends with 1 when it reports an error, and with 2 or more when it could not check the package.
[ "$statut_lintian" = 0 ] || grep -q -E '^E: ' "$SORTIE/lintian.txt" ||
  echouer "lintian failed (status $statut_lintian) without reporting an error"
grep -E '^E: ' "$SORTIE/lintian.txt" && echouer "lintian reports errors"
while read -r ligne; do
  tag=$(awk '{print $3}' <<<"$ligne")
  garde=0
  for g in "${GARDES[@]}"; do [ "${g%% *}" = "$tag" ] && garde=1; done
  [ "$garde" = 1 ] || echouer "lintian warning not accepted: $ligne"
done < <(grep -E '^W: ' "$SORTIE/lintian.txt")

[ "$echec" = 0 ] && echo "package $(basename "$deb") checked by lintian"
exit $echec
