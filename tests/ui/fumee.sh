#!/usr/bin/env bash
# The real program in real X windows under a window manager (openbox), for 6-, 7- and 8-letter games with
# one and two players. Checked: the game window's outer size and place, the decorations it asks for, typed
# letters reaching the answer row, the marks of a judged row (pixels); in the 6-letter games also the four
# colour schemes and the pause (pixels: grid colours, the cover, the hourglass's flat colours), the random
# draw's empty title, and a won game: the end dialog's decorations, the board unchanged under it (pixels),
# the game window's close box and minimising doing nothing to it, Space after it never abandoning the next
# game. Every check first waits, with a bound, for the state it looks at to appear. Screenshots of every state, xprop readings and figures (start-up time, peak memory, key to screen)
# are kept in the artefacts folder.
#   fumee.sh <game folder> <artefacts folder> <varlo-data program>
set -uo pipefail
JEU="$1"
ART="$2"
DONNEES="$3"
source "$(dirname "$0")/../support/session-x.sh"
mkdir -p "$ART"
rm -f "$ART"/*.png "$ART"/*.txt "$ART"/*.log
session_x_ouvrir fumee || exit 1
TRAVAIL="$SESSION_X_TRAVAIL"
PID_JEU=""
session_x_demarrer || exit 1
echots() { date +%s%N; }
DEBUT=$(echots)
etape() { echo "$(( ($(echots) - DEBUT) / 1000000 )) ms: $*"; } # where the time goes, in the test's output
echec=0
echouer() { echo "FAIL $*"; echec=1; }
: > "$ART/mesures.txt"

# The colours the player sees: the marks, and the grid colour of each scheme.
BIEN_PLACE="236,0,0"
MAL_PLACE="192,192,0"
GRILLES=("0,0,192" "128,128,128" "128,0,0" "0,0,0") # Turquoise, Gris, Paille, Contraste

# A word file whose words to find are known: MAISON, FROMAGE and CHAPEAUX in every section.
for s in "MAISON Lieu d'habitation" "MAISON Lieu d'habitation" "FROMAGE Aliment" "FROMAGE Aliment" \
         "CHAPEAUX Coiffures" "CHAPEAUX Coiffures"; do
  for _ in $(seq 840); do printf '%s\t%s\n' "${s%% *}" "${s#* }"; done
done > "$TRAVAIL/mots.txt"
"$DONNEES" words --plain "$TRAVAIL/mots.txt" --out "$TRAVAIL/varlodef.ret" > /dev/null || { echo "FAIL: varlo-data"; exit 1; }

# options.ret for a known setup: lines in their fixed order, Windows-1252, CR LF.
options() { # nbLet jeuA2 quiDem [seconds per word, default 120]
  printf 'NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=4\r\nNbLet=%s\r\nTpsPartie=15\r\nTps=%s\r\nCorriger=1\r\nVerifier=0\r\nJeu\xe02=%s\r\nSon=0\r\nArdu=1\r\nCouleur=1\r\nQuiDem=%s\r\n' "$1" "${4:-120}" "$2" "$3"
}

# The pause cover of the 6-letter grid in the window's inside ("WxH+X+Y") and its hourglass's middle.
COUVERTURE6="248x248+373+85"
SABLIER6="497 237"
photo() { timeout -k 5 10 import -window "$1" "$ART/$2.png"; } # window (or root), name

# The colour of every grid cell, "r,g,b" a line, row by row, read at a cell's corner (away from its letter).
# Cells in the window's inside: frame at (368, 80); first cell, pitch and side by word length.
cellules() { # picture nbLet
  local n="$2" o p r c x y f=""
  case "$n" in 6) o=6 p=42;; 7) o=4 p=36;; *) o=4 p=32;; esac
  for r in $(seq 0 $(( n - 1 ))); do
    for c in $(seq 0 $(( n - 1 ))); do
      x=$(( 368 + o + p * c + 3 )) y=$(( 80 + o + p * r + 3 ))
      f+="%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)]\n"
    done
  done
  /usr/bin/convert "$1" -format "$f" info: 2>/dev/null
}
# How many cells of a picture, or of its first row only ("ligne"), have each colour of a list: the counts
# on one line, from one reading of the picture.
combiens() { # picture nbLet ligne|tout "r,g,b"...
  local lignes c n="$2" comptes=()
  lignes=$(cellules "$1" "$n")
  [ "$3" = ligne ] && lignes=$(head -n "$n" <<<"$lignes")
  shift 3
  for c in "$@"; do comptes+=("$(grep -c -x "$c" <<<"$lignes")"); done
  echo "${comptes[*]}"
}
combien() { combiens "$1" "$2" "${4:-tout}" "$3"; } # picture nbLet "r,g,b" [ligne]

# The windows of the game program that are shown, one a line.
fenetres() { xdotool search --onlyvisible --pid "$PID_JEU" 2>/dev/null; }

decorations() { # window name
  xprop -id "$1" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS _NET_WM_STATE _NET_WM_WINDOW_TYPE \
    WM_TRANSIENT_FOR > "$ART/xprop-$2.txt" 2>&1
}

partie() { # nbLet jeuA2 word proposal well-placed misplaced [complete]
  local n="$1" j="$2" mot="$3" essai="$4" rouges="$5" jaunes="$6" complete="${7:-}"
  local nom="jeu-$n-lettres-$([ "$j" = 1 ] && echo deux || echo un)-joueur"
  local largeur=$([ "$j" = 1 ] && echo 900 || echo 696)
  local quidem=$([ "$complete" = oui ] && [ "$j" = 1 ] && echo 3 || echo 1)
  local dossier="$TRAVAIL/$nom"
  mkdir -p "$dossier"
  cp "$JEU"/varlodic.ret "$JEU"/WSon0*.wav "$JEU"/aide.htm "$JEU"/pgvarlo "$TRAVAIL/varlodef.ret" "$dossier"/
  options "$n" "$j" "$quidem" > "$dossier/options.ret"

  local t0 t1 t2 t3 wid intro
  etape "$nom"
  t0=$(echots)
  (cd "$dossier" && exec ./pgvarlo > "$ART/$nom.log" 2>&1) &
  PID_JEU=$!
  session_x_suivre "$PID_JEU"
  intro=$(session_x_chercher '^  Micro VARLO$')
  t1=$(echots)
  if [ -z "$intro" ]; then
    echouer "$nom: the setup window never mapped"; photo root "$nom-echec-reglages"; session_x_finir "$PID_JEU"; return
  fi
  timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
  t2=$(echots)
  timeout 10 xdotool key --window "$intro" Return
  if [ "$quidem" = 3 ]; then
    # The random draw of the first player: a message box with an empty title bar. A window is taken once its
    # type and names could be read (the setup window's own windows go while this looks).
    local boite=""
    tirage() {
      boite=$(fenetres | while read -r w; do
        [ "$w" != "$intro" ] && xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG &&
          xprop -id "$w" WM_NAME _NET_WM_NAME > "$ART/xprop-$nom-tirage.txt" 2>/dev/null && echo "$w"
      done | head -1)
      [ -n "$boite" ]
    }
    if ! session_x_attendre 10 tirage; then
      echouer "$nom: no random-draw message"
    else
      photo root "$nom-tirage"
      grep -q -E '^WM_NAME\(STRING\) = ("")? *$' "$ART/xprop-$nom-tirage.txt" &&
        grep -q -E '^_NET_WM_NAME\(UTF8_STRING\) = ("")? *$' "$ART/xprop-$nom-tirage.txt" ||
        echouer "$nom: the random-draw message has a title: $(tr '\n' ' ' < "$ART/xprop-$nom-tirage.txt")"
      timeout 10 xdotool windowactivate --sync "$boite" 2>/dev/null
      timeout 10 xdotool key Return
    fi
  fi
  wid=$(session_x_chercher '^     VARLO$')
  t3=$(echots)
  if [ -z "$wid" ]; then
    echouer "$nom: the game window never mapped"; photo root "$nom-echec-jeu"; session_x_finir "$PID_JEU"; return
  fi
  echo "$nom: start to setup window shown $(( (t1 - t0) / 1000000 )) ms" >> "$ART/mesures.txt"
  echo "$nom: Enter in the setup window to game window shown $(( (t3 - t2) / 1000000 )) ms" >> "$ART/mesures.txt"
  # The layout's size is the outer size, frame and title bar included, centred across, a quarter of the
  # free height from the top (read once the window manager has framed and placed it).
  local x y w h
  place() { read -r x y w h <<<"$(session_x_exterieur "$wid")"; [ "$w" = "$largeur" ] && [ "$x" = $(( (1280 - largeur) / 2 )) ]; }
  session_x_attendre 5 place
  [ "$w" = "$largeur" ] && [ "$h" = 528 ] || echouer "$nom: window ${w}x${h} with its frame, expected ${largeur}x528"
  [ "$x" = $(( (1280 - largeur) / 2 )) ] && [ "$y" = $(( (1024 - 528) / 4 )) ] ||
    echouer "$nom: window at $x,$y, expected $(( (1280 - largeur) / 2 )),$(( (1024 - 528) / 4 ))"
  [ "$(session_x_bords "$wid")" != "0 0 0 0" ] || echouer "$nom: no frame around the game window"
  # A fixed single border: title, system menu, minimise and close; no maximise, no resizing.
  decorations "$wid" "$nom"
  grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a,' "$ART/xprop-$nom.txt" ||
    echouer "$nom: decorations asked: $(grep MOTIF "$ART/xprop-$nom.txt")"
  grep -E '^_NET_WM_ALLOWED_ACTIONS' "$ART/xprop-$nom.txt" | grep -q -E 'MAXIMIZE|RESIZE' &&
    echouer "$nom: the window manager allows maximising or resizing"

  xdotool mousemove 0 0
  photo "$wid" "$nom-debut"
  local avant apres k0 k1
  avant=$(session_x_compter "$ART/$nom-debut.png" 255 255 255)
  timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null
  k0=$(echots)
  timeout 20 xdotool type --delay 30 "$essai"
  k1=$(echots)
  # Typed capitals are black on the white answer cells: fewer white pixels than before. The row is judged
  # 350 ms after the last key, so the picture is taken at once and again until the letters show.
  tape() { photo "$wid" "$nom-tape"; apres=$(session_x_compter "$ART/$nom-tape.png" 255 255 255) && [ "$apres" -lt "$avant" ]; }
  session_x_attendre 3 tape ||
    echouer "$nom: the typed letters did not reach the answer row ($avant -> $apres white pixels)"
  # Then the row is marked letter by letter, until it shows every mark.
  local r jn
  jugee() {
    photo "$wid" "$nom-jugee"
    read -r r jn <<<"$(combiens "$ART/$nom-jugee.png" "$n" ligne "$BIEN_PLACE" "$MAL_PLACE")"
    [ "$r" = "$rouges" ] && [ "$jn" = "$jaunes" ]
  }
  session_x_attendre 10 jugee ||
    echouer "$nom: judged row shows $r well-placed and $jn misplaced cells, expected $rouges and $jaunes"
  echo "$nom: xdotool typing of ${#essai} keys $(( (k1 - k0) / 1000000 )) ms" >> "$ART/mesures.txt"
  etape "$nom: row judged"
  if [ "$complete" = oui ]; then
    # The games that go on wait for the marking's end: after its last pause the next row is drawn, and the
    # grid is then still for half a second.
    local grille_px="$(( n * 42 ))x$(( n * 42 ))+368+80"
    immobile() {
      photo "$wid" "$nom-jugee-1"; sleep 0.5; photo "$wid" "$nom-jugee-2"
      session_x_identiques "$ART/$nom-jugee-1.png" "$grille_px" "$ART/$nom-jugee-2.png" "$grille_px"
    }
    session_x_attendre 10 immobile || echouer "$nom: the grid never stopped changing after the marking"
    schemas_et_pause "$wid" "$nom" "$n"
    etape "$nom: pause and schemes"
    # The finder's game time: in a one-player game the clock runs from the game's start but for the pause;
    # in a two-player game the other player's turns do not count either, so it is taken from the pause's end.
    local debut_jeu=$FIN_PAUSE
    [ "$j" = 0 ] && debut_jeu=$(( t3 + FIN_PAUSE - DEBUT_PAUSE ))
    victoire "$wid" "$nom" "$mot" "$debut_jeu"
    etape "$nom: won"
  fi
  echo "$nom: peak memory $(grep VmHWM "/proc/$PID_JEU/status" | awk '{print $2, $3}')" >> "$ART/mesures.txt"
  # No error report was shown during the game.
  if [ -n "$(session_x_chercher '^ERROR$' 0)" ]; then echouer "$nom: an error window opened"; photo root "$nom-echec-erreur"; fi
  session_x_finir "$PID_JEU"
}

# The pause covers the grid, its hourglass blinking between two flat colours, and the hourglass ends it;
# then "Couleur" four times: each scheme paints every cell in its grid colour, and the fourth brings the
# first one back. The schemes come after the pause, so that their time counts in the game's.
schemas_et_pause() { # window name nbLet
  local wid="$1" nom="$2" n="$3" i c autre
  DEBUT_PAUSE=$(echots)
  timeout 10 xdotool mousemove --window "$wid" 52 96 click 1 mousemove 0 0
  local p1 p2 face grille
  couverte() { photo "$wid" "$nom-pause"; grille=$(combien "$ART/$nom-pause.png" "$n" "${GRILLES[0]}"); [ "$grille" = 0 ]; }
  session_x_attendre 5 couverte || echouer "$nom: $grille grid cells still show during the pause"
  # The hourglass blinks: the second picture is the other one of its two looks (taken after uneven delays,
  # so that pictures never keep in step with the blinking).
  clignote() {
    sleep "0.$(( RANDOM % 4 ))"
    photo "$wid" "$nom-pause-2"
    ! session_x_identiques "$ART/$nom-pause.png" "$COUVERTURE6" "$ART/$nom-pause-2.png" "$COUVERTURE6"
  }
  session_x_attendre 10 clignote || echouer "$nom: the hourglass does not blink during the pause"
  for p in "$ART/$nom-pause.png" "$ART/$nom-pause-2.png"; do
    p1=$(session_x_compter "$p" 192 192 192 "$COUVERTURE6")
    p2=$(session_x_compter "$p" 224 224 224 "$COUVERTURE6")
    face=$(( ${p1:-0} > ${p2:-0} ? ${p1:-0} : ${p2:-0} ))
    [ "$face" -ge 1000 ] || echouer "$nom: the hourglass face is not flat C0C0C0 or E0E0E0 ($p1 and $p2 pixels)"
  done
  # shellcheck disable=SC2086
  timeout 10 xdotool mousemove --window "$wid" $SABLIER6 click 1 mousemove 0 0
  FIN_PAUSE=$(echots)
  # Every cell shows again: in the grid colour, but the marked cells of the judged row.
  reprise() { photo "$wid" "$nom-reprise"; [ "$(combien "$ART/$nom-reprise.png" "$n" "${GRILLES[0]}")" = $(( n * n - rouges - jaunes )) ]; }
  session_x_attendre 5 reprise || echouer "$nom: the hourglass did not end the pause"
  schema() { photo "$wid" "$nom-schema-$(( i % 4 + 1 ))"; c=$(combien "$ART/$nom-schema-$(( i % 4 + 1 )).png" "$n" "${GRILLES[$(( i % 4 ))]}"); [ "$c" = $(( n * n )) ]; }
  for i in 1 2 3 4; do
    timeout 10 xdotool mousemove --window "$wid" 52 160 click 1 mousemove 0 0
    session_x_attendre 5 schema || echouer "$nom: scheme $(( i % 4 + 1 )) shows $c of $(( n * n )) cells in its grid colour"
  done
}

# Four words found: the end dialog over the board, then every way the window manager lets a player touch it.
victoire() { # window name word time-the-finder's-game-time-counts-from
  local wid="$1" nom="$2" mot="$3" debut="$4" k dlg boite
  for k in 1 2 3 4; do
    # Wins quicker than 15 s of the finder's game time score beyond the table's numbers (an error window):
    # let the game last 17 s of it, counting from `debut` (neither the pause nor the other player's turn
    # counts in the finder's time; on a loaded machine they once took half of a 16 s wait).
    [ "$k" = 4 ] && while [ $(( ($(echots) - debut) / 1000000000 )) -lt 17 ]; do sleep 0.2; done
    timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null
    timeout 20 xdotool type --delay 20 "$mot"
    # The word found is told once its row is marked ("Bravo ..." / "Fin de cette partie.").
    boite=$(session_x_chercher '^Micro Varlo$' 10)
    [ -n "$boite" ] || { echouer "$nom: no message after word $k found"; photo root "$nom-echec-mot-$k"; return; }
    timeout 10 xdotool windowactivate --sync "$boite" 2>/dev/null
    timeout 10 xdotool key Return
    parti() { ! xdotool search --onlyvisible --name '^Micro Varlo$' 2>/dev/null | grep -q -x "$boite"; }
    session_x_attendre 5 parti || { echouer "$nom: the message after word $k stayed open"; photo root "$nom-echec-message-$k"; return; }
  done
  dlg=$(session_x_chercher '^      Micro Varlo$' 5)
  [ -n "$dlg" ] || { echouer "$nom: no end-of-game dialog"; photo root "$nom-echec-dialogue"; return; }
  xdotool mousemove 0 0
  # The board keeps its looks under the dialog: the logo and the command column, untouched by the game's
  # end, are the same pixels as at the start (looked at until they are, for the dialog's first paint).
  local logo="430x40+282+20" colonne="105x490+0+0"
  [ "$nom" = "${nom%un-joueur}" ] || logo="430x40+174+12"
  sous_dialogue() {
    photo "$wid" "$nom-sous-dialogue" &&
      session_x_identiques "$ART/$nom-debut.png" "$logo" "$ART/$nom-sous-dialogue.png" "$logo" &&
      session_x_identiques "$ART/$nom-debut.png" "$colonne" "$ART/$nom-sous-dialogue.png" "$colonne"
  }
  if ! session_x_attendre 5 sous_dialogue; then
    session_x_identiques "$ART/$nom-debut.png" "$logo" "$ART/$nom-sous-dialogue.png" "$logo" ||
      echouer "$nom: the logo changed when the dialog opened"
    session_x_identiques "$ART/$nom-debut.png" "$colonne" "$ART/$nom-sous-dialogue.png" "$colonne" ||
      echouer "$nom: the command column changed when the dialog opened"
  fi
  photo root "$nom-dialogue"
  decorations "$dlg" "$nom-dialogue"
  grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa,' "$ART/xprop-$nom-dialogue.txt" ||
    echouer "$nom: dialog decorations asked: $(grep MOTIF "$ART/xprop-$nom-dialogue.txt")"
  # The dialog follows the game window's rule: its 4950 twips across (330 pixels) are its outer width,
  # frame included, and it stands centred on the screen, frame and title bar included.
  local dx dy dl dh el eh
  read -r dx dy dl dh <<<"$(session_x_exterieur "$dlg")"
  read -r el eh <<<"$(xwininfo -root | sed -n 's/ *Width: *//p; s/ *Height: *//p' | tr '\n' ' ')"
  echo "$nom: dialog outside its frame ${dl}x${dh}+${dx}+${dy} on ${el}x${eh}" >> "$ART/dialogues.txt"
  [ "$dl" = 330 ] || echouer "$nom: the dialog is $dl pixels wide with its frame, not 330"
  [ $(( 2 * dx + dl - el )) -ge -2 ] && [ $(( 2 * dx + dl - el )) -le 2 ] &&
    [ $(( 2 * dy + dh - eh )) -ge -2 ] && [ $(( 2 * dy + dh - eh )) -le 2 ] ||
    echouer "$nom: the dialog ${dl}x${dh}+${dx}+${dy} is not centred on the ${el}x${eh} screen"
  # The game window's close box asks nothing while the dialog is open, and minimised by the window manager
  # the dialog comes back (with its game window): the dialog is seen back first, by then the close request
  # sent before it has been handled, and no question may have opened.
  wmctrl -ic "$wid"
  timeout 10 xdotool windowminimize "$dlg"
  revenu() { [ -n "$(session_x_chercher '^      Micro Varlo$' 0)" ] && [ -n "$(session_x_chercher '^     VARLO$' 0)" ]; }
  # openbox unmaps the minimised dialog before the game maps it again: both are looked for once gone.
  session_x_attendre 5 revenu || { echouer "$nom: minimising the dialog left it off screen"; xdotool windowmap "$dlg"; }
  [ -z "$(session_x_chercher '^Micro Varlo$' 0)" ] || { echouer "$nom: the close box answered during the dialog"; photo root "$nom-echec-fermeture"; timeout 10 xdotool key Escape; }
  photo root "$nom-dialogue-apres-reduire"
  # OUI by Enter; the best-scores offer ("Enregistrement...") must come, and is declined.
  timeout 10 xdotool windowactivate --sync "$dlg" 2>/dev/null
  timeout 10 xdotool key Return
  local offre
  offre=$(session_x_chercher '^Enregistrement\.\.\.$' 10)
  if [ -n "$offre" ]; then
    timeout 10 xdotool windowactivate --sync "$offre" 2>/dev/null
    timeout 10 xdotool key Escape
    session_x_attendre_fermeture '^Enregistrement\.\.\.$' 5 || echouer "$nom: the best-scores offer stayed open"
  else
    echouer "$nom: no best-scores offer after the won game"; photo root "$nom-echec-offre"
  fi
  # Then Space is a key of the board: it opens no question, and the letter typed after it reaches the new
  # game's answer row (seen first, so Space has been handled when the question is looked for).
  local nouveau=$(session_x_chercher '^     VARLO$' 5) avant apres
  timeout 10 xdotool windowactivate --sync "$nouveau" 2>/dev/null
  photo "$wid" "$nom-nouvelle-partie-avant"
  avant=$(session_x_compter "$ART/$nom-nouvelle-partie-avant.png" 255 255 255)
  timeout 10 xdotool key space
  # The new game takes keys half a second after it opens: the letter is typed again now and then (five
  # times at most, never a full row) until one shows.
  local tour=0 tapees=0
  lettre() {
    if (( tour++ % 4 == 0 && tapees < 5 )); then timeout 10 xdotool type "${mot:0:1}"; tapees=$(( tapees + 1 )); fi
    photo "$wid" "$nom-nouvelle-partie"
    apres=$(session_x_compter "$ART/$nom-nouvelle-partie.png" 255 255 255) && [ "$apres" -lt "$avant" ]
  }
  session_x_attendre 5 lettre || echouer "$nom: after Space the next letter did not reach the board ($avant -> $apres white pixels)"
  if [ -n "$(session_x_chercher '^Micro Varlo$' 0)" ]; then
    echouer "$nom: Space after the dialog opened a question"; photo root "$nom-echec-espace"; timeout 10 xdotool key Escape
  fi
  photo root "$nom-nouvelle-partie-ecran"
}

