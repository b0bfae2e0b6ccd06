#!/usr/bin/env bash
# The installed game as a player meets it: installed into ~/.local of an empty home, started by its
# command from another folder, under a window manager. The first start shows the setup window and
# makes the player's data folder; closing it writes options.ret there. The second start, with settings
# written by this script (one player, six letters) and a word file whose every 6-letter word is MAISON,
# plays a game to its win and records it: bestscor.ret then lies in the player's data folder, and nothing
# was written in the install prefix nor in the working directory. Removing the install then leaves the
# player's files.
#   tests/install/jeu_installe.sh BUILD_FOLDER VARLO_DATA_TOOL OUTPUT_FOLDER
set -uo pipefail
BUILD="$1"
VARLO_DATA="$2"
ART="$3"
for outil in Xvfb xdotool wmctrl import openbox; do
  command -v "$outil" >/dev/null || { echo "SKIP: $outil is not installed"; exit 77; }
done
mkdir -p "$ART"
source "$(dirname "$0")/../support/session-x.sh"

session_x_ouvrir installe || exit 1
T="$SESSION_X_TRAVAIL"
PID=""
echec=0
echouer() { echo "FAIL: $*"; echec=1; }

# The player: an empty home, no XDG folders of his own but the runtime one. He installs into his home with
# the README's prefix ~/.local, where his own data folder lies too: the two must stay apart.
export HOME="$T/maison"
mkdir -p "$HOME" "$T/ailleurs"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
DONNEES="$HOME/.local/share/micro-varlo"
P="$HOME/.local"
cmake --install "$BUILD" --prefix "$P" > "$ART/install.log" 2>&1 || { echo "FAIL: cmake --install"; exit 1; }
cp "$BUILD/install_manifest.txt" "$T/installes.txt"
INSTALLE="$P/share/games/micro-varlo"
[ -f "$INSTALLE/varlodic.ret" ] || { echo "FAIL: the word files are not in $INSTALLE"; exit 1; }

# A word file where every 6-letter word is MAISON, so that the script knows the word to type.
liste="$T/liste.txt"
for section in "MAISON	Lieu d'habitation." "MAISON	Lieu d'habitation." "FROMAGE	Aliment." \
               "FROMAGE	Aliment." "CHAPEAUX	Coiffures." "CHAPEAUX	Coiffures."; do
  for _ in $(seq 840); do printf '%s\n' "$section"; done
done > "$liste"
"$VARLO_DATA" words --plain "$liste" --out "$INSTALLE/varlodef.ret" > /dev/null ||
  { echo "FAIL: the test word file could not be made"; exit 1; }
