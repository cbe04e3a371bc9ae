"""Checks an installed quarn package against the command-line runner.

    python install_check.py WHERE EXAMPLE.qin CLI.json [EXAMPLE.qin CLI.json ...]

Run from a folder outside the clone: `import quarn` must find the package
installed under WHERE (a virtual environment or an install prefix), not the
source tree; each example analysed through the package must give the pile
responses of the runner's --json file of the same input."""

import json
import os
import sys

import numpy as np


def snake(name: str) -> str:
    return "".join("_" + c.lower() if c.isupper() else c for c in name)


def close(a, b) -> bool:
    # The package's module and the runner are separate builds of the same engine
    # (Release and the default build type): equal to rounding of the last bits.
    return np.allclose(np.asarray(a, dtype=float), np.asarray(b, dtype=float), rtol=1e-9, atol=1e-12)


def check(example: str, cli_json: str) -> int:
    import quarn

    with open(cli_json, encoding="utf-8") as handle:
        expected = json.load(handle)
    result = quarn.analyse(example, check=False)
    faults = []
    if result.return_code != expected["returnCode"]:
        faults.append(f"return code {result.return_code}, the runner {expected['returnCode']}")
    if result.title != expected["title"] or result.version != expected["version"]:
        faults.append("title or version differ")
    if len(result.cases) != len(expected["cases"]):
        faults.append(f"{len(result.cases)} load cases, the runner {len(expected['cases'])}")
    compared = 0
    for case, want in zip(result.cases, expected["cases"]):
        for key, value in want["head"].items():
            compared += 1
            if not close(case.head[key], value):
                faults.append(f"case {case.number} head {key}: {case.head[key]} against {value}")
        for key, column in want["nodes"].items():
            compared += 1
            if not close(case.nodes[snake(key)], column):
                faults.append(f"case {case.number} nodes {key} differ")
        for key, value in (("moment", want["maxMoment"]), ("shear", want["maxShear"])):
            compared += 1
            if not close(case.maxima[key], value):
                faults.append(f"case {case.number} maximum {key}: {case.maxima[key]} against {value}")
    print(f"{os.path.basename(example)}: {compared} values and columns compared, "
          f"{'OK' if not faults else 'DIFFERS'}")
    for fault in faults:
        print("  " + fault)
    return len(faults)


def main(argv) -> int:
    where, pairs = os.path.realpath(argv[1]), argv[2:]
    import quarn

    found = os.path.realpath(quarn.__file__)
    print(f"quarn {quarn.__version__} from {os.path.dirname(found)}")
    if not found.startswith(where + os.sep):
        print(f"quarn was imported from {found}, not from under {where}")
        return 1
    if not quarn.__version__ or quarn.__version__ == "0.0":
        print(f"no version: {quarn.__version__!r}")
        return 1
    faults = sum(check(pairs[i], pairs[i + 1]) for i in range(0, len(pairs), 2))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
