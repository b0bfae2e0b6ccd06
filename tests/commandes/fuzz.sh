#!/usr/bin/env bash
# scripts/fuzz as the README gives it, in a build folder of its own (VARLO_FUZZ_DIR) so that it never
# touches a campaign's build-fuzz: a bad argument is refused with the usage before anything is built, then
# a short run of the options reader builds the target with clang and libFuzzer, fuzzes it from the committed
# corpus and ends with its table (runs, coverage, no finding) and status 0.
#   tests/commandes/fuzz.sh SOURCE_FOLDER OUTPUT_FOLDER
set -uo pipefail
ROOT="$1"
ART="$2"
# The script builds with clang and libFuzzer (scripts/test installs both); without them it would try to
# install them itself, which a test does not do.
if ! command -v clang++ >/dev/null ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "SKIP: clang++ with libFuzzer is not installed"; exit 77
fi
rm -rf "$ART"
mkdir -p "$ART"
export VARLO_FUZZ_DIR="$ART/build-fuzz"
corpus_etat() { (cd "$ROOT/fuzz/corpus/fuzz_options" && ls -l --time-style=+%s); }
corpus_avant=$(corpus_etat)
echec=0
echouer() { echo "FAIL: $*"; echec=1; }

# Refused arguments: status 2, the reason, and no build folder made.
for args in "1x" "fuzz_inconnu" "-runs=10 fuzz_options fuzz_autre"; do
  # shellcheck disable=SC2086 # the words of a case are the script's arguments
  "$ROOT/scripts/fuzz" $args > "$ART/refus.out" 2>&1
  statut=$?
  [ "$statut" = 2 ] || echouer "scripts/fuzz $args ended with status $statut, not 2"
  grep -Eq '^(usage: scripts/fuzz|unknown target: )' "$ART/refus.out" ||
    echouer "scripts/fuzz $args did not say why: $(head -c 300 "$ART/refus.out")"
done
[ -e "$VARLO_FUZZ_DIR" ] && echouer "a refused scripts/fuzz made its build folder"

"$ROOT/scripts/fuzz" 3 fuzz_options > "$ART/fuzz.out" 2>&1
statut=$?
[ "$statut" = 0 ] || { echouer "scripts/fuzz 3 fuzz_options ended with status $statut"; tail -30 "$ART/fuzz.out"; }
# The table's row: target, runs, runs/s, coverage, features, findings.
read -r cible runs _ cov _ trouvailles < <(grep '^fuzz_options ' "$ART/fuzz.out" | tail -1)
[ "${cible:-}" = fuzz_options ] || echouer "no table row for fuzz_options: $(tail -5 "$ART/fuzz.out")"
[ "${runs:-0}" -gt 100 ] 2>/dev/null || echouer "the table gives ${runs:-no} runs"
[ "${cov:-0}" -gt 50 ] 2>/dev/null || echouer "the table gives a coverage of ${cov:-nothing}"
[ "${trouvailles:-x}" = 0 ] || echouer "the table gives ${trouvailles:-no} findings"
grep -q '^no finding$' "$ART/fuzz.out" || echouer "scripts/fuzz did not end with \"no finding\""
[ -s "$VARLO_FUZZ_DIR/logs/fuzz_options.log" ] || echouer "no log in $VARLO_FUZZ_DIR/logs"
[ "$(corpus_etat)" = "$corpus_avant" ] || echouer "the run wrote into the committed corpus fuzz/corpus/fuzz_options"

[ "$echec" = 0 ] && echo "scripts/fuzz: arguments refused, fuzz_options built and fuzzed ($runs runs, coverage $cov)"
exit "$echec"
