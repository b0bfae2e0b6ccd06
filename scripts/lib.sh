# Shared by scripts/play, scripts/test and scripts/fuzz: installs what the build needs when missing.
# shellcheck shell=bash

VARLO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VARLO_JOBS="${VARLO_JOBS:-$(nproc 2>/dev/null || echo 2)}"

VARLO_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-multimedia-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
  at-spi2-core dbus-daemon python3-pyatspi orca speech-dispatcher
  fonts-liberation2 fonts-dejavu-core
  wfrench mythes-fr stardict-xmlittre dict-freedict-fra-eng zlib1g-dev
  xdg-utils
  desktop-file-utils appstream lintian dpkg-dev debhelper devscripts man-db
)

varlo_sudo() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get install of every package that is not installed yet (one update first, only when needed).
varlo_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    varlo_sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive varlo_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure + build into the given folder, extra cmake arguments after it.
varlo_build() {
  local dir="$1"; shift
  local lanceur=()
  # A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
  command -v ccache >/dev/null 2>&1 && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$VARLO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="${VARLO_BUILD_TYPE:-RelWithDebInfo}" "${lanceur[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$VARLO_JOBS"
}
