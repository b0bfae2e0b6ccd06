#!/usr/bin/env bash
# Runs a test program as on a desktop with a screen reader's bus: a private X server (no window manager), a
# private D-Bus session with the accessibility bus (AT-SPI) launched in it, and Qt's accessibility bridge on:
#   sur-x.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
ICI="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${VARLO_SUR_X_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed (dbus-daemon)"; exit 1; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi-bus-launcher is not installed (at-spi2-core)"; exit 1; }
  VARLO_SUR_X_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$ICI/../support/session-x.sh"
trap session_x_arreter EXIT
session_x_demarrer --sans-gestionnaire || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
session_x_suivre $!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
