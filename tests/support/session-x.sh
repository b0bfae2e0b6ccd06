# A private X desktop for the real-window tests, sourced by their scripts:
#   source tests/support/session-x.sh
#   session_x_demarrer [--sans-gestionnaire]   # Xvfb, then openbox unless told not to
# Afterwards DISPLAY names the new server, QT_QPA_PLATFORM is xcb, XDG_RUNTIME_DIR is a private folder and
# every Qt variable that changes how a window looks (scale, style, platform theme) is cleared, so a test
# behaves the same whatever its caller exported. session_x_arreter ends the servers and removes the folder:
# call it from the script's EXIT trap. SESSION_X_PID and SESSION_X_WM_PID hold the processes.
# shellcheck shell=bash

SESSION_X_PID=""
SESSION_X_WM_PID=""
SESSION_X_RUNTIME=""

session_x_arreter() {
  [ -n "$SESSION_X_WM_PID" ] && kill "$SESSION_X_WM_PID" 2>/dev/null
  [ -n "$SESSION_X_PID" ] && kill "$SESSION_X_PID" 2>/dev/null
  [ -n "$SESSION_X_RUNTIME" ] && rm -rf "$SESSION_X_RUNTIME"
  SESSION_X_PID="" SESSION_X_WM_PID="" SESSION_X_RUNTIME=""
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

session_x_demarrer() {
  session_x_environnement
  session_x_serveur || return 1
  [ "${1:-}" = "--sans-gestionnaire" ] && return 0
  session_x_gestionnaire
}
