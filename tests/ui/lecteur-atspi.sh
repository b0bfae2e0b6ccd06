#!/usr/bin/env bash
# The real program as a screen reader reads it: on a private X desktop with openbox and a private D-Bus
# session holding the accessibility bus (AT-SPI), the game in "Contraste" with a known word, a row typed and
# judged. Read from outside through pyatspi, as Orca reads it: the announcement of the judged row arrives once
# as a change of the focus button's description, and the tree of the game window names every cell with its
# mark, the answer row, the panels and the commands. The tree read is kept as arbre.txt in the artefacts.
#   lecteur-atspi.sh <game folder> <artefacts folder> <varlo-data program>
set -uo pipefail
source "$(dirname "$0")/../support/session-x.sh"
session_x_bus_prive VARLO_LECTEUR_SESSION "$0" "$@"
JEU="$1"
ART="$2"
DONNEES="$3"
mkdir -p "$ART"
rm -f "$ART"/*
session_x_ouvrir lecteur || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
session_x_demarrer || exit 1
session_x_bus_accessibilite

session_x_jeu_trois_mots "$TRAVAIL" "$DONNEES" "$JEU" || exit 1
printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=6\r\nNbLet=6\r\nTpsPartie=15\r\nTps=120\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=1\r\nSon=0\r\nArdu=1\r\nCouleur=4\r\nQuiDem=1\r\n' > "$TRAVAIL/options.ret"
(cd "$TRAVAIL" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./pgvarlo > "$ART/jeu.log" 2>&1) &
session_x_suivre $!
intro=$(session_x_chercher '^  Micro VARLO$')
[ -n "$intro" ] || { echo "FAIL: the setup window never mapped"; exit 1; }
timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
timeout 10 xdotool key --window "$intro" Return
wid=$(session_x_chercher '^     VARLO$')
[ -n "$wid" ] || { echo "FAIL: the game window never mapped"; exit 1; }
sleep 1
timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null

VARLO_FENETRE="$wid" timeout 60 /usr/bin/python3 - "$ART/arbre.txt" <<'PY'
import subprocess, sys, threading
import pyatspi
from gi.repository import GLib

annonces = []
def description(ev):
    if ev.source is not None and ev.source.name == "Plateau de jeu, tapez votre mot":
        annonces.append(ev.source.description)
pyatspi.Registry.registerEventListener(description, "object:property-change:accessible-description")

def taper():
    subprocess.run(["xdotool", "type", "--delay", "30", "mszzzz"], timeout=20)
    # The row is judged 350 ms after the last key, then marked a quarter of a second a letter.
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop())
GLib.timeout_add(500, lambda: (threading.Thread(target=taper).start(), False)[1])
GLib.timeout_add(30000, lambda: pyatspi.Registry.stop())  # never waits longer
pyatspi.Registry.start()

lignes = []
def parcourir(n, p):
    if p > 1 and not n.getState().contains(pyatspi.STATE_SHOWING):
        return
    l = "  " * p + "[%s] %r" % (n.getRoleName(), n.name)
    if n.description:
        l += " : %r" % n.description
    lignes.append(l)
    for i in range(n.childCount):
        parcourir(n.getChildAtIndex(i), p + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is None:
        continue
    for w in app:
        if w is not None and w.name == "     VARLO":
            lignes.append("[application] %r" % app.name)
            parcourir(w, 1)
open(sys.argv[1], "w").write("\n".join(lignes) + "\n")
texte = "\n".join(lignes)
echec = 0
def attendre(quoi):
    global echec
    if quoi not in texte:
        print("FAIL: the tree does not hold %r" % quoi)
        echec = 1
attendu = "Ligne 1 : M bien placée, S mal placée, Z absente, Z absente, Z absente, Z absente."
if annonces != [attendu]:
    print("FAIL: announcements heard: %r" % annonces)
    echec = 1
for quoi in ["'ligne 1, case 1 : M, bien placée'", "'ligne 1, case 2 : S, mal placée'", "'ligne 1, case 3 : Z, absente'",
             "'ligne 2, case 1 : M'", "'ligne 2, case 2 : à trouver'", "'ligne 3, case 1 : vide'",
             "[push button] 'Plateau de jeu, tapez votre mot' : %r" % attendu,
             "'Réponse : vide'", "'Joueur 2 : Ninette, à son tour'", "'Points de Aurel : 0'",
             "'Voyants de Aurel : 0 point sur 6'", "[push button] 'Couleur' : 'Couleur du plateau (Alt+C)'",
             "[push button] 'Quitter le jeu'"]:
    attendre(quoi)
sys.exit(echec)
PY
rc=$?
[ "$rc" = 0 ] && echo "PASS: the game window read through AT-SPI"
exit "$rc"
