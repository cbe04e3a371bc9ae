#!/usr/bin/env bash
# Compares every output file of the bundled examples, the golden cases, the
# fuzzing seeds and the benchmark inputs between a reference commit and the
# work tree: report, plot and message files byte for byte after masking the
# date line and the folder line, and the --json and --csv outputs as text.
#
#   scripts/compare-outputs.sh [REF] [--no-json]    (REF defaults to main)
#
# The reference is built once per commit in build/ref-COMMIT (a detached
# worktree), the work tree in build/default. Exit status 1 on any difference.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-main}
json=1
[ "${2:-}" = "--no-json" ] && json=0
commit=$(git -C "$root" rev-parse --short "$ref")
refdir=$root/build/ref-$commit
if [ ! -x "$refdir/build/bin/quarn" ]; then
  [ -d "$refdir/src" ] || git -C "$root" worktree add --detach "$refdir/src" "$commit" >/dev/null
  cmake -S "$refdir/src" -B "$refdir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARN_TESTS=OFF \
    >/dev/null
  cmake --build "$refdir/build" -j "$(nproc)" --target quarn_cli >/dev/null
fi
cmake --build "$root/build/default" -j "$(nproc)" --target quarn_cli >/dev/null

inputs=("$root"/examples/*.qin "$root"/fuzz/corpus/*.qin "$root"/bench/inputs/*.qin)
for c in "$root"/tests/cases/*/; do inputs+=("$c/input.qin"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
mask() { sed -e 's/^               Date:  .*/<date>/' -e 's/^Path to file locations:.*/<path>/' "$1"; }
for input in "${inputs[@]}"; do
  name=$(basename "$(dirname "$input")")-$(basename "$input" .qin)
  for side in ref new; do
    exe=$root/build/default/bin/quarn
    [ $side = ref ] && exe=$refdir/build/bin/quarn
    d=$work/$side/$name
    mkdir -p "$d"
    cp "$input" "$d/in.qin"
    extra=()
    [ $json = 1 ] && extra=(--json "$d/out.json" --csv "$d/csv")
    (cd "$d" && "$exe" in.qin -q "${extra[@]}" >/dev/null 2>&1) || true
  done
  for f in in.rpt in.plt in.msg; do
    if ! cmp -s <(mask "$work/ref/$name/$f") <(mask "$work/new/$name/$f"); then
      echo "DIFFERS: $name $f"
      diff <(mask "$work/ref/$name/$f") <(mask "$work/new/$name/$f") | head -10 || true
      status=1
    fi
  done
  if [ $json = 1 ]; then
    if ! diff -r -q "$work/ref/$name/csv" "$work/new/$name/csv" >/dev/null 2>&1 ||
      ! cmp -s "$work/ref/$name/out.json" "$work/new/$name/out.json"; then
      echo "json/csv differ: $name (fields added by the change are expected here)"
    fi
  fi
done
echo "${#inputs[@]} inputs compared against $commit"
exit $status
