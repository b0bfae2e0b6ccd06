#!/usr/bin/env bash
# The real program in a real X server with a window manager (tests/support/session-x.sh, whatever the
# caller's environment): start-up shows the setup window, a second copy (without the first one's runtime
# folder) is refused with its message and ends, and Enter ("Jouer...") opens the game window, the options
# being written first. Screenshots are kept in the artefacts folder.
#   programme_reel.sh <game folder> <artefacts folder>
set -uo pipefail
JEU="$1"
ART="$2"
mkdir -p "$ART"
source "$(dirname "$0")/../support/session-x.sh"
session_x_jeu_construit "$JEU"

session_x_ouvrir reel || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
cp "$JEU"/pgvarlo "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$TRAVAIL"/
cp "$JEU"/WSon0*.wav "$JEU"/aide.htm "$TRAVAIL"/ 2>/dev/null
# Two players, 7 letters, player 1 starts (no drawing message).
printf 'NomJ1=Paul\r\nNomJ2=Zo\xe9\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=30\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=1\r\nSon=0\r\nArdu=2\r\nCouleur=1\r\nQuiDem=1\r\n' > "$TRAVAIL/options.ret"

echec=0
echouer() { echo "FAIL: $*"; echec=1; }

(cd "$TRAVAIL" && exec ./pgvarlo > "$ART/premier.log" 2>&1) &
premier=$!
session_x_suivre "$premier"
intro=$(session_x_chercher '^  Micro VARLO$' 20)
[ -n "$intro" ] || { echouer "the setup window never showed"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$intro")"
[ "$WIDTH" = 468 ] && [ "$HEIGHT" = 550 ] || echouer "setup window ${WIDTH}x${HEIGHT}, expected 468x550"
sleep 0.3
import -window root "$ART/reglages.png"

# A second copy, started without the runtime folder the first one had (as from another terminal or a
# launcher): the same player's lock, so its message, then it ends; the first one goes on.
(cd "$TRAVAIL" && exec env -u XDG_RUNTIME_DIR ./pgvarlo > "$ART/second.log" 2>&1) &
second=$!
session_x_suivre "$second"
boite=$(session_x_chercher '^Micro Varlo$' 10)
if [ -z "$boite" ]; then
  echouer "the second copy showed no message"
else
  import -window root "$ART/deuxieme-copie.png"
  timeout 10 xdotool windowactivate --sync "$boite" 2>/dev/null
  xdotool key Return
fi
for _ in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && echouer "the second copy did not end"
kill -0 "$premier" 2>/dev/null || echouer "the first copy ended"

# "Jouer...": the game window opens (two players: 900 pixels wide) and the options are written.
rm -f "$TRAVAIL/options.ret"
timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
xdotool key Return
jeu=$(session_x_chercher '^     VARLO$' 10)
if [ -z "$jeu" ]; then
  echouer "the game window never showed"
else
  sleep 0.5
  read -r _ _ largeur _ <<<"$(session_x_exterieur "$jeu")"
  [ "$largeur" = 900 ] || echouer "game window ${largeur} wide with its frame, expected 900"
  import -window root "$ART/jeu.png"
fi
grep -q $'^NbLet=7\r$' "$TRAVAIL/options.ret" 2>/dev/null || echouer "options.ret not written when the game window opened"
[ -z "$(xdotool search --onlyvisible --name '^  Micro VARLO$' 2>/dev/null)" ] || echouer "the setup window is still shown"
exit $echec
