#!/usr/bin/env bash
# The keyboard of the best-scores window on a real desktop (Xvfb and openbox): after "Effacer les scores",
# answered "Non" or "Oui", the window manager gives the keyboard back to the best-scores window (its question
# stands over it), so Escape and Enter close it rather than reaching the game window behind. Screenshots of
# each step go to the output folder.
#   tests/windows/xvfb-scores-clavier.sh GAME_FOLDER OUTPUT_FOLDER
set -uo pipefail
jeu="$(cd "${1:-build/game}" && pwd)"
sortie="$(mkdir -p "${2:-captures-clavier}" && cd "${2:-captures-clavier}" && pwd)"
source "$(dirname "$0")/../support/session-x.sh"
session_x_jeu_construit "$jeu"

session_x_ouvrir clavier || exit 1
travail="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
cp "$jeu"/pgvarlo "$jeu"/varlodef.ret "$jeu"/varlodic.ret "$travail"/
# One player who starts (no draw message).
printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=60\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=0\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' \
  >"$travail/options.ret"
scores() {
  printf '\r\n%s\r\n%s\r\n' "864    13/12/26  21:03  Aurel        864     2" \
    "432    14/12/26  10:02  Marc         432     1" >"$travail/bestscor.ret"
}

echec=0
echouer() { echo "FAIL: $*"; echec=1; }
capture() { import -window root "png:$sortie/$1.png"; }
fermee() { # window id, tenths of a second
  local i
  for i in $(seq 1 "$2"); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

(cd "$travail" && exec ./pgvarlo >"$sortie/pgvarlo.log" 2>&1) &
pid=$!
session_x_suivre "$pid"
intro=$(session_x_chercher '^  Micro VARLO$' 20)
[ -n "$intro" ] || { echouer "no setup window"; exit 1; }
sleep 0.3
timeout 10 xdotool windowactivate --sync "$intro" && timeout 10 xdotool key Return
partie=$(session_x_chercher '^     VARLO$' 10)
[ -n "$partie" ] || { echouer "no game window"; exit 1; }
sleep 1

# Answer (by the keyboard or by a click), then the key that must close the best-scores window.
for cas in "Non Escape clavier" "Non Return souris" "Oui Escape souris" "Oui Return clavier" "Non Escape souris" \
  "Oui Return souris"; do
  set -- $cas
  reponse=$1 touche=$2 maniere=$3
  scores
  timeout 10 xdotool windowactivate --sync "$partie" && timeout 10 xdotool key alt+s
  fen=$(session_x_chercher '^LES 30 MEILLEURS SCORES$' 5)
  [ -n "$fen" ] || { echouer "$cas: no best-scores window"; continue; }
  sleep 0.6 # the list is read 200 ms after the window shows
  # "Effacer les scores" stands at the bottom right: 83 pixels from the right edge, 56 from the bottom.
  eval "$(xdotool getwindowgeometry --shell "$fen")"
  xdotool mousemove --window "$fen" $((WIDTH - 83)) $((HEIGHT - 56)) click 1
  question=$(session_x_chercher '^Micro Varlo$' 3)
  [ -n "$question" ] || { echouer "$cas: no question"; continue; }
  sleep 0.3
  capture "question-$reponse-$touche-$maniere"
  if [ "$maniere" = souris ]; then
    # The two buttons at the bottom right of the box: "Non" last, "Oui" before it.
    eval "$(xdotool getwindowgeometry --shell "$question")"
    if [ "$reponse" = Oui ]; then x=$((WIDTH - 140)); else x=$((WIDTH - 52)); fi
    xdotool mousemove --window "$question" "$x" $((HEIGHT - 24)) click 1
  elif [ "$reponse" = Oui ]; then
    xdotool key shift+Tab space # "Non" is the default button; Shift+Tab reaches "Oui"
  else
    xdotool key Return
  fi
  fermee "$question" 30 || echouer "$cas: the question stayed"
  sleep 0.4
  actif=$(xdotool getactivewindow 2>/dev/null)
  [ "$actif" = "$fen" ] || echouer "$cas: active window $actif after the question, not the best-scores window $fen"
  if [ "$reponse" = Oui ]; then
    [ "$(od -An -c "$travail/bestscor.ret" | tr -d ' ')" = '\r\n' ] || echouer "$cas: the table was not cleared"
  else
    grep -q Marc "$travail/bestscor.ret" || echouer "$cas: the table changed after Non"
  fi
  capture "apres-$reponse-$touche-$maniere"
  xdotool key "$touche" # to whatever window has the keyboard, as a player's key would go
  if ! fermee "$fen" 20; then
    echouer "$cas: $touche did not close the best-scores window"
    timeout 10 xdotool windowactivate --sync "$fen" && timeout 10 xdotool key Escape
    fermee "$fen" 20
  fi
  sleep 0.3
done
kill -0 "$pid" 2>/dev/null || echouer "the game ended"
[ "$echec" = 0 ] && echo "Escape and Enter close the best-scores window after each answer to its question"
exit $echec
