#!/usr/bin/env bash
# The portable game started from another folder (./g/pgvarlo from the folder above, as from a terminal, a
# launcher or a link), in a real X server with a window manager (tests/support/session-x.sh): it finds its
# lexicon, its options and its best scores beside the program, writes them there and nothing in the working
# directory; the best-scores window lists a six- and a five-digit score at their true ranks (1 and 2) above
# sixty scores of 9000 and trims the table to the 60 best. Screenshots are kept in the artefacts folder.
#   dossier_du_programme.sh <game folder> <artefacts folder>
set -uo pipefail
JEU="$1"
ART="$2"
mkdir -p "$ART"
source "$(dirname "$0")/../support/session-x.sh"
session_x_jeu_construit "$JEU"

session_x_ouvrir ailleurs || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
G="$TRAVAIL/g"
mkdir -p "$G"
cp "$JEU"/pgvarlo "$JEU"/varlodef.ret "$JEU"/varlodic.ret "$G"/
cp "$JEU"/WSon0*.wav "$JEU"/aide.htm "$G"/ 2>/dev/null
# One player named Loin, 7 letters: the game window is then 696 pixels wide (the defaults give 900).
printf 'NomJ1=Loin\r\nNomJ2=Zo\xe9\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=60\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=0\r\nSon=0\r\nArdu=2\r\nCouleur=1\r\nQuiDem=1\r\n' > "$G/options.ret"
# 61 entries: 30 games at 9000, a five-digit record, 29 more at 9000, then a six-digit one recorded last.
entree() { # score day name ardu
  printf '%-7s%02d/12/26  20:%02d  %-13s%-7s %s\r\n' "$1" "$2" "$2" "$3" "$1" "$4"
}
{
  printf '\r\n'
  for i in $(seq 1 30); do entree 9000 "$i" "Joueur$i" 1; done
  entree 21589 14 Rapide 2
  for i in $(seq 31 59); do entree 9000 $(( i % 28 + 1 )) "Joueur$i" 2; done
  entree 100000 15 Eclair 1
} > "$G/bestscor.ret"
[ "$(wc -l < "$G/bestscor.ret")" = 62 ] || { echo "FAIL: fixture of $(wc -l < "$G/bestscor.ret") lines"; exit 1; }

echec=0
echouer() { echo "FAIL: $*"; echec=1; }

(cd "$TRAVAIL" && exec ./g/pgvarlo > "$ART/ailleurs.log" 2>&1) &
pid=$!
session_x_suivre "$pid"
# The setup window, or a message box of the game (the lexicon reported missing) in its place.
intro=$(session_x_chercher '^(  Micro VARLO|Micro Varlo)$' 20)
[ -n "$intro" ] || { echouer "the setup window never showed"; exit 1; }
if [ "$(xdotool getwindowname "$intro")" = "Micro Varlo" ]; then
  sleep 0.3
  import -window root "$ART/ailleurs-message.png"
  echouer "a message at start-up instead of the setup window: the files beside the program were not found"
  exit 1
fi
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^Micro Varlo$' 2>/dev/null)" ] || echouer "a message box at start-up"
import -window root "$ART/ailleurs-reglages.png"

timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
xdotool key Return
partie=$(session_x_chercher '^     VARLO$' 10)
[ -n "$partie" ] || { echouer "the game window never showed"; exit 1; }
sleep 1
read -r _ _ largeur _ <<<"$(session_x_exterieur "$partie")"
[ "$largeur" = 696 ] || echouer "game window ${largeur} wide, expected 696: the options beside the program were not read"
grep -q $'^NomJ1=Loin\r$' "$G/options.ret" || echouer "options.ret beside the program lost its name"
[ ! -e "$TRAVAIL/options.ret" ] || echouer "options.ret written in the working directory"

timeout 10 xdotool windowactivate --sync "$partie" 2>/dev/null
xdotool key alt+s
fen=$(session_x_chercher '^LES 30 MEILLEURS SCORES$' 10)
if [ -z "$fen" ]; then
  echouer "no best-scores window"
else
  sleep 1 # the list is read 200 ms after the window shows
  [ -z "$(xdotool search --onlyvisible --name '^Micro Varlo$' 2>/dev/null)" ] || echouer "a message over the best-scores window"
  import -window root "$ART/ailleurs-scores-ecran.png"
  import -window "$fen" "$ART/ailleurs-scores.png"
  # Opened with 61 entries, the table is trimmed to the 60 best, in rank order: the 100000, the 21589, then
  # the 9000s in their order, the last of them dropped.
  lignes=$(wc -l < "$G/bestscor.ret")
  [ "$lignes" = 61 ] || echouer "bestscor.ret holds $lignes lines after the trimming, expected 61"
  [ "$(sed -n 2p "$G/bestscor.ret" | cut -c1-7)" = "100000 " ] || echouer "rank 1 is not the 100000"
  [ "$(sed -n 3p "$G/bestscor.ret" | cut -c1-7)" = "21589  " ] || echouer "rank 2 is not the 21589"
  grep -q 'Joueur59' "$G/bestscor.ret" && echouer "the last 9000 was kept"
  [ ! -e "$TRAVAIL/bestscor.ret" ] || echouer "bestscor.ret made in the working directory"
  timeout 10 xdotool windowactivate --sync "$fen" 2>/dev/null
  xdotool key Escape
  session_x_attendre_fermeture '^LES 30 MEILLEURS SCORES$' 5 || echouer "the best-scores window stayed"
fi
kill -0 "$pid" 2>/dev/null || echouer "the game ended"
cp "$G/bestscor.ret" "$ART/bestscor-apres.ret"
exit $echec
