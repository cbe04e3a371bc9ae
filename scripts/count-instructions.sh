#!/usr/bin/env bash
# Instructions per LGO call, as a front end makes the call: the library loaded
# by bench/tools/lgo_calls, one call to warm up, then one call counted by
# valgrind's callgrind (instrumentation on for that call alone). Counts are
# repeatable on a busy machine, unlike times.
#
#   scripts/count-instructions.sh [REF] [INPUT...]
#
# REF: a commit whose library (build/ref-COMMIT/build/lib/libquarn.so, built
# as scripts/compare-outputs.sh builds its runner) is counted beside the work
# tree's build/default; without it only the work tree is counted. INPUT
# defaults to the small example and the benchmark inputs of 500 increments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 2; }
ref=""
if [ $# -gt 0 ] && git -C "$root" rev-parse --verify -q "$1^{commit}" >/dev/null; then
  ref=$(git -C "$root" rev-parse --short "$1")
  shift
fi
inputs=("$@")
[ ${#inputs[@]} -gt 0 ] || inputs=("$root/bench/inputs/pipe-soft-clay-40.qin"
  "$root/examples/soft-clay-pipe-pile.qin" "$root/bench/inputs/pipe-api-sand-500.qin"
  "$root/bench/inputs/pipe-soft-clay-500.qin" "$root/bench/inputs/drilled-shaft-500.qin")
cmake --build "$root/build/default" -j2 --target quarn lgo_calls >/dev/null
libs=("$root/build/default/lib/libquarn.so")
if [ -n "$ref" ]; then
  refdir=$root/build/ref-$ref
  if [ ! -f "$refdir/build/lib/libquarn.so" ]; then
    [ -d "$refdir/src" ] || git -C "$root" worktree add --detach "$refdir/src" "$ref" >/dev/null
    cmake -S "$refdir/src" -B "$refdir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARN_TESTS=OFF >/dev/null
    cmake --build "$refdir/build" -j2 --target quarn >/dev/null
  fi
  libs=("$refdir/build/lib/libquarn.so" "${libs[@]}")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/out" \
    "$root/build/default/bin/lgo_calls" "$1" "$2" 1 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
printf '%-34s' "input"
[ -n "$ref" ] && printf '%14s' "$ref"
printf '%14s' "work tree"
[ -n "$ref" ] && printf '%8s' "ratio"
echo
for input in "${inputs[@]}"; do
  printf '%-34s' "$(basename "$input")"
  n=()
  for lib in "${libs[@]}"; do
    n+=("$(count "$lib" "$input")")
    printf '%14s' "${n[-1]}"
  done
  [ -n "$ref" ] && awk -v a="${n[0]}" -v b="${n[1]}" 'BEGIN { printf "%8.2f", b / a }'
  echo
done
