"""Command line of the Python package.

    python3 -m quarn report INPUT [-o FILE.html] [--pdf FILE.pdf]

analyses INPUT and writes its design report as one self-contained HTML page
(default: INPUT with .html), and with --pdf prints it through headless Chromium. Exits 0
when the run ended normally (warnings included), 1 when it stopped on an error
(the page then shows the error), 2 on a usage error.
"""

from __future__ import annotations

import argparse
import os
import subprocess
import sys
from typing import List, Optional


def main(argv: Optional[List[str]] = None) -> int:
    parser = argparse.ArgumentParser(prog="python3 -m quarn", description="Quarn lateral pile analysis")
    commands = parser.add_subparsers(dest="command", required=True)
    report = commands.add_parser("report", help="analyse an input and write its HTML report",
                                 description="Analyse INPUT and write one self-contained HTML page.")
    report.add_argument("input", metavar="INPUT", help="QUARNX6 input file")
    report.add_argument("-o", "--output", metavar="FILE.html", help="the page to write (default: INPUT.html)")
    report.add_argument("--pdf", metavar="FILE.pdf", help="also print the page to FILE.pdf (headless Chromium)")
    args = parser.parse_args(argv)

    import quarn
    from quarn import report as html_report

    output = args.output or os.path.splitext(args.input)[0] + ".html"
    result = quarn.analyse(args.input, check=False)
    html_report.write_html(result, output, name=os.path.basename(args.input))
    print(f"{result.outcome_text.strip()} -> {output}")
    if args.pdf:
        try:
            html_report.write_pdf(output, args.pdf)
        except (OSError, RuntimeError, subprocess.SubprocessError) as error:
            print(f"no PDF: {error}", file=sys.stderr)
            return 1
        print(f"PDF -> {args.pdf}")
    return 0 if result.ok else 1


if __name__ == "__main__":
    sys.exit(main())
