#!/usr/bin/env bash
# Builds the whole-run fuzzer and the input-model fuzzer (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer with float-cast-overflow,
# library assertions) and runs them for SECONDS seconds in all (default 120,
# half each): the whole-run fuzzer seeded with fuzz/corpus and the example
# inputs, the input-model fuzzer (JSON reader and converters) with the same
# texts and their JSON forms in fuzz/corpus-json. Fails on any finding; the input that caused it is left in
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
cmake --build "$build" --target run_fuzzer input_model_fuzzer -j "${QUARN_JOBS:-2}"
corpus=$build/run_corpus
mkdir -p "$corpus"
seeds=$build/run_seeds
rm -rf "$seeds"
mkdir -p "$seeds"
cp "$root"/fuzz/corpus/* "$seeds"/
cp "$root"/examples/*.qin "$seeds"/
model_seconds=$((seconds / 2))
run_seconds=$((seconds - model_seconds))
"$build/fuzz/run_fuzzer" \
  -max_total_time="$run_seconds" -timeout=60 -rss_limit_mb=2048 -max_len=4096 \
  -dict="$root/fuzz/input.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$corpus" "$seeds"
model_corpus=$build/input_model_corpus
mkdir -p "$model_corpus"
cp "$root"/fuzz/corpus-json/*.json "$seeds"/
"$build/fuzz/input_model_fuzzer" \
  -max_total_time="$model_seconds" -timeout=60 -rss_limit_mb=2048 -max_len=16384 \
  -artifact_prefix="$build/" -print_final_stats=1 \
  "$model_corpus" "$seeds"
