# A private X desktop for the real-window tests, sourced by their scripts:
#   source tests/support/session-x.sh
#   session_x_demarrer [--sans-gestionnaire]   # Xvfb, then openbox unless told not to; the script ends
#                                              # with status 77 (skipped) when a program they need is missing
# Afterwards DISPLAY names the new server, QT_QPA_PLATFORM is xcb, XDG_RUNTIME_DIR is a private folder, HOME
# is a private empty home (unless the script chose its own before) and every Qt variable that changes how a
# window looks (scale, style, platform theme) is cleared, so a test
# behaves the same whatever its caller exported. SESSION_X_PID and SESSION_X_WM_PID hold the processes.
#   session_x_ouvrir NAME    # a private work folder /tmp/varlo-NAME.XXXXXX in SESSION_X_TRAVAIL, and an
#                            # EXIT trap calling session_x_arreter
#   session_x_suivre PID...  # programs the test started, ended at exit (the last started first)
#   session_x_finir PID      # ends one of them now and waits for it
# session_x_arreter ends the programs followed, then the servers, and removes both folders; a script
# without a work folder makes it its EXIT trap itself.
# Helpers for the tests follow: windows looked for by name, bounded waits, their frame, pixels counted in
# pictures.
# shellcheck shell=bash

SESSION_X_HOME_APPELANT="${HOME:-}" # the caller's home, replaced by a private one unless the script changes it
SESSION_X_PID=""
SESSION_X_WM_PID=""
SESSION_X_RUNTIME=""
SESSION_X_TRAVAIL=""
SESSION_X_PROGRAMMES=()

