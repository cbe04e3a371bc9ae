#!/usr/bin/env bash
# Installs the Python package the two ways a user would and checks each from a
# folder outside the clone against the command-line runner's --json:
#   1. `pip install --no-build-isolation .` into a fresh virtual environment of
#      Debian's /usr/bin/python3 made with --system-site-packages (Debian's numpy
#      and matplotlib), offline (--no-index);
#   2. `cmake --install` of build/default to a prefix, the package then found
#      through PYTHONPATH=PREFIX/lib/python3.X/dist-packages.
# Needs a built build/default (scripts/test.sh builds it). The pip build takes
# the engine through the project's CMake in build/temp.*/cmake of the clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/default
work=$root/build/python-install
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work/outside"

# The runner's JSON of every example, the reference of both checks.
pairs=()
for example in "$root"/examples/*.qin; do
  name=$(basename "$example" .qin)
  cp "$example" "$work/outside/$name.qin"
  "$build/bin/quarn" "$work/outside/$name.qin" --json "$work/outside/$name.json" >/dev/null || true
  pairs+=("$work/outside/$name.qin" "$work/outside/$name.json")
done

echo "=== pip install into a fresh virtual environment ==="
"$python" -m venv --system-site-packages "$work/venv"
(cd "$root" && "$work/venv/bin/python" -m pip install --quiet --no-index --no-build-isolation .)
(cd "$work/outside" && "$work/venv/bin/python" "$root/tests/python/install_check.py" "$work/venv" "${pairs[@]}")

echo "=== cmake --install to a prefix ==="
cmake --install "$build" --prefix "$work/prefix" >/dev/null
site=$(cmake -L -N "$build" | sed -n 's/^QUARN_PYTHON_INSTALL_DIR:STRING=//p')
(cd "$work/outside" && PYTHONPATH="$work/prefix/$site" "$python" "$root/tests/python/install_check.py" \
  "$work/prefix" "${pairs[@]}")
