#!/usr/bin/env bash
# The Debian package made from the source tree as scripts/package makes it (dpkg-buildpackage offline,
# lintian --pedantic with no error nor warning, hardening-check), then its contents and metadata: the
# files where Debian wants them and nothing in the players' data folder, the word files the same bytes
# as the build's, the control fields, and debian/copyright as the package's copyright file.
#   tests/install/paquet.sh SOURCE_FOLDER GAME_FOLDER OUTPUT_FOLDER
set -uo pipefail
SOURCES="$1"
JEU="$2"
SORTIE="$3"
for outil in dpkg-buildpackage dh lintian hardening-check git; do
  command -v "$outil" >/dev/null || { echo "SKIP: $outil is not installed"; exit 77; }
done
git -C "$SOURCES" rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIP: the sources are not a git checkout"; exit 77; }
echec=0
echouer() { echo "FAIL: $*"; echec=1; }

"$SOURCES/scripts/package" "$SORTIE" || { echo "FAIL: scripts/package"; exit 1; }
version="$(cd "$SOURCES" && dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
deb="$SORTIE/micro-varlo_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }

dpkg-deb -c "$deb" > "$SORTIE/contenu.txt"
dpkg-deb -I "$deb" > "$SORTIE/controle.txt"
for f in ./usr/lib/micro-varlo/pgvarlo ./usr/share/games/micro-varlo/varlodef.ret \
         ./usr/share/games/micro-varlo/varlodic.ret ./usr/share/games/micro-varlo/aide.htm \
         ./usr/share/games/micro-varlo/WSon01.wav ./usr/share/games/micro-varlo/WSon04.wav \
         ./usr/share/applications/example.micro_varlo.micro_varlo.desktop \
         ./usr/share/metainfo/example.micro_varlo.micro_varlo.metainfo.xml \
         ./usr/share/icons/hicolor/16x16/apps/example.micro_varlo.micro_varlo.png \
         ./usr/share/icons/hicolor/512x512/apps/example.micro_varlo.micro_varlo.png \
         ./usr/share/man/man6/micro-varlo.6.gz ./usr/share/doc/micro-varlo/copyright \
         ./usr/share/doc/micro-varlo/changelog.gz; do
  grep -q " $f\$" "$SORTIE/contenu.txt" || echouer "the package lacks $f"
done
grep -q ' ./usr/games/micro-varlo -> ../lib/micro-varlo/pgvarlo$' "$SORTIE/contenu.txt" ||
  echouer "the command is not a relative link to the program"
awk '{print $6}' "$SORTIE/contenu.txt" | grep -v '^./usr/' | grep -vx './' && echouer "files outside /usr"
grep -q ' ./usr/share/micro-varlo/' "$SORTIE/contenu.txt" && echouer "files in share/micro-varlo, the players' data folder"
awk '$2 != "root/root"' "$SORTIE/contenu.txt" | grep . && echouer "files not owned by root"

x="$(mktemp -d)"
trap 'rm -rf "$x"' EXIT
dpkg-deb -x "$deb" "$x"
for f in varlodef.ret varlodic.ret aide.htm; do
  cmp -s "$x/usr/share/games/micro-varlo/$f" "$JEU/$f" || echouer "the package's $f differs from the build's"
done
cmp -s "$x/usr/share/doc/micro-varlo/copyright" "$SOURCES/debian/copyright" ||
  echouer "the package's copyright file is not debian/copyright"
grep -qx 'Exec=/usr/games/micro-varlo' "$x/usr/share/applications/example.micro_varlo.micro_varlo.desktop" ||
  echouer "the desktop entry does not start /usr/games/micro-varlo"
jour="$(date -u -d "$(cd "$SOURCES" && dpkg-parsechangelog -S Date)" +%F)"
grep -q "<release version=\"$version\" date=\"$jour\"" "$x/usr/share/metainfo/example.micro_varlo.micro_varlo.metainfo.xml" ||
  echouer "the metainfo does not list the release $version of $jour"
grep -q "^\.TH MICRO-VARLO 6 \"$jour\"" <(zcat "$x/usr/share/man/man6/micro-varlo.6.gz") ||
  echouer "the man page is not dated $jour"

champ() { sed -n "s/^ $1: //p" "$SORTIE/controle.txt"; }
[ "$(champ Package)" = micro-varlo ] || echouer "Package: $(champ Package)"
[ "$(champ Version)" = "$version" ] || echouer "Version: $(champ Version), the changelog says $version"
[ "$(champ Architecture)" = "$arch" ] || echouer "Architecture: $(champ Architecture)"
[ "$(champ Section)" = games ] || echouer "Section: $(champ Section)"
[ "$(champ Priority)" = optional ] || echouer "Priority: $(champ Priority)"
grep -Eq 'libqt6widgets6.*libqt6multimedia6|libqt6multimedia6.*libqt6widgets6' <<<"$(champ Depends)" ||
  echouer "the dependencies were not worked out from the program: $(champ Depends)"
grep -q 'libc6' <<<"$(champ Depends)" || echouer "Depends lacks libc6: $(champ Depends)"
[ "$(champ Homepage)" = "https://www.micro-varlo.example/" ] || echouer "Homepage: $(champ Homepage)"
[ "$(champ Description)" = "French letter game: find the hidden word" ] || echouer "Description: $(champ Description)"

[ "$echec" = 0 ] && echo "package $(basename "$deb") built from the sources, checked by lintian, hardening-check, its contents and metadata"
exit $echec
