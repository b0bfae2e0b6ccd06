#!/usr/bin/env bash
# The real program in a real X server: start-up shows the setup window, a second copy is refused with its
# message and ends, and Enter ("Jouer...") opens the game window, the options being written first.
# Screenshots are kept in the artefacts folder.
#   programme_reel.sh <game folder> <artefacts folder>
set -uo pipefail
JEU="$1"
ART="$2"
mkdir -p "$ART"
for f in pgvarlo varlodef.ret varlodic.ret; do
  [ -f "$JEU/$f" ] || { echo "SKIP: $JEU/$f not built"; exit 77; }
done
command -v xvfb-run > /dev/null && command -v xdotool > /dev/null || { echo "SKIP: no xvfb-run/xdotool"; exit 77; }
if [ -z "${VARLO_REEL_DANS_X:-}" ]; then
  export VARLO_REEL_DANS_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d /tmp/varlo-xdg.XXXXXX)"
chmod 700 "$XDG_RUNTIME_DIR"
TRAVAIL="$(mktemp -d /tmp/varlo-reel.XXXXXX)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$TRAVAIL" "$XDG_RUNTIME_DIR"' EXIT
cp "$JEU"/pgvarlo "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$TRAVAIL"/
cp "$JEU"/WSon0*.wav "$JEU"/aide.htm "$TRAVAIL"/ 2>/dev/null
# Two players, 7 letters, player 1 starts (no drawing message).
printf 'NomJ1=Paul\r\nNomJ2=Zo\xe9\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=30\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=1\r\nSon=0\r\nArdu=2\r\nCouleur=1\r\nQuiDem=1\r\n' > "$TRAVAIL/options.ret"

echec=0
echouer() { echo "FAIL: $*"; echec=1; }
chercher() { # window name pattern, tenths of a second
  local w="" i
  for i in $(seq 1 "$2"); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}

(cd "$TRAVAIL" && exec ./pgvarlo > "$ART/premier.log" 2>&1) &
premier=$!
pids+=("$premier")
intro=$(chercher '^  Micro VARLO$' 200)
[ -n "$intro" ] || { echouer "the setup window never showed"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$intro")"
[ "$WIDTH" = 468 ] && [ "$HEIGHT" = 550 ] || echouer "setup window ${WIDTH}x${HEIGHT}, expected 468x550"
sleep 0.3
import -window root "$ART/reglages.png"

# A second copy: its message, then it ends; the first one goes on.
(cd "$TRAVAIL" && exec ./pgvarlo > "$ART/second.log" 2>&1) &
second=$!
pids+=("$second")
boite=$(chercher '^Micro Varlo$' 100)
if [ -z "$boite" ]; then
  echouer "the second copy showed no message"
else
  import -window root "$ART/deuxieme-copie.png"
  xdotool windowfocus --sync "$boite" && xdotool key Return
fi
for _ in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && echouer "the second copy did not end"
kill -0 "$premier" 2>/dev/null || echouer "the first copy ended"

# "Jouer...": the game window opens (two players: 900 pixels wide) and the options are written.
rm -f "$TRAVAIL/options.ret"
xdotool windowfocus --sync "$intro" && xdotool key Return
jeu=$(chercher '^     VARLO$' 100)
if [ -z "$jeu" ]; then
  echouer "the game window never showed"
else
  eval "$(xdotool getwindowgeometry --shell "$jeu")"
  [ "$WIDTH" = 900 ] || echouer "game window ${WIDTH} wide, expected 900"
  sleep 0.5
  import -window root "$ART/jeu.png"
fi
grep -q $'^NbLet=7\r$' "$TRAVAIL/options.ret" 2>/dev/null || echouer "options.ret not written when the game window opened"
[ -z "$(xdotool search --onlyvisible --name '^  Micro VARLO$' 2>/dev/null)" ] || echouer "the setup window is still shown"
exit $echec
