#!/usr/bin/env bash
# Builds Quarn (build/default) and runs the verification suite of docs/verification,
# which writes the verification manual build/verification/index.html (self-contained,
# printable) and its summary build/verification/summary.md. Exits 1 when a check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build/default" -j "$(nproc)" --target quarn_cli
# numpy and matplotlib are Debian's: take Debian's interpreter unless PYTHON names another.
python=${PYTHON:-/usr/bin/python3}
"$python" "$root/docs/verification/verify.py" --quarn "$root/build/default/bin/quarn" \
  --out "$root/build/verification"
