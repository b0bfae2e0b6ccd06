#!/usr/bin/env bash
# Runs a test program as on a desktop with a screen reader's bus: a private X server (no window manager), a
# private D-Bus session with the accessibility bus (AT-SPI) launched in it, and Qt's accessibility bridge on:
#   sur-x.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
ICI="$(cd "$(dirname "$0")" && pwd)"
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi-bus-launcher is not installed (at-spi2-core)"; exit 1; }
source "$ICI/../support/session-x.sh"
session_x_bus_prive VARLO_SUR_X_SESSION "$0" "$@"
trap session_x_arreter EXIT
session_x_demarrer --sans-gestionnaire || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
session_x_suivre $!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
