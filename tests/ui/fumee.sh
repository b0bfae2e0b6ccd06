#!/usr/bin/env bash
# Smoke test of the real program in a real X window: for a 6-, 7- and 8-letter game, two players and
# one, the window must map at its size, typed letters must reach the answer row, and the screenshot
# must show the grid in its colour. Screenshots and figures (start-up time, peak memory, key to screen)
# are kept in the artefacts folder.
#   fumee.sh <game folder> <artefacts folder>
set -uo pipefail
JEU="$1"
ART="$2"
mkdir -p "$ART"

# Our own X server on a display number drawn at random far from the usual ones (:0, :99...): other
# tests on this machine start servers of their own, and a number chosen by a rule they share
# (xvfb-run -a, Xvfb -displayfd) can collide with one of theirs or lose its socket to it. -noreset:
# otherwise the server resets each time its last client (one game) ends, and refuses the next game's
# connection while it does.
XPID=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  n=$(( 300 + RANDOM % 600 ))
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null &
  XPID=$!
  for _ in $(seq 1 500); do
    [ -S "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$XPID" 2>/dev/null || break
    sleep 0.01
  done
  if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$XPID" 2>/dev/null; then
    export DISPLAY=":$n"
    break
  fi
  kill "$XPID" 2>/dev/null
  XPID=""
done
if [ -z "$XPID" ]; then
  echo "FAIL: no X server could be started"; exit 1
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d /tmp/varlo-xdg.XXXXXX)"
chmod 700 "$XDG_RUNTIME_DIR"
TRAVAIL="$(mktemp -d /tmp/varlo-fumee.XXXXXX)"
trap 'kill "$XPID" 2>/dev/null; rm -rf "$TRAVAIL" "$XDG_RUNTIME_DIR"' EXIT
CONVERT=/usr/bin/convert
echots() { date +%s%N; }
echec=0
: > "$ART/mesures.txt"

# options.ret for a known setup: lines in their fixed order, Windows-1252, CR LF.
options() { # nbLet jeuA2
  printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=6\r\nNbLet=%s\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=%s\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' "$1" "$2"
}

# The first visible window whose title matches, polled every 10 ms for at most 15 s.
chercher() {
  local w=""
  for _ in $(seq 1 1500); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    kill -0 "$XPID" 2>/dev/null || break
    sleep 0.01
  done
  echo "$w"
}

