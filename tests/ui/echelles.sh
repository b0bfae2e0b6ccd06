#!/usr/bin/env bash
# The real program in real X windows under a window manager (openbox) at the scales of high-density screens,
# QT_SCALE_FACTOR 1, 1.5 and 2, in the "Contraste" scheme: the setup window and the game window keep their
# proportions (outer sizes the layout's times the scale), a judged row shows its two marks (the well-placed
# cell orange to its corner, the misplaced letter on a blue disc whose corners stay black) at the scaled
# places. Screenshots of both windows at each scale are kept in the artefacts folder for a person to look at
# (nothing cut, nothing blurred); that every picture has the screen's pixel ratio is checked offscreen
# (EchellesTest, run at scale 2 too).
#   echelles.sh <game folder> <artefacts folder> <varlo-data program>
set -uo pipefail
JEU="$1"
ART="$2"
DONNEES="$3"
source "$(dirname "$0")/../support/session-x.sh"
mkdir -p "$ART"
rm -f "$ART"/*.png "$ART"/*.txt "$ART"/*.log
session_x_ouvrir echelles || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
# A screen wide enough for the game window at twice its size.
SESSION_X_ECRAN=2560x1600x24
session_x_demarrer || exit 1
echec=0
echouer() { echo "FAIL $*"; echec=1; }

for _ in $(seq 840); do printf 'MAISON\tLieu d habitation\n'; done > "$TRAVAIL/m6.txt"
for _ in $(seq 840); do printf 'FROMAGE\tAliment\n'; done > "$TRAVAIL/m7.txt"
for _ in $(seq 840); do printf 'CHAPEAUX\tCoiffures\n'; done > "$TRAVAIL/m8.txt"
cat "$TRAVAIL/m6.txt" "$TRAVAIL/m6.txt" "$TRAVAIL/m7.txt" "$TRAVAIL/m7.txt" "$TRAVAIL/m8.txt" "$TRAVAIL/m8.txt" > "$TRAVAIL/mots.txt"
"$DONNEES" words --plain "$TRAVAIL/mots.txt" --out "$TRAVAIL/varlodef.ret" > /dev/null || { echo "FAIL: varlo-data"; exit 1; }

# The colour of a pixel of a picture, "r,g,b".
couleur() { # picture x y
  /usr/bin/convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info: 2>/dev/null
}
# s × a number, rounded.
fois() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%d", s * n + 0.5 }'; }

ORANGE="230,159,0"
BLEU="0,114,178"
NOIR="0,0,0"

echelle() { # scale
  local s="$1" nom="echelle-$1" dossier="$TRAVAIL/echelle-$1"
  mkdir -p "$dossier"
  cp "$JEU"/varlodic.ret "$JEU"/aide.htm "$JEU"/pgvarlo "$TRAVAIL/varlodef.ret" "$dossier"/
  printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=6\r\nNbLet=6\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=1\r\nSon=0\r\nArdu=1\r\nCouleur=4\r\nQuiDem=1\r\n' > "$dossier/options.ret"
  (cd "$dossier" && QT_SCALE_FACTOR="$s" exec ./pgvarlo > "$ART/$nom.log" 2>&1) &
  PID_JEU=$!
  session_x_suivre "$PID_JEU"
  local intro wid x y w h
  intro=$(session_x_chercher '^  Micro VARLO$')
  if [ -z "$intro" ]; then
    echouer "$nom: the setup window never mapped"; session_x_finir "$PID_JEU"; return
  fi
  sleep 0.5
  timeout 10 import -window "$intro" "$ART/$nom-reglages.png"
  read -r x y w h <<<"$(session_x_exterieur "$intro")"
  echo "$nom: setup window ${w}x${h} with its frame" >> "$ART/mesures.txt"
  echo "$s $w $h" >> "$TRAVAIL/reglages.txt"
  timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
  timeout 10 xdotool key --window "$intro" Return
  wid=$(session_x_chercher '^     VARLO$')
  if [ -z "$wid" ]; then
    echouer "$nom: the game window never mapped"; session_x_finir "$PID_JEU"; return
  fi
  sleep 1
  # The layout's size is the outer size: 900x528 times the scale, within 3 pixels (the window manager's frame
  # is drawn in device pixels, the window's inside is laid out in logical ones).
  read -r x y w h <<<"$(session_x_exterieur "$wid")"
  echo "$nom: game window ${w}x${h} with its frame" >> "$ART/mesures.txt"
  local lw lh
  lw=$(fois "$s" 900) lh=$(fois "$s" 528)
  [ $(( w - lw )) -ge -3 ] && [ $(( w - lw )) -le 3 ] && [ $(( h - lh )) -ge -3 ] && [ $(( h - lh )) -le 3 ] ||
    echouer "$nom: game window ${w}x${h} with its frame, expected ${lw}x${lh}"
  timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null
  timeout 20 xdotool type --delay 30 mszzzz
  sleep 2.5
  xdotool mousemove 0 0
  timeout 10 import -window "$wid" "$ART/$nom-jeu.png"
  # Row 1: cell 1 well placed, cell 2 misplaced. Cells of 6 letters in the window's inside: frame at
  # (368, 80), first cell 6 in, pitch 42, side 37, all times the scale.
  local x1 y1 x2 cote
  cote=$(fois "$s" 37)
  x1=$(fois "$s" 374) y1=$(fois "$s" 86) x2=$(fois "$s" 416)
  [ "$(couleur "$ART/$nom-jeu.png" $(( x1 + 3 )) $(( y1 + 3 )))" = "$ORANGE" ] ||
    echouer "$nom: the well-placed cell's corner is $(couleur "$ART/$nom-jeu.png" $(( x1 + 3 )) $(( y1 + 3 ))), not orange"
  [ "$(couleur "$ART/$nom-jeu.png" $(( x2 + 3 )) $(( y1 + 3 )))" = "$NOIR" ] ||
    echouer "$nom: the misplaced cell's corner is $(couleur "$ART/$nom-jeu.png" $(( x2 + 3 )) $(( y1 + 3 ))), not the black of the cell"
  [ "$(couleur "$ART/$nom-jeu.png" $(( x2 + 3 )) $(( y1 + cote / 2 )))" = "$BLEU" ] ||
    echouer "$nom: the misplaced cell's disc is $(couleur "$ART/$nom-jeu.png" $(( x2 + 3 )) $(( y1 + cote / 2 ))) at its left, not blue"
  session_x_finir "$PID_JEU"
}

for s in 1 1.5 2; do echelle "$s"; done

# The setup window keeps its proportions: width and height times the scale, within the frame's pixels (the
# window manager's title bar does not grow with the program's scale).
if [ -s "$TRAVAIL/reglages.txt" ]; then
  read -r _ w1 h1 < "$TRAVAIL/reglages.txt"
  while read -r s w h; do
    lw=$(fois "$s" "$w1") lh=$(fois "$s" "$h1")
    [ $(( w - lw )) -ge -40 ] && [ $(( w - lw )) -le 40 ] && [ $(( h - lh )) -ge -40 ] && [ $(( h - lh )) -le 40 ] ||
      echouer "setup window at scale $s: ${w}x${h}, expected about ${lw}x${lh}"
  done < "$TRAVAIL/reglages.txt"
fi
cat "$ART/mesures.txt" 2>/dev/null
[ "$echec" = 0 ] && echo "PASS: the windows at scales 1, 1.5 and 2"
exit "$echec"
