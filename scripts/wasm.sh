#!/usr/bin/env bash
# Builds the engine as WebAssembly (build/wasm/engine/quarn-engine.js and
# .wasm) with Debian's emscripten.
#
#   scripts/wasm.sh          build
#   scripts/wasm.sh --test   build, then compare the WebAssembly engine's
#                            outputs with the native build's under node, and
#                            run it in a Web Worker of headless chromium
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v emcmake >/dev/null || scripts/bootstrap.sh
# Debian's emscripten finds its JavaScript optimizer (acorn) among Debian's
# node modules; a node installed elsewhere does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2
emcmake cmake -S wasm -B build/wasm >/dev/null
cmake --build build/wasm -j "$jobs"
if [ "${1:-}" = "--test" ]; then
  [ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
  cmake --build build/default -j "$jobs" --target quarn_cli quarn_conversions
  node tests/wasm/compare-native.mjs build/wasm build/default/bin/quarn \
    build/default/tests/quarn_conversions
  # The module in a Web Worker of headless chromium, as a page runs it.
  node tests/wasm/worker.mjs build/wasm
fi