# The prefix's state, the player's data folder left out (and share/ itself, whose time changes as that
# folder is made in it).
etat_prefixe() {
  (cd "$P" && find . -path ./share/micro-varlo -prune -o ! -path ./share -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
}
etat_prefixe > "$T/prefixe-avant.txt"
session_x_demarrer || exit 1

lancer() {
  (cd "$T/ailleurs" && exec "$P/bin/micro-varlo" >> "$ART/jeu.log" 2>&1) &
  PID=$!
  session_x_suivre "$PID"
}
attendre_fin() {
  local _
  for _ in $(seq 1 100); do kill -0 "$PID" 2>/dev/null || { session_x_finir "$PID"; PID=""; return 0; }; sleep 0.1; done
  return 1
}

# First start: the setup window, the player's folder made; its close box writes the options there.
lancer
if ! intro=$(session_x_chercher '^  Micro VARLO$' 20); then
  import -window root "$ART/echec-demarrage.png"
  echo "FAIL: the installed game showed no setup window"; exit 1
fi
sleep 0.5
import -window root "$ART/1-reglages.png"
[ -d "$DONNEES" ] || echouer "the player's data folder $DONNEES was not made on the first start"
[ "$(stat -c %a "$DONNEES" 2>/dev/null)" = 700 ] || echouer "the player's data folder is not private"
wmctrl -c '  Micro VARLO'
attendre_fin || echouer "the game did not end with its setup window"
[ "$(grep -c $'\r$' "$DONNEES/options.ret" 2>/dev/null)" = 13 ] || echouer "options.ret was not written in $DONNEES"
grep -q $'^NomJ1=Aurel\r$' "$DONNEES/options.ret" 2>/dev/null || echouer "options.ret does not hold the defaults"

# Second start: one player, six letters, "Facile", four points to win, no sound.
printf 'NomJ1=Ana\xefs\r\nNomJ2=Ninette\r\nMaxPoint=4\r\nNbLet=6\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=1\r\nJeu\xe02=0\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=1\r\n' \
  > "$DONNEES/options.ret"
lancer
intro=$(session_x_chercher '^  Micro VARLO$' 20) || { echo "FAIL: no setup window on the second start"; exit 1; }
timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
sleep 0.5
xdotool key --window "$intro" Return
jeu=$(session_x_chercher '^     VARLO$' 10) || { import -window root "$ART/echec-jeu.png"; echo "FAIL: no game window"; exit 1; }
sleep 1.2
timeout 10 xdotool windowactivate --sync "$jeu" 2>/dev/null
import -window root "$ART/2-partie.png"

# Four words, each closed by the message of its definition; then the end of the game, the dialog and the
# question of the best scores.
for mot in 1 2 3 4; do
  timeout 10 xdotool windowactivate --sync "$jeu" 2>/dev/null
  xdotool type --delay 40 maison
  if ! boite=$(session_x_chercher '^Micro Varlo$' 10); then
    import -window root "$ART/echec-mot-$mot.png"
    echouer "no message after the word $mot"
    break
  fi
  [ "$mot" = 4 ] && import -window root "$ART/3-fin-de-partie.png"
  timeout 10 xdotool windowactivate --sync "$boite" 2>/dev/null
  xdotool key Return
  sleep 0.4
done
if dialogue=$(session_x_chercher '^      Micro Varlo$' 10); then
  timeout 10 xdotool windowactivate --sync "$dialogue" 2>/dev/null
  import -window root "$ART/4-bravo.png"
  # A real key press ("OUI"): a key sent to the window alone (xdotool --window) would also reach the
  # question that follows and answer it.
  xdotool key Return
else
  echouer "no end-of-game dialog"
fi
if question=$(session_x_chercher '^Enregistrement' 10); then
  timeout 10 xdotool windowactivate --sync "$question" 2>/dev/null
  sleep 0.3
  import -window root "$ART/5-enregistrement.png"
  [ -e "$DONNEES/bestscor.ret" ] && echouer "the win was recorded before the question was answered"
  xdotool key Return
else
  echouer "the best scores were not offered"
fi
for _ in $(seq 1 50); do [ -s "$DONNEES/bestscor.ret" ] && break; sleep 0.1; done
ligne=$(sed -n 2p "$DONNEES/bestscor.ret" 2>/dev/null | tr -d '\r')
[ "${#ligne}" = 46 ] && [ "${ligne:24:5}" = "Ana$(printf '\xef')s" ] ||
  echouer "bestscor.ret in $DONNEES does not hold the win: '$ligne'"
[ "$(head -c 2 "$DONNEES/bestscor.ret" 2>/dev/null | od -An -c | tr -d ' ')" = '\r\n' ] ||
  echouer "bestscor.ret does not start with its empty line"
sleep 0.5
import -window root "$ART/6-apres.png"
kill "$PID" 2>/dev/null
attendre_fin

# Nothing written anywhere but in the player's data folder.
etat_prefixe > "$T/prefixe-apres.txt"
diff "$T/prefixe-avant.txt" "$T/prefixe-apres.txt" > "$ART/prefixe.diff" || echouer "the install prefix changed: $(cat "$ART/prefixe.diff")"
[ -z "$(ls -A "$T/ailleurs")" ] || echouer "files written in the working directory: $(ls -A "$T/ailleurs")"
ls -A "$DONNEES" > "$ART/donnees.txt"
[ "$(LC_ALL=C sort "$ART/donnees.txt" | tr '\n' ' ')" = "bestscor.ret options.ret " ] ||
  echouer "the player's data folder holds: $(tr '\n' ' ' < "$ART/donnees.txt")"

# Removing the install (every file it listed, and its data folder) leaves the player's files.
xargs -d '\n' rm -f < "$T/installes.txt"
rm -rf "$INSTALLE"
[ -s "$DONNEES/bestscor.ret" ] && [ -s "$DONNEES/options.ret" ] ||
  echouer "removing the install removed the player's files: $(ls -A "$DONNEES" 2>&1 | tr '\n' ' ')"

[ "$echec" = 0 ] && echo "the installed game played a won game; the player's files are in $DONNEES only"
exit $echec
