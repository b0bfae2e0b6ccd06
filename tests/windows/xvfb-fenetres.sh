#!/usr/bin/env bash
# Real-window run of the best-scores and about windows during a game, on a virtual X screen.
# Starts pgvarlo in a copy of the game folder (with a small bestscor.ret), plays from the setup
# window, opens and closes "Scores" and "À propos" with the game window's shortcuts, and saves a
# screenshot of each step in the output folder. Ends with an error when a window fails to appear or
# to close.
#   tests/windows/xvfb-fenetres.sh [game folder] [output folder]
set -euo pipefail
jeu="$(cd "${1:-build/game}" && pwd)"
sortie="$(mkdir -p "${2:-captures-fenetres}" && cd "${2:-captures-fenetres}" && pwd)"
[ -x "$jeu/pgvarlo" ] || { echo "no $jeu/pgvarlo: build pgvarlo and varlo_game_data first" >&2; exit 2; }

travail="$(mktemp -d /tmp/varlo-fenetres.XXXXXX)"
export XDG_RUNTIME_DIR="$travail/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$jeu" "$travail/game"

# Five wins, one name with an accent (Windows-1252 byte E9), both vocabularies.
printf '\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
  "864    13/12/26  21:03  Aurel        864     2" \
  "1250   14/12/26  09:15  Zo$(printf '\xe9')          1250    1" \
  "432    14/12/26  10:02  Marc         432     1" \
  "2017   14/12/26  18:40  Aurel        2017    2" \
  "75     15/12/26  07:55  Lucie        75      2" >"$travail/game/bestscor.ret"

# One player who starts (no draw message), seven letters.
printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=60\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=0\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' \
  >"$travail/game/options.ret"

xvfb_pid="" jeu_pid=""
finir() {
  [ -n "$jeu_pid" ] && kill "$jeu_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT

# A display number chosen by the server itself (a fixed one races with a server still shutting down).
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$travail/affichage" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$travail/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$travail/affichage")"

capture() { import -window root "png:$sortie/$1.png"; echo "saved $sortie/$1.png"; }
attendre_fenetre() {
  local ids
  ids="$(timeout 10 xdotool search --sync --onlyvisible --name "$1")" || return 1
  echo "${ids%%$'\n'*}"
}
attendre_fermeture() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the window '$1' did not close" >&2
  return 1
}
touches() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool key --delay 60 "${@:2}"; }

(cd "$travail/game" && exec ./pgvarlo) &
jeu_pid=$!

# The setup window comes first: "Jouer..." (Return) opens the game window.
jouer=""
for _ in $(seq 150); do
  if jouer="$(xdotool search --onlyvisible --name '^     VARLO$' 2>/dev/null)"; then
    jouer="${jouer%%$'\n'*}"
    break
  fi
  if intro="$(xdotool search --onlyvisible --name '^  Micro VARLO$' 2>/dev/null)"; then
    sleep 0.5
    touches "${intro%%$'\n'*}" Return
    sleep 0.5
  fi
  sleep 0.1
done
[ -n "$jouer" ] || { capture echec; echo "no game window" >&2; exit 1; }
sleep 1.5
touches "$jouer" b o n
sleep 0.5
capture 1-partie

touches "$jouer" alt+s # "Scores" (its shortcut)
scores="$(attendre_fenetre '^LES 30 MEILLEURS SCORES$')" || { capture echec-scores; echo "no best-scores window" >&2; exit 1; }
sleep 0.6 # the list is read 200 ms after the window appears
capture 2-scores
touches "$scores" Escape
attendre_fermeture '^LES 30 MEILLEURS SCORES$'
sleep 0.3
capture 3-apres-scores

touches "$jouer" alt+a # "À propos" (its shortcut)
apropos="$(attendre_fenetre '^  A propos de$')" || { echo "no about window" >&2; exit 1; }
sleep 0.5
capture 4-apropos
touches "$apropos" Escape
attendre_fermeture '^  A propos de$'
sleep 0.5
capture 5-apres-apropos
echo "best-scores and about windows opened and closed during a game"
