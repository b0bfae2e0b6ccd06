#!/usr/bin/env bash
# What the real screen reader says: Orca runs on a private X desktop with openbox and a private
# accessibility bus, over a one-player game in which the word to find is always MAISON. Orca writes
# everything it would say as "SPEECH OUTPUT: '...'" lines of its debug file; the test waits for each
# line it expects (with a bound, the machine may be loaded): the marks of a judged row, a command's name
# and key when Tab reaches it, the definition of a found word, "Bravo ! Aurel" when the end-of-game
# dialog opens. The game window read through AT-SPI names nothing of a second player. Orca's lines are
# kept as parole.txt in the artefacts, the accessible tree as arbre.txt.
#   orca.sh <game folder> <artefacts folder> <varlo-data program>
set -uo pipefail
source "$(dirname "$0")/../support/session-x.sh"
session_x_bus_prive VARLO_ORCA_SESSION "$0" "$@"
JEU="$1"
ART="$2"
DONNEES="$3"
mkdir -p "$ART"
rm -f "$ART"/*
session_x_ouvrir orca || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
command -v orca >/dev/null || { echo "FAIL: orca is not installed"; exit 1; }
session_x_demarrer || exit 1
session_x_bus_accessibilite

JOURNAL="$ART/orca-debug.txt"
PAROLE="$ART/parole.txt"
echec=0

# Orca's spoken lines so far, one a line (an utterance over several lines is joined with " / ").
parole() {
  /usr/bin/python3 - "$JOURNAL" <<'PY'
import re, sys
texte = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for m in re.finditer(r"SPEECH OUTPUT: '(.*?)' ?\{", texte.replace("\r", ""), re.S):
    print(" / ".join(l.strip() for l in m.group(1).split("\n")))
PY
}
# How many spoken lines match a fixed text.
compter() { parole | grep -cF -- "$1"; }
# Waits until more than N spoken lines match the text (at most the given seconds); fails otherwise.
attendre() { # text count-before seconds
  local _
  for _ in $(seq 1 $(( $3 * 10 ))); do
    [ "$(compter "$1")" -gt "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
exiger() { # what text count-before seconds
  if ! attendre "$2" "$3" "$4"; then
    echo "FAIL: Orca did not say $1: $2"
    echec=1
    return 1
  fi
}

mkdir -p "$TRAVAIL/maison" "$TRAVAIL/prefs"
# A fresh Orca, its settings in a folder of its own. Its debug file is written line by line only to a
# terminal (to a file, by blocks of 8 KiB): "script" gives it one and copies what it writes to the journal
# as it comes. No speech server is started (there is no sound here; Orca writes its lines all the same):
# the spawn command fails at once rather than leave a server behind.
SPEECHD_CMD=/bin/false HOME="$TRAVAIL/maison" \
  script -qfe -c "exec orca --debug-file=/dev/tty -u '$TRAVAIL/prefs'" "$JOURNAL" < /dev/null > /dev/null 2>&1 &
terminal=$!
session_x_suivre "$terminal"
for _ in $(seq 100); do
  orca=$(pgrep -P "$terminal" | head -1)
  [ -n "$orca" ] && break
  sleep 0.1
done
[ -n "${orca:-}" ] && session_x_suivre "$orca"
attendre "Screen reader on." 0 60 || { echo "FAIL: Orca did not start"; exit 1; }

session_x_jeu_trois_mots "$TRAVAIL" "$DONNEES" "$JEU" || exit 1
printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=4\r\nNbLet=6\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=0\r\nSon=0\r\nArdu=1\r\nCouleur=4\r\nQuiDem=1\r\n' > "$TRAVAIL/options.ret"
(cd "$TRAVAIL" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./pgvarlo > "$ART/jeu.log" 2>&1) &
session_x_suivre $!
intro=$(session_x_chercher '^  Micro VARLO$' 30)
[ -n "$intro" ] || { echo "FAIL: the setup window never mapped"; exit 1; }
timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
attendre "Micro VARLO" 0 30
timeout 10 xdotool key --window "$intro" Return
wid=$(session_x_chercher '^     VARLO$' 30)
[ -n "$wid" ] || { echo "FAIL: the game window never mapped"; exit 1; }
timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null
exiger "the board's name when the game window opens" "Plateau de jeu, tapez votre mot push button" 0 30

# Nothing of a second player in a one-player game, as any screen reader reads the window.
timeout 60 /usr/bin/python3 - "$ART/arbre.txt" <<'PY' || echec=1
import sys
import pyatspi
lignes = []
def parcourir(n, p):
    if p > 1 and not n.getState().contains(pyatspi.STATE_SHOWING):
        return
    lignes.append("  " * p + "[%s] %r %r" % (n.getRoleName(), n.name, n.description))
    for i in range(n.childCount):
        parcourir(n.getChildAtIndex(i), p + 1)
for app in pyatspi.Registry.getDesktop(0):
    for w in (app or []):
        if w is not None and w.name == "     VARLO":
            parcourir(w, 1)
open(sys.argv[1], "w").write("\n".join(lignes) + "\n")
texte = "\n".join(lignes)
if "Points de Aurel" not in texte:
    print("FAIL: the game window was not read (no 'Points de Aurel')")
    sys.exit(1)
autres = [l.strip() for l in lignes if "Ninette" in l or "joueur 2" in l or "Joueur 2" in l]
if autres:
    print("FAIL: a one-player game shows a second player to a screen reader: %r" % autres)
    sys.exit(1)
PY

# A judged row: its marks, once the marking ends.
timeout 20 xdotool type --delay 30 mszzzz
exiger "the judged row" "Ligne 1 : M bien placée, S mal placée, Z absente, Z absente, Z absente, Z absente." 0 30

# Tab reaches the first command: its name, then its tooltip with its key.
timeout 10 xdotool key Tab
exiger "the command reached by Tab" "Nouveau push button" 0 20
exiger "the command's key" "Nouvelle partie (Alt+N)" 0 20

# Four words found: each one's definition in its message, then the end-of-game dialog.
for k in 1 2 3 4; do
  avant=$(compter "Lieu d habitation")
  alertes=$(compter "alert Micro Varlo")
  timeout 20 xdotool type --delay 30 maison
  exiger "the found word's message" "alert Micro Varlo" "$alertes" 30 || break
  exiger "the definition of the found word" "MAISON: / Lieu d habitation" "$avant" 10 || break
  timeout 10 xdotool key Return
done
exiger "the end-of-game dialog" "Micro Varlo dialog Bravo ! Aurel" 0 30
exiger "the end-of-game dialog's question" "Vous avez gagné la partie. Voulez-vous en rejouer une autre ?" 0 5

parole > "$PAROLE"
[ "$echec" = 0 ] && echo "PASS: Orca says the judged row, the commands, the definitions and the end of the game"
exit "$echec"
