#!/usr/bin/env python3
"""Quarn's verification suite: runs every check and writes the manual.

usage: verify.py --quarn PATH/TO/quarn --out FOLDER [--only GROUP,...]

Writes FOLDER/index.html (the manual: self-contained, figures inline as SVG),
FOLDER/summary.md (one line per check) and FOLDER/inputs/ (the inputs the
checks ran, linked from the manual). Exits 1 when a check fails.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from quarnverify import manual, notes  # noqa: E402
from quarnverify.run import INPUTS, Runner  # noqa: E402
from quarnverify import (checks_beam, checks_equilibrium, checks_loads, checks_matlock,  # noqa: E402
                         checks_py, checks_section)

GROUPS = [
    ("beam", "Beam on an elastic foundation", checks_beam.INTRO, checks_beam.checks),
    ("matlock", "Subgrade modulus growing linearly with depth", checks_matlock.INTRO, checks_matlock.checks),
    ("equilibrium", "Equilibrium and mesh convergence", checks_equilibrium.INTRO, checks_equilibrium.checks),
    ("py", "p-y criteria against their published formulas", checks_py.INTRO, checks_py.checks),
    ("section", "Moment-curvature of concrete sections", checks_section.INTRO, checks_section.checks),
    ("loads", "LRFD factored loads and the pile-length study", checks_loads.INTRO, checks_loads.checks),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--quarn", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    runner = Runner(args.quarn, out / "runs")
    start = time.monotonic()
    groups = []
    only = set(filter(None, args.only.split(",")))
    for key, title, intro, fn in GROUPS:
        if only and key not in only:
            continue
        t0 = time.monotonic()
        checks = fn(runner)
        groups.append((title, intro, checks))
        real = [c for c in checks if not c.study]
        print(f"{title}: {sum(c.passed for c in real)} of {len(real)} checks pass "
              f"({time.monotonic() - t0:.1f} s)", flush=True)

    try:
        commit = subprocess.run(["git", "-C", str(INPUTS), "rev-parse", "--short", "HEAD"],
                                capture_output=True, text=True).stdout.strip() or "unknown"
    except OSError:
        commit = "unknown"
    version = next((r.get("version", "") for r in runner.cache.values()), "")
    meta = {"version": version or "(version not printed)", "commit": commit, "runs": runner.count,
            "date": manual.today(), "closing": notes.CLOSING}
    (out / "inputs").mkdir(exist_ok=True)
    for qin in sorted(INPUTS.glob("*.qin")) + sorted((INPUTS.parent.parent.parent / "examples").glob("*.qin")):
        shutil.copy(qin, out / "inputs" / qin.name)
    (out / "index.html").write_text(manual.render_html(groups, meta))
    (out / "summary.md").write_text(manual.render_markdown(groups, meta))
    shutil.rmtree(out / "runs", ignore_errors=True)
    checks = [c for _, _, cs in groups for c in cs if not c.study]
    failed = [c for c in checks if not c.passed]
    for c in failed:
        print(f"FAILED {c.id} {c.title}")
        for r in c.rows:
            if not r.passed:
                print(f"  {manual.strip(r.quantity)}: Quarn {r.quarn:.9g}, reference {r.reference:.9g}, "
                      f"difference {r.difference:.3g}, tolerance {r.tolerance:.3g} {r.unit}")
        if c.condition is not None and not c.condition[1]:
            print(f"  does not hold: {manual.strip(c.condition[0])}")
    print(f"Manual: {out / 'index.html'} ({runner.count} analyses, {time.monotonic() - start:.1f} s)")
    print(f"{len(checks) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed or not checks else 0


if __name__ == "__main__":
    sys.exit(main())
