#!/usr/bin/env bash
# The screenshots of the AppStream metainfo, taken from the real program in a private X server with a
# window manager (so the windows wear their title bars, as on a player's desktop): the setup window, a
# game with two proposals marked, and the best-scores window over the game. Each picture is the window
# with its frame, without the empty screen around it.
#   packaging/captures.sh GAME_FOLDER OUTPUT_FOLDER
set -euo pipefail
JEU="$(cd "$1" && pwd)"
mkdir -p "$2"
SORTIE="$(cd "$2" && pwd)"
source "$(dirname "$0")/../tests/support/session-x.sh"

session_x_ouvrir captures
TRAVAIL="$SESSION_X_TRAVAIL"

cp "$JEU"/pgvarlo "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$JEU"/WSon0*.wav "$JEU"/aide.htm "$TRAVAIL"/
# One player who starts, seven letters, sounds off; a few best scores of both vocabularies.
printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=60\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=0\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' \
  > "$TRAVAIL/options.ret"
printf '\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
  "2017   14/12/26  18:40  Aurel        2017    2" \
  "1250   14/12/26  09:15  Zo$(printf '\xe9')          1250    1" \
  "864    13/12/26  21:03  Aurel        864     2" \
  "432    14/12/26  10:02  Marc         432     1" \
  "75     15/12/26  07:55  Lucie        75      2" > "$TRAVAIL/bestscor.ret"

session_x_demarrer
export HOME="$TRAVAIL" # nothing of the caller's desktop settings

chercher() { # window name pattern: the id of the first visible one, within 15 s
  session_x_chercher "$1" || { echo "captures: the window '$1' did not appear" >&2; return 1; }
}
capture() { # window, file: the window with its frame
  import -frame -window "$1" "png:$SORTIE/$2"
}

(cd "$TRAVAIL" && exec ./pgvarlo > "$TRAVAIL/jeu.log" 2>&1) &
session_x_suivre $!
intro=$(chercher '^  Micro VARLO$')
timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null || true
sleep 0.5
capture "$intro" reglages.png

xdotool key --window "$intro" Return
jeu=$(chercher '^     VARLO$')
timeout 10 xdotool windowactivate --sync "$jeu" 2>/dev/null || true
sleep 1.5
for mot in fromage chanter; do
  xdotool type --delay 40 "$mot"
  sleep 2.8 # the marking shows one letter every 250 ms
done
capture "$jeu" partie.png

xdotool key alt+s
scores=$(chercher '^LES 30 MEILLEURS SCORES$')
sleep 0.8 # the list is read 200 ms after the window appears
capture "$scores" scores.png