# Pixels of an exact colour in a picture.
compter() { # picture r g b
  "$CONVERT" "$1" -fill black +opaque "rgb($2,$3,$4)" -fill white -opaque "rgb($2,$3,$4)" \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

partie() { # nbLet jeuA2 expected-width word
  if ! kill -0 "$XPID" 2>/dev/null; then
    echo "FAIL: the X server is gone"; echec=1; return
  fi
  local n="$1" j="$2" largeur="$3" mot="$4" nom="jeu-$1-lettres-$([ "$2" = 1 ] && echo deux || echo un)-joueur"
  local dossier="$TRAVAIL/$nom"
  mkdir -p "$dossier"
  cp "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$JEU"/WSon0*.wav "$JEU"/aide.htm "$JEU"/pgvarlo "$dossier"/
  options "$n" "$j" > "$dossier/options.ret"

  local t0 t1 t2 t3 wid intro pid
  t0=$(echots)
  (cd "$dossier" && exec ./pgvarlo > "$ART/$nom.log" 2>&1) &
  pid=$!
  # The setup window first; "Jouer..." (Enter) opens the game window. Windows are looked for every
  # 10 ms (the --sync option of xdotool only looks twice a second).
  intro=$(chercher '^  Micro VARLO$')
  t1=$(echots)
  if [ -z "$intro" ]; then
    echo "FAIL $nom: the setup window never mapped"; echec=1; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return
  fi
  timeout 10 xdotool windowfocus --sync "$intro" 2>/dev/null
  t2=$(echots)
  timeout 10 xdotool key --window "$intro" Return
  wid=$(chercher '^     VARLO$')
  t3=$(echots)
  if [ -z "$wid" ]; then
    echo "FAIL $nom: the game window never mapped"; echec=1; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return
  fi
  echo "$nom: start to setup window shown $(( (t1 - t0) / 1000000 )) ms" >> "$ART/mesures.txt"
  echo "$nom: Enter in the setup window to game window shown $(( (t3 - t2) / 1000000 )) ms" >> "$ART/mesures.txt"
  eval "$(timeout 10 xdotool getwindowgeometry --shell "$wid")"
  if [ "$WIDTH" != "$largeur" ] || [ "$HEIGHT" != 528 ]; then
    echo "FAIL $nom: window ${WIDTH}x${HEIGHT}, expected ${largeur}x528"; echec=1
  fi
  # Centred across, a quarter of the free height from the top (no window manager: no frame).
  if [ "$X" != $(( (1280 - largeur) / 2 )) ] || [ "$Y" != $(( (1024 - 528) / 4 )) ]; then
    echo "FAIL $nom: window at $X,$Y, expected $(( (1280 - largeur) / 2 )),$(( (1024 - 528) / 4 ))"; echec=1
  fi
  sleep 0.3
  timeout 10 import -window "$wid" "$ART/$nom-vide.png"
  local avant apres grille
  avant=$(compter "$ART/$nom-vide.png" 255 255 255)
  timeout 10 xdotool windowfocus --sync "$wid"
  local k0 k1
  k0=$(echots)
  timeout 20 xdotool type --delay 30 "$mot"
  k1=$(echots)
  sleep 0.1
  timeout 10 import -window "$wid" "$ART/$nom.png"
  apres=$(compter "$ART/$nom.png" 255 255 255)
  grille=$(compter "$ART/$nom.png" 0 0 192)
  # CoulGrille of the turquoise scheme fills every cell the player has not marked.
  local minimum=$(( n * n * 20 ))
  if [ "${grille:-0}" -lt "$minimum" ]; then
    echo "FAIL $nom: only ${grille:-0} pixels of the grid colour RGB(0,0,192)"; echec=1
  fi
  # Typed capitals are black on the white answer cells: fewer white pixels than before.
  if [ "${apres:-0}" -ge "${avant:-0}" ]; then
    echo "FAIL $nom: the typed letters did not reach the answer row ($avant -> $apres white pixels)"; echec=1
  fi
  # The row is judged 350 ms after the last key, then marked letter by letter.
  sleep 2.5
  timeout 10 import -window "$wid" "$ART/$nom-jugee.png"
  if [ "$n" = 6 ] && [ "$j" = 1 ]; then
    # The other two schemes and the pause, as pictures to look at.
    timeout 10 xdotool mousemove --window "$wid" 52 160 click 1
    sleep 0.3
    timeout 10 import -window "$wid" "$ART/$nom-gris.png"
    timeout 10 xdotool mousemove --window "$wid" 52 160 click 1
    sleep 0.3
    timeout 10 import -window "$wid" "$ART/$nom-paille.png"
    timeout 10 xdotool mousemove --window "$wid" 52 96 click 1
    sleep 0.3
    timeout 10 import -window "$wid" "$ART/$nom-pause.png"
  fi
  echo "$nom: xdotool typing of ${#mot} keys $(( (k1 - k0) / 1000000 )) ms" >> "$ART/mesures.txt"
  echo "$nom: peak memory $(grep VmHWM /proc/$pid/status | awk '{print $2, $3}')" >> "$ART/mesures.txt"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

partie 6 1 900 maison
partie 7 1 900 fromage
partie 8 1 900 chapeaux
partie 6 0 696 maison
partie 7 0 696 fromage
partie 8 0 696 chapeaux
cat "$ART/mesures.txt"
exit $echec
