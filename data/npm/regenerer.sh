#!/usr/bin/env bash
# Makes the two word lists the game's data build reads from npm packages, at the exact versions that
# package-lock.json pins (with their checksums), and the packages' licences beside them:
#   mots-francais.txt   every entry of an-array-of-french-words' index.json, one a line (UTF-8)
#   mots-grossiers.txt  french-badwords-list's list.txt as published
# A maintainer's tool, run by hand with the network; the build itself never calls npm. To move to another
# version: change it in package.json, run `npm install --package-lock-only` here, then this script, and
# commit the lists with the lock file.
#   data/npm/regenerer.sh
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
cp "$ici/package.json" "$ici/package-lock.json" "$t/"
(cd "$t" && npm ci --ignore-scripts --no-audit --no-fund --silent)
m="$t/node_modules"
node -e 'for (const mot of require(process.argv[1])) console.log(mot)' "$m/an-array-of-french-words/index.json" \
  > "$t/mots-francais.txt"
cp "$m/french-badwords-list/list.txt" "$t/mots-grossiers.txt"
cp "$m/an-array-of-french-words/license" "$t/LICENCE-an-array-of-french-words"
cp "$m/french-badwords-list/LICENSE" "$t/LICENCE-french-badwords-list"
for f in mots-francais.txt mots-grossiers.txt LICENCE-an-array-of-french-words LICENCE-french-badwords-list; do
  mv "$t/$f" "$ici/$f"
done
echo "data/npm: $(wc -l <"$ici/mots-francais.txt") French words, $(wc -l <"$ici/mots-grossiers.txt") offensive words"
