#!/usr/bin/env bash
# The game window under a window manager whose title bar is thick (openbox with a 22-point title font, as a
# player who enlarges the desktop's fonts has): its inside is never smaller than what its layout fills, so
# the command column, down to the exit door, shows whole, pixel for pixel as under openbox's own theme.
# Screenshots of both windows are kept in the artefacts.
#   titre-epais.sh <game folder> <artefacts folder>
set -uo pipefail
JEU="$1"
ART="$2"
source "$(dirname "$0")/../support/session-x.sh"
mkdir -p "$ART"
rm -f "$ART"/*
session_x_ouvrir titre || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
cp "$JEU"/pgvarlo "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$JEU"/aide.htm "$TRAVAIL"/
echec=0

# Opens a two-player game and photographs its inside into $ART/$1.png; prints "WIDTH HEIGHT TOP" (the inside's
# size and the frame's top).
photographier() { # name
  printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=4\r\nNbLet=6\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=1\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' > "$TRAVAIL/options.ret"
  (cd "$TRAVAIL" && exec ./pgvarlo > "$ART/jeu-$1.log" 2>&1) &
  local jeu=$! intro wid
  session_x_suivre "$jeu"
  intro=$(session_x_chercher '^  Micro VARLO$' 30) || { echo "FAIL: the setup window never mapped ($1)" >&2; return 1; }
  timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
  timeout 10 xdotool key --window "$intro" Return
  wid=$(session_x_chercher '^     VARLO$' 30) || { echo "FAIL: the game window never mapped ($1)" >&2; return 1; }
  # The window settles once the frame has been drawn and checked (a quarter of a second in the game).
  local avant="" maintenant _
  for _ in $(seq 50); do
    maintenant=$(xwininfo -id "$wid" | grep -E 'Width|Height' | tr -d ' \n')
    [ -n "$avant" ] && [ "$maintenant" = "$avant" ] && break
    avant=$maintenant
    sleep 0.2
  done
  import -window "$wid" "$ART/$1.png" 2>/dev/null
  local w h
  w=$(xwininfo -id "$wid" | sed -n 's/ *Width: *//p')
  h=$(xwininfo -id "$wid" | sed -n 's/ *Height: *//p')
  read -r _ _ haut _ <<<"$(session_x_bords "$wid")"
  session_x_finir "$jeu"
  echo "$w $h $haut"
}

read -r w1 h1 t1 <<<"$(photographier theme-ordinaire)" || exit 1
# The same openbox with a 22-point title font.
sed 's#<size>8</size>#<size>22</size>#g' /etc/xdg/openbox/rc.xml > "$TRAVAIL/rc.xml"
grep -q '<size>22</size>' "$TRAVAIL/rc.xml" || { echo "FAIL: openbox's rc.xml has no title font size to change"; exit 1; }
HOME="$TRAVAIL" openbox --sm-disable --replace --config-file "$TRAVAIL/rc.xml" > /dev/null 2>&1 &
session_x_suivre $!
for _ in $(seq 100); do
  kill -0 "$SESSION_X_WM_PID" 2>/dev/null || break
  sleep 0.05
done
read -r w2 h2 t2 <<<"$(photographier titre-epais)" || exit 1
echo "theme-ordinaire: inside ${w1}x${h1}, title ${t1}; titre-epais: inside ${w2}x${h2}, title ${t2}" > "$ART/mesures.txt"
cat "$ART/mesures.txt"
[ "${t2:-0}" -gt "$(( ${t1:-0} + 10 ))" ] || { echo "FAIL: the thick theme did not thicken the title bar"; exit 1; }
# The command column (105 pixels wide), down to the door's lower edge (495 pixels from the top).
if ! session_x_identiques "$ART/theme-ordinaire.png" 105x496+0+0 "$ART/titre-epais.png" 105x496+0+0; then
  echo "FAIL: with a thick title bar the command column is cut or changed (inside ${w2}x${h2})"
  echec=1
fi
[ "$h2" -ge 496 ] || { echo "FAIL: the inside (${h2} high) is smaller than the layout fills (496)"; echec=1; }
[ "$echec" = 0 ] && echo "PASS: the game window under a thick title bar shows its layout whole"
exit "$echec"
