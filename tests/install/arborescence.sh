#!/usr/bin/env bash
# An install into a temporary prefix (not the one configured: the prefix is given at install time, as a
# player installing to ~/.local would): the usual layout, the command a relative link to the program,
# the icon at every size, a man page that renders cleanly, and a desktop entry and a metainfo file that
# the desktop's validators accept without any error or warning.
# With "captures" (a build that takes the screenshots), every screenshot the metainfo names must be there.
#   tests/install/arborescence.sh BUILD_FOLDER OUTPUT_FOLDER captures|sans-captures
set -uo pipefail
BUILD="$1"
SORTIE="$2"
CAPTURES="${3:-captures}"
for outil in desktop-file-validate appstreamcli identify man; do
  command -v "$outil" >/dev/null || { echo "SKIP: $outil is not installed"; exit 77; }
done
mkdir -p "$SORTIE"
T="$(mktemp -d /tmp/varlo-arbo.XXXXXX)"
trap 'rm -rf "$T"' EXIT
P="$T/préfixe avec blanc"
echec=0
echouer() { echo "FAIL: $*"; echec=1; }

cmake --install "$BUILD" --prefix "$P" > "$SORTIE/install.log" 2>&1 || { cat "$SORTIE/install.log"; echo "FAIL: cmake --install"; exit 1; }
(cd "$P" && find . | LC_ALL=C sort) > "$SORTIE/arborescence.txt"

# The read-only files in the data folder, the program in its private folder, the command on the PATH.
for f in share/games/micro-varlo/varlodef.ret share/games/micro-varlo/varlodic.ret share/games/micro-varlo/aide.htm \
         share/games/micro-varlo/WSon01.wav share/games/micro-varlo/WSon02.wav share/games/micro-varlo/WSon03.wav \
         share/games/micro-varlo/WSon04.wav lib/micro-varlo/pgvarlo share/man/man6/micro-varlo.6.gz \
         share/doc/micro-varlo/copyright share/doc/micro-varlo/changelog.gz; do
  [ -f "$P/$f" ] || echouer "$f is not installed"
done
[ -x "$P/lib/micro-varlo/pgvarlo" ] || echouer "the program is not executable"
lien="$(readlink "$P/bin/micro-varlo")"
[ "$lien" = "../lib/micro-varlo/pgvarlo" ] || echouer "bin/micro-varlo links to '$lien', not to the program by a relative path"
[ "$(readlink -f "$P/bin/micro-varlo")" = "$(readlink -f "$P/lib/micro-varlo/pgvarlo")" ] || echouer "bin/micro-varlo does not reach the program"
for f in options.ret bestscor.ret; do
  [ -z "$(find "$P" -iname "$f")" ] || echouer "$f is installed: it belongs to each player"
done
# Nothing in share/micro-varlo/, the players' own data folder under the prefix ~/.local.
[ ! -e "$P/share/micro-varlo" ] || echouer "share/micro-varlo is installed: it is each player's data folder under ~/.local"
[ -z "$(find "$P/share" -type f -perm /111)" ] || echouer "executable files under share/: $(find "$P/share" -type f -perm /111)"

# The icon at every size the desktop asks for, each file exactly its size.
for t in 16 22 24 32 48 64 96 128 256 512; do
  f=$(find "$P/share/icons/hicolor/${t}x${t}/apps" -name '*.png' 2>/dev/null | head -1)
  if [ -z "$f" ]; then
    echouer "no ${t}x${t} icon"
  else
    [ "$(identify -format '%wx%h' "$f")" = "${t}x${t}" ] || echouer "$f is $(identify -format '%wx%h' "$f")"
  fi
done

# The desktop entry: validated, launching the installed command by its full path, the icon it names installed.
bureau=$(find "$P/share/applications" -name '*.desktop' | head -1)
if [ -z "$bureau" ]; then
  echouer "no desktop entry"
else
  cp "$bureau" "$SORTIE/"
  sortie=$(desktop-file-validate "$bureau" 2>&1) || echouer "desktop-file-validate failed"
  [ -z "$sortie" ] || echouer "desktop-file-validate: $sortie"
  grep -qxF "Exec=\"$P/bin/micro-varlo\"" "$bureau" || echouer "Exec is not the installed command: $(grep ^Exec= "$bureau")"
  grep -qx 'Name=Micro Varlo' "$bureau" || echouer "Name is not Micro Varlo"
  grep -qx 'Categories=Game;LogicGame;' "$bureau" || echouer "Categories: $(grep ^Categories= "$bureau")"
  icone=$(sed -n 's/^Icon=//p' "$bureau")
  [ -f "$P/share/icons/hicolor/256x256/apps/$icone.png" ] || echouer "the icon '$icone' of the desktop entry is not installed"
  [ "$(basename "$bureau" .desktop)" = "$icone" ] || echouer "the desktop entry's name and its icon's differ"
fi

# The metainfo: validated without any warning, naming the desktop entry, with the screenshots of the build.
meta=$(find "$P/share/metainfo" -name '*.metainfo.xml' | head -1)
if [ -z "$meta" ]; then
  echouer "no metainfo file"
else
  cp "$meta" "$SORTIE/"
  sortie=$(appstreamcli validate --no-net --no-color "$meta" 2>&1) || echouer "appstreamcli validate failed: $sortie"
  echo "$sortie" > "$SORTIE/appstream.txt"
  if grep -E '^[EW]:' <<<"$sortie"; then echouer "appstreamcli reports errors or warnings"; fi
  grep -q "<launchable type=\"desktop-id\">$(basename "${bureau:-x}")</launchable>" "$meta" || echouer "the metainfo does not launch the installed desktop entry"
  captures="$BUILD/packaging/captures"
  if [ "$CAPTURES" = captures ]; then
    [ -d "$captures" ] || echouer "the build takes screenshots but $captures is missing"
    for image in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$meta"); do
      [ -s "$captures/$(basename "$image")" ] || echouer "the screenshot $(basename "$image") was not taken by the build"
    done
  else
    echo "screenshots not checked: this build takes none (-DVARLO_CAPTURES=OFF, a sanitized build or a tool missing)"
  fi
fi

# The man page renders without any complaint from groff.
avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$P/share/man/man6/micro-varlo.6.gz" 2>&1 >/dev/null)
[ -z "$avertissements" ] || echouer "man page: $avertissements"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$P/share/man/man6/micro-varlo.6.gz" 2>/dev/null > "$SORTIE/micro-varlo.6.txt"
grep -q 'micro-varlo - jeu de lettres' "$SORTIE/micro-varlo.6.txt" || echouer "the man page has no NAME line"

# A user who cannot write in the build folder (made by sudo scripts/play) is told so before anything is
# installed, instead of an install that puts every file in place and then fails on its list of files.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  Q="$T/prefixe-interdit"
  mkdir -p "$Q"
  chmod 755 "$T"
  chown nobody "$Q"
  sortie=$(cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups cmake --install "$BUILD" --prefix "$Q" 2>&1)
  code=$?
  echo "$sortie" > "$SORTIE/install-interdite.log"
  [ "$code" != 0 ] || echouer "an install by a user who cannot write in the build folder reports success"
  grep -q 'Nothing installed: you cannot write in the build folder' <<<"$sortie" ||
    echouer "no clear message when the build folder cannot be written: $sortie"
  [ -z "$(ls -A "$Q")" ] || echouer "files installed before the failure: $(cd "$Q" && find . -type f | head -3)"
fi

[ "$echec" = 0 ] && echo "install tree, desktop entry, metainfo, icons and man page checked"
exit $echec
