#!/usr/bin/env bash
# A build missing an input of the game's data stops at the configure step with one sentence naming the
# missing file and the Debian package that brings it, for each input Debian installs.
#   tests/data/entree_manquante.sh SOURCE_FOLDER
set -uo pipefail
SOURCES="$1"
T="$(mktemp -d /tmp/varlo-entree.XXXXXX)"
trap 'rm -rf "$T"' EXIT
echec=0
for cas in "VARLO_SOURCE_LISTE_MOTS wfrench" "VARLO_SOURCE_THESAURUS mythes-fr" \
           "VARLO_SOURCE_LITTRE stardict-xmlittre" "VARLO_SOURCE_DICTIONNAIRE dict-freedict-fra-eng"; do
  read -r variable paquet <<<"$cas"
  absent="$T/absent/$variable.dat"
  sortie=$(cmake -S "$SOURCES" -B "$T/$variable" -DVARLO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DVARLO_BUILD_BENCH=OFF \
           "-D$variable=$absent" 2>&1)
  code=$?
  phrase=$(tr '\n' ' ' <<<"$sortie" | tr -s ' ')
  if [ "$code" = 0 ]; then
    echo "FAIL: $variable missing: the configure step succeeded"; echec=1
  elif ! grep -qF "The game's word files cannot be made: $absent is missing; install the Debian package $paquet." <<<"$phrase"; then
    echo "FAIL: $variable missing: no clear sentence: $sortie"; echec=1
  fi
done
[ "$echec" = 0 ] && echo "each missing input stops the configure step with its sentence"
exit $echec