session_x_arreter() {
  local i p
  for (( i = ${#SESSION_X_PROGRAMMES[@]} - 1; i >= 0; i-- )); do
    p=${SESSION_X_PROGRAMMES[i]}
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  SESSION_X_PROGRAMMES=()
  [ -n "$SESSION_X_WM_PID" ] && kill "$SESSION_X_WM_PID" 2>/dev/null
  [ -n "$SESSION_X_PID" ] && kill "$SESSION_X_PID" 2>/dev/null
  [ -n "$SESSION_X_RUNTIME" ] && rm -rf "$SESSION_X_RUNTIME"
  [ -n "$SESSION_X_TRAVAIL" ] && rm -rf "$SESSION_X_TRAVAIL"
  SESSION_X_PID="" SESSION_X_WM_PID="" SESSION_X_RUNTIME="" SESSION_X_TRAVAIL=""
  return 0
}

session_x_ouvrir() { # name
  SESSION_X_TRAVAIL="$(mktemp -d "/tmp/varlo-$1.XXXXXX")" || return 1
  trap session_x_arreter EXIT
}

session_x_suivre() { # pid...
  SESSION_X_PROGRAMMES+=("$@")
}

session_x_finir() { # pid
  local p restants=()
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  for p in "${SESSION_X_PROGRAMMES[@]}"; do
    [ "$p" = "$1" ] || restants+=("$p")
  done
  SESSION_X_PROGRAMMES=("${restants[@]}")
  return 0
}

# Environment of the program under test: what it needs set, and nothing inherited that changes it.
session_x_environnement() {
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
        QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_FONT_DPI QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
        WAYLAND_DISPLAY XAUTHORITY
  SESSION_X_RUNTIME="$(mktemp -d /tmp/varlo-xdg.XXXXXX)"
  chmod 700 "$SESSION_X_RUNTIME"
  export XDG_RUNTIME_DIR="$SESSION_X_RUNTIME"
  # The game's lock against a second copy lies in the player's home: each session is a player of its own,
  # so that tests run side by side (from several build folders too) never meet at one lock, and nothing of
  # the caller's home (his options, his data folder, his desktop settings) is read or written.
  if [ "${HOME:-}" = "$SESSION_X_HOME_APPELANT" ]; then
    mkdir -p "$SESSION_X_RUNTIME/maison"
    export HOME="$SESSION_X_RUNTIME/maison"
    unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
  fi
}

# Our own X server on a display number drawn at random far from the usual ones (:0, :99...): other tests
# on this machine start servers of their own, and a number chosen by a rule they share (xvfb-run -a,
# Xvfb -displayfd) can collide with one of theirs. -noreset: otherwise the server resets each time its
# last client ends, and refuses the next program's connection while it does.
session_x_serveur() {
  local n _
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    n=$(( 300 + RANDOM % 600 ))
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    Xvfb ":$n" -screen 0 "${SESSION_X_ECRAN:-1280x1024x24}" -nolisten tcp -noreset 2>/dev/null &
    SESSION_X_PID=$!
    for _ in $(seq 1 500); do
      [ -S "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$SESSION_X_PID" 2>/dev/null || break
      sleep 0.01
    done
    if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$SESSION_X_PID" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$SESSION_X_PID" 2>/dev/null
    SESSION_X_PID=""
  done
  echo "FAIL: no X server could be started" >&2
  return 1
}

# openbox, waited for until it owns the screen (it then sets _NET_SUPPORTING_WM_CHECK on the root window).
session_x_gestionnaire() {
  command -v openbox >/dev/null || { echo "FAIL: openbox is not installed" >&2; return 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  SESSION_X_WM_PID=$!
  local _
  for _ in $(seq 1 500); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$SESSION_X_WM_PID" 2>/dev/null || break
    sleep 0.01
  done
  echo "FAIL: openbox did not start" >&2
  return 1
}

# The game files a real-window test copies from the built game folder: without them (no game data built)
# the test is skipped (status 77), never failed.
session_x_jeu_construit() { # game folder
  local f
  for f in pgvarlo varlodef.ret varlodic.ret; do
    [ -f "$1/$f" ] || { echo "SKIP: $1/$f not built"; exit 77; }
  done
}

# A game in folder DIR whose 6-letter words to find are MAISON (entries 1-1680), FROMAGE (1681-3360) and
# CHAPEAUX (3361-5040), each "Lieu d habitation", with the lexicon, help page and program of the built game.
session_x_jeu_trois_mots() { # DIR varlo-data game folder
  local dossier="$1" donnees="$2" jeu="$3"
  for _ in $(seq 840); do printf 'MAISON\tLieu d habitation\n'; done > "$dossier/m6.txt"
  cat "$dossier/m6.txt" "$dossier/m6.txt" "$dossier/m6.txt" "$dossier/m6.txt" "$dossier/m6.txt" "$dossier/m6.txt" > "$dossier/mots.txt"
  sed -i '1681,$ s/^MAISON/FROMAGE/; 3361,$ s/^FROMAGE/CHAPEAUX/' "$dossier/mots.txt"
  "$donnees" words --plain "$dossier/mots.txt" --out "$dossier/varlodef.ret" > /dev/null || { echo "FAIL: varlo-data"; return 1; }
  cp "$jeu"/varlodic.ret "$jeu"/aide.htm "$jeu"/pgvarlo "$dossier"/
}

# Runs the calling script again inside a private D-Bus session (dbus-run-session), once: the variable named
# first marks the second run, where this returns at once. Call it with the script and its arguments.
session_x_bus_prive() { # VARIABLE "$0" "$@"
  local marque="$1"
  shift
  [ -n "${!marque:-}" ] && return 0
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed (dbus-daemon)"; exit 1; }
  export "$marque=1"
  exec dbus-run-session -- "$@"
}

# The programs a real-window test cannot do without. Without one the test reports itself skipped (status
# 77, CTest's SKIP_RETURN_CODE) instead of failing or vanishing from the list; scripts/test installs them
# all, so a run of the whole suite never skips.
session_x_outils() { # [more programs...]
  local o
  for o in Xvfb xdotool xprop import "$@"; do
    command -v "$o" >/dev/null || { echo "SKIP: $o is not installed"; exit 77; }
  done
}

# The accessibility bus of the running D-Bus session (the script runs under dbus-run-session), which a
# screen reader and pyatspi read, started and followed like the test's other programs. Without
# at-spi2-core or Debian's pyatspi the test fails: scripts/test installs both.
session_x_bus_accessibilite() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi-bus-launcher is not installed (at-spi2-core)"; exit 1; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is not installed (python3-pyatspi)"; exit 1; }
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  session_x_suivre $!
}

session_x_demarrer() {
  if [ "${1:-}" = "--sans-gestionnaire" ]; then session_x_outils; else session_x_outils openbox; fi
  session_x_environnement
  session_x_serveur || return 1
  [ "${1:-}" = "--sans-gestionnaire" ] && return 0
  session_x_gestionnaire
}

# The first visible window whose name matches the pattern, looked for every 10 ms for at most the given
# seconds (default 15; 0 looks once), and no longer once the X server or every program followed has ended;
# prints nothing and fails when none appears.
session_x_chercher() { # pattern [seconds]
  local w="" fin=$(( $(date +%s%N) + ${2:-15} * 1000000000 ))
  while :; do
    w=$(timeout -k 2 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && break
    [ "${2:-15}" = 0 ] && break
    # Bounded by the clock, not by a number of tries: on a loaded machine one search may take a second.
    [ "$(date +%s%N)" -lt "$fin" ] || break
    kill -0 "$SESSION_X_PID" 2>/dev/null || break
    session_x_programme_vivant || break
    sleep 0.01
  done
  echo "$w"
  [ -n "$w" ]
}

# Whether a program followed still runs (true when none is followed).
session_x_programme_vivant() {
  local p
  [ ${#SESSION_X_PROGRAMMES[@]} = 0 ] && return 0
  for p in "${SESSION_X_PROGRAMMES[@]}"; do
    kill -0 "$p" 2>/dev/null && return 0
  done
  return 1
}

# Waits until no visible window matches the pattern (at most the given seconds, default 5); fails otherwise.
session_x_attendre_fermeture() { # pattern [seconds]
  local fin=$(( $(date +%s%N) + ${2:-5} * 1000000000 ))
  while :; do
    # 1: no window matches; a search cut short by its timeout proves nothing.
    timeout -k 2 5 xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
    [ $? = 1 ] && return 0
    [ "$(date +%s%N)" -lt "$fin" ] || return 1
    sleep 0.01
  done
}

# Runs a command every 50 ms until it succeeds, for at most the given seconds; fails when it never did.
# The real-window tests wait for what they expect to see this way, never for a fixed time.
session_x_attendre() { # seconds command...
  local fin=$(( $(date +%s%N) + $1 * 1000000000 ))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$fin" ] || return 1
    sleep 0.05
  done
}

# The frame the window manager drew around a window, "LEFT RIGHT TOP BOTTOM" (0 0 0 0 without one).
session_x_bords() { # window
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}

# The outer place and size of a window, frame and title bar included: "X Y WIDTH HEIGHT".
session_x_exterieur() { # window
  local g d hh b info x y w h
  read -r g d hh b <<<"$(session_x_bords "$1")"
  info=$(xwininfo -id "$1") # one reading: place and size of the same moment
  x=$(sed -n 's/ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/ *Width: *//p' <<<"$info")
  h=$(sed -n 's/ *Height: *//p' <<<"$info")
  echo "$(( x - g )) $(( y - hh )) $(( w + g + d )) $(( h + hh + b ))"
}

# Pixels of an exact colour in a picture, or in a region of it ("WxH+X+Y"). A region that does not lie
# whole inside the picture is a failure (nothing printed), never a count of the whole picture.
session_x_compter() { # picture r g b [region]
  # One convert: crop (when asked), then the size it kept and the pixels of the colour.
  local c="rgb($2,$3,$4)" sortie
  local decoupe=()
  [ -n "${5:-}" ] && decoupe=(-crop "$5" +repage)
  sortie=$(/usr/bin/convert "$1" "${decoupe[@]}" -fill black +opaque "$c" -fill white -opaque "$c" \
    -format '%wx%h %[fx:round(mean*w*h)]' info: 2>/dev/null)
  [ -n "$sortie" ] || { echo "FAIL: $1 could not be read" >&2; return 1; }
  if [ -n "${5:-}" ] && [ "${sortie%% *}" != "${5%%+*}" ]; then
    echo "FAIL: region $5 is not inside $1" >&2
    return 1
  fi
  echo "${sortie#* }"
}

# Whether two regions ("WxH+X+Y") of two pictures hold exactly the same pixels (one compare, each picture
# cropped as it is read).
session_x_identiques() { # picture1 region1 picture2 region2
  local n
  n=$(/usr/bin/compare -metric AE "$1[$2]" "$3[$4]" null: 2>&1)
  [ "${n:-x}" = 0 ]
}
