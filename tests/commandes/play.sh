#!/usr/bin/env bash
# scripts/play as the README gives it. Without a display it says so, with the xvfb-run line, and ends with
# status 2. In a desktop session (a private X server with openbox) it builds build/ (already built here:
# configure and an up-to-date check) and starts the game from its folder build/game: the setup window
# shows, the running program is build/game/pgvarlo started in build/game, and closing the window ends
# scripts/play with status 0 after writing options.ret in that folder. The game folder's options.ret and
# bestscor.ret are put back as they were at the end.
#   tests/commandes/play.sh SOURCE_FOLDER BUILD_FOLDER OUTPUT_FOLDER
set -uo pipefail
ROOT="$1"
BUILD="$2"
ART="$3"
mkdir -p "$ART"
# scripts/play builds ROOT/build with the build type VARLO_BUILD_TYPE names: run from another build folder
# or another type, it would make a whole second build, which is not this test's business.
if [ "$(cd "$BUILD" && pwd -P)" != "$(cd "$ROOT/build" 2>/dev/null && pwd -P)" ]; then
  echo "SKIP: scripts/play builds $ROOT/build, and this build folder is $BUILD"; exit 77
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
if [ "$type" != "${VARLO_BUILD_TYPE:-RelWithDebInfo}" ]; then
  echo "SKIP: scripts/play builds type ${VARLO_BUILD_TYPE:-RelWithDebInfo}, this build is $type"; exit 77
fi
source "$ROOT/tests/support/session-x.sh"
session_x_outils wmctrl openbox
JEU="$(cd "$BUILD/game" && pwd -P)"
[ -x "$JEU/pgvarlo" ] || { echo "SKIP: no game folder in $BUILD (game data not built)"; exit 77; }

echec=0
echouer() { echo "FAIL: $*"; echec=1; }

# Without a display: the message, and nothing built or started.
env -u DISPLAY -u WAYLAND_DISPLAY "$ROOT/scripts/play" > "$ART/sans-ecran.out" 2> "$ART/sans-ecran.err" </dev/null
statut=$?
[ "$statut" = 2 ] || echouer "scripts/play without a display ended with status $statut, not 2"
grep -q '^No display: Micro Varlo is a desktop game' "$ART/sans-ecran.err" ||
  echouer "scripts/play without a display did not say so: $(head -c 300 "$ART/sans-ecran.err")"
grep -q 'xvfb-run -a' "$ART/sans-ecran.err" || echouer "the no-display message does not give the xvfb-run line"
[ -s "$ART/sans-ecran.out" ] && echouer "scripts/play without a display built or printed: $(head -c 300 "$ART/sans-ecran.out")"

# The player's files of the game folder, put back at the end whatever happens.
session_x_ouvrir play || exit 1
T="$SESSION_X_TRAVAIL"
mkdir -p "$T/avant"
for f in options.ret bestscor.ret; do
  [ -e "$JEU/$f" ] && cp -p "$JEU/$f" "$T/avant/$f"
done
remettre() {
  local f
  for f in options.ret bestscor.ret; do
    if [ -e "$T/avant/$f" ]; then cp -p "$T/avant/$f" "$JEU/$f"; else rm -f "$JEU/$f"; fi
  done
  session_x_arreter
}
trap remettre EXIT
# An old date on the options file, so that its writing at the end shows.
[ -e "$JEU/options.ret" ] && touch -d '2001-01-01 00:00' "$JEU/options.ret"

session_x_demarrer || exit 1
# scripts/play ends by replacing itself with the game: PID is the game's process once the window shows.
"$ROOT/scripts/play" > "$ART/play.log" 2>&1 </dev/null &
PID=$!
session_x_suivre "$PID"
# Configure and the up-to-date check come first: minutes on a loaded machine.
if ! session_x_chercher '^  Micro VARLO$' 300 > /dev/null; then
  import -window root "$ART/echec.png" 2>/dev/null
  echo "FAIL: scripts/play showed no setup window (log: $ART/play.log)"; tail -20 "$ART/play.log"; exit 1
fi
import -window root "$ART/reglages.png"
[ "$(readlink "/proc/$PID/exe")" = "$JEU/pgvarlo" ] ||
  echouer "the program showing the window is $(readlink "/proc/$PID/exe"), not $JEU/pgvarlo"
[ "$(readlink "/proc/$PID/cwd")" = "$JEU" ] ||
  echouer "the game was started in $(readlink "/proc/$PID/cwd"), not in its folder $JEU"

wmctrl -c '  Micro VARLO'
if ! session_x_attendre 20 bash -c "! kill -0 $PID 2>/dev/null"; then
  echouer "scripts/play did not end when the setup window was closed"
  session_x_finir "$PID"
else
  wait "$PID"
  statut=$?
  [ "$statut" = 0 ] || echouer "scripts/play ended with status $statut after the setup window was closed"
fi
[ "$(stat -c %Y "$JEU/options.ret" 2>/dev/null || echo 0)" -gt 978307200 ] ||
  echouer "closing the setup window did not write options.ret in $JEU"

[ "$echec" = 0 ] && echo "scripts/play: no-display message, game started from $JEU, ended with its window"
exit "$echec"
