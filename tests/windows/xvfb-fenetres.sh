#!/usr/bin/env bash
# Real-window run of the best-scores and about windows during a game, one- and two-player, on a private X
# desktop with a window manager (tests/support/session-x.sh). Starts pgvarlo in a copy of the game folder
# (with a small bestscor.ret), plays from the setup window, opens and closes "Scores" and "À propos" with
# the game window's shortcuts, and saves a screenshot of each step, the window over the board, in the output
# folder. Ends with an error when a window fails to appear or to close, or the game window does not get the
# keys back after it.
#   tests/windows/xvfb-fenetres.sh [game folder] [output folder]
set -uo pipefail
jeu="$(cd "${1:-build/game}" && pwd)"
sortie="$(mkdir -p "${2:-captures-fenetres}" && cd "${2:-captures-fenetres}" && pwd)"
[ -x "$jeu/pgvarlo" ] || { echo "no $jeu/pgvarlo: build pgvarlo and varlo_game_data first" >&2; exit 2; }
source "$(dirname "$0")/../support/session-x.sh"

session_x_ouvrir fenetres || exit 1
travail="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
rm -f "$sortie"/*.png

capture() { import -window root "png:$sortie/$1.png"; echo "saved $sortie/$1.png"; }
echec=0
echouer() { echo "FAIL $*" >&2; echec=1; }
touches() { timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null; timeout 10 xdotool key --delay 60 "${@:2}"; }
# White pixels of the game window: a typed capital is black on a white answer cell.
blancs() { timeout -k 5 10 import -window "$jouer" "png:$travail/blancs.png" && session_x_compter "$travail/blancs.png" 255 255 255; }
# Types keys on the game window and waits until the answer row shows a letter more (fewer white pixels).
lettre_recue() { # keys...
  local avant n
  avant=$(blancs) || return 1
  touches "$jouer" "$@"
  moins_blanc() { n=$(blancs) && [ "$n" -lt "$avant" ]; }
  session_x_attendre 5 moins_blanc
}

partie() { # jeuA2 (0 one player, 1 two players)
  local j="$1" nom
  nom="$([ "$j" = 1 ] && echo deux || echo un)-joueur"
  rm -rf "$travail/game"
  cp -r "$jeu" "$travail/game"
  # Five wins, one name with an accent (Windows-1252 byte E9), both vocabularies.
  printf '\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
    "864    13/12/26  21:03  Aurel        864     2" \
    "1250   14/12/26  09:15  Zo$(printf '\xe9')          1250    1" \
    "432    14/12/26  10:02  Marc         432     1" \
    "2017   14/12/26  18:40  Aurel        2017    2" \
    "75     15/12/26  07:55  Lucie        75      2" >"$travail/game/bestscor.ret"
  # Player 1 starts (no draw message), seven letters.
  printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=10\r\nNbLet=7\r\nTpsPartie=15\r\nTps=60\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=%s\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' \
    "$j" >"$travail/game/options.ret"

  (cd "$travail/game" && exec ./pgvarlo > "$sortie/$nom.log" 2>&1) &
  jeu_pid=$!
  session_x_suivre "$jeu_pid"
  # The setup window comes first: "Jouer..." (Return) opens the game window.
  local intro jouer scores apropos
  intro="$(session_x_chercher '^  Micro VARLO$')"
  [ -n "$intro" ] || { capture "$nom-echec"; echouer "$nom: no setup window"; return; }
  sleep 0.5
  touches "$intro" Return
  jouer="$(session_x_chercher '^     VARLO$')"
  [ -n "$jouer" ] || { capture "$nom-echec"; echouer "$nom: no game window"; return; }
  sleep 1.5 # the game takes keys half a second after its window opens
  lettre_recue b || echouer "$nom: the typed letters did not reach the answer row"
  touches "$jouer" o n
  capture "$nom-1-partie"

  touches "$jouer" alt+s # "Scores" (its shortcut)
  scores="$(session_x_chercher '^LES 30 MEILLEURS SCORES$' 10)"
  [ -n "$scores" ] || { capture "$nom-echec-scores"; echouer "$nom: no best-scores window"; return; }
  sleep 0.6 # the list is read 200 ms after the window appears
  capture "$nom-2-scores"
  touches "$scores" Escape
  session_x_attendre_fermeture '^LES 30 MEILLEURS SCORES$' || echouer "$nom: the best-scores window did not close"
  # Back on the game window, the keys reach the board again.
  lettre_recue j || echouer "$nom: after the best-scores window the keys did not reach the board"
  capture "$nom-3-apres-scores"

  touches "$jouer" alt+a # "À propos" (its shortcut)
  apropos="$(session_x_chercher '^  A propos de$' 10)"
  [ -n "$apropos" ] || { capture "$nom-echec-apropos"; echouer "$nom: no about window"; return; }
  sleep 0.5
  capture "$nom-4-apropos"
  touches "$apropos" Escape
  session_x_attendre_fermeture '^  A propos de$' || echouer "$nom: the about window did not close"
  # Back on the game window, the keys reach the board: Space is no command ("Nouveau" would ask). The letter
  # typed after it is seen in the answer row first, so Space has been handled when a question is looked for.
  lettre_recue space u || echouer "$nom: after the about window the keys did not reach the board"
  [ -z "$(session_x_chercher '^Micro Varlo$' 0)" ] || { echouer "$nom: Space after the about window pressed a command"; timeout 10 xdotool key Escape; }
  capture "$nom-5-apres-apropos"
  session_x_finir "$jeu_pid"
  echo "$nom: best-scores and about windows opened and closed during a game"
}

partie 0
partie 1
exit $echec
