#!/usr/bin/env bash
# Builds the whole-run fuzzer (clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer with float-cast-overflow, library assertions) and
# runs it for SECONDS seconds (default 120), seeded with fuzz/corpus and the
# example inputs. Fails on any finding; the input that caused it is left in
# build/fuzz/ as crash-*, leak-*, timeout-* or slow-unit-*.
#
# Inputs are capped at 4 KiB: every section of a realistic input fits, and
# the work of one run stays bounded (the engine caps a run at 100 load cases
# of 500 increments). A run that takes more than 60 s is a finding (a hang).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
build=$root/build/fuzz
"$root/scripts/bootstrap.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz -S "$root" "${launcher[@]}" >/dev/null
cmake --build "$build" --target run_fuzzer -j "${QUARN_JOBS:-2}"
corpus=$build/run_corpus
mkdir -p "$corpus"
seeds=$build/run_seeds
rm -rf "$seeds"
mkdir -p "$seeds"
cp "$root"/fuzz/corpus/* "$seeds"/
cp "$root"/examples/*.qin "$seeds"/
"$build/fuzz/run_fuzzer" \
  -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=4096 \
  -dict="$root/fuzz/input.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$corpus" "$seeds"
