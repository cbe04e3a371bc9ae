#!/usr/bin/env bash
# Renders the HTML report of each bundled example (and of the pipe pile with its
# pile-head stiffness terms and length study) in headless Chromium, to PNG files
# beside the pages in build/reports/, for a person to look at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/default}
out=$root/build/reports
python=${PYTHON:-/usr/bin/python3}
mkdir -p "$out"
export PYTHONPATH=$build/python MPLBACKEND=Agg

inputs=("$root"/examples/*.qin)
# The bundled examples ask for neither the stiffness terms nor the length study:
# a copy of the pipe pile that asks for both shows those two figures.
extra=$out/soft-clay-pipe-pile-stiffness-length.qin
"$python" - "$root/examples/soft-clay-pipe-pile.qin" "$extra" <<'PY'
import sys
from quarn.inputs import InputText
deck = InputText(open(sys.argv[1]).read())
deck.set_option("ComputeKmatrix", "YES")
deck.request_length_study([1, 2])
open(sys.argv[2], "w").write(deck.text())
PY
inputs+=("$extra")

for input in "${inputs[@]}"; do
  name=$(basename "$input" .qin)
  "$python" -m quarn report "$input" -o "$out/$name.html"
  # A tall window: the page is read from top to bottom.
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1280,6000 \
    --screenshot="$out/$name.png" "file://$out/$name.html" 2>/dev/null
  # The window is taller than any page: cut the blank rows below the page's end.
  "$python" - "$out/$name.png" <<'PY'
import sys
import numpy as np
from matplotlib import image
picture = image.imread(sys.argv[1])
used = np.nonzero((picture[:, :, :3] < 0.99).any(axis=(1, 2)))[0]
image.imsave(sys.argv[1], picture[: used[-1] + 40 if used.size else picture.shape[0]])
PY
  echo "$out/$name.png"
done