# The word clock running out in the real program: a one-player 6-letter game with 10 seconds a word where
# nothing is typed. The game gives the second letter (MAISON: "A"), drawn in white in the first row's second
# cell, which held only a dot. (The game clock cannot run out in a short game: the setup window allows 10
# minutes at least; the engine's tests run it out on their virtual clock.)
temps_du_mot() {
  local nom="jeu-temps-du-mot" dossier="$TRAVAIL/jeu-temps-du-mot" intro wid avant apres t0
  mkdir -p "$dossier"
  cp "$JEU"/varlodic.ret "$JEU"/WSon0*.wav "$JEU"/aide.htm "$JEU"/pgvarlo "$TRAVAIL/varlodef.ret" "$dossier"/
  options 6 0 1 10 > "$dossier/options.ret"
  etape "$nom"
  (cd "$dossier" && exec ./pgvarlo > "$ART/$nom.log" 2>&1) &
  PID_JEU=$!
  session_x_suivre "$PID_JEU"
  intro=$(session_x_chercher '^  Micro VARLO$')
  [ -n "$intro" ] || { echouer "$nom: the setup window never mapped"; session_x_finir "$PID_JEU"; return; }
  timeout 10 xdotool windowactivate --sync "$intro" 2>/dev/null
  timeout 10 xdotool key Return
  wid=$(session_x_chercher '^     VARLO$')
  t0=$(echots)
  [ -n "$wid" ] || { echouer "$nom: the game window never mapped"; session_x_finir "$PID_JEU"; return; }
  local case2="36x36+418+88" # the first row's second cell, inside its border
  debut() { photo "$wid" "$nom-debut" && avant=$(session_x_compter "$ART/$nom-debut.png" 255 255 255 "$case2") && [ "$avant" -gt 0 ]; }
  session_x_attendre 5 debut || echouer "$nom: no dot in the first row's second cell at the start"
  donnee() { photo "$wid" "$nom-lettre-donnee" && apres=$(session_x_compter "$ART/$nom-lettre-donnee.png" 255 255 255 "$case2") && [ "$apres" -gt $(( avant + 40 )) ]; }
  session_x_attendre 25 donnee ||
    echouer "$nom: no letter given after the word clock ran out ($avant -> $apres white pixels in the second cell)"
  local ecoule=$(( ($(echots) - t0) / 1000000 ))
  echo "$nom: second letter given $ecoule ms after the game window showed (10 s a word)" >> "$ART/mesures.txt"
  # Not before the word's 10 seconds (the game starts half a second after its window shows).
  [ "$ecoule" -ge 9000 ] || echouer "$nom: the letter was given after $ecoule ms, before the word's 10 seconds"
  if [ -n "$(session_x_chercher '^ERROR$' 0)" ]; then echouer "$nom: an error window opened"; photo root "$nom-echec-erreur"; fi
  session_x_finir "$PID_JEU"
}

temps_du_mot
partie 6 1 maison maisno 4 2 oui
partie 6 0 maison maisno 4 2 oui
partie 7 1 fromage fromega 5 2
partie 7 0 fromage fromega 5 2
partie 8 1 chapeaux chapeaxu 6 2
partie 8 0 chapeaux chapeaxu 6 2
cat "$ART/mesures.txt"
exit $echec
