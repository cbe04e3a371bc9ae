"""One self-contained HTML page of a Quarn result.

The page holds the title, the outcome, the summary of pile responses, the LRFD
performance table when there is one, the warnings, and every figure of
`quarn.plot`, drawn inline as SVG: it needs no network and no other file.

    python3 -m quarn report pile.qin -o pile.html
"""

from __future__ import annotations

import html
import io
from typing import List, Optional, Sequence

import matplotlib
import numpy as np

from . import plot
from ._tables import Result

_STYLE = """
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 24px 32px; color: #222; max-width: 1150px; }
h1 { font-size: 22px; margin-bottom: 4px; }
h2 { font-size: 17px; border-bottom: 1px solid #bbb; padding-bottom: 3px; margin-top: 28px; }
p.title { margin: 2px 0; color: #444; }
table { border-collapse: collapse; font-size: 13px; margin: 8px 0; }
th, td { border: 1px solid #ccc; padding: 3px 8px; }
th { background: #f0f0f0; font-weight: 600; text-align: center; }
td { text-align: right; font-variant-numeric: tabular-nums; }
td.text { text-align: left; }
span.unit { white-space: nowrap; }
.ok { color: #1a7f37; font-weight: 600; }
.fail { color: #b42318; font-weight: 600; }
pre { background: #f7f7f7; border: 1px solid #ddd; padding: 6px 10px; font-size: 12px; overflow-x: auto; }
figure { margin: 12px 0 24px 0; }
figure svg { max-width: 100%; height: auto; }
"""


def number(value: float, digits: int = 5) -> str:
    """A value with `digits` significant digits as a person reads it: 0.080144,
    2,799,026, 50,000; very small and very large values in powers of ten."""
    if value is None or np.isnan(value):
        return "&ndash;"
    value = float(value)
    if abs(value) < 1e-12:  # as the report prints it: round-off of a zero is zero
        return "0"
    magnitude = abs(value)
    if 1e-3 <= magnitude < 1e9:
        decimals = max(0, digits - 1 - int(np.floor(np.log10(magnitude))))
        return f"{value:,.{decimals}f}"
    return f"{value:.{digits - 1}e}"


def _unit(unit: str) -> str:
    """A unit in a column heading, never broken at its hyphen (kN-m)."""
    return f'<span class="unit">({html.escape(unit)})</span>'


def _table(headers: Sequence[str], rows: List[Sequence[str]], text_columns: Sequence[int] = ()) -> str:
    head = "".join(f"<th>{h}</th>" for h in headers)
    body = []
    for row in rows:
        cells = "".join(f'<td class="text">{c}</td>' if i in text_columns else f"<td>{c}</td>"
                        for i, c in enumerate(row))
        body.append(f"<tr>{cells}</tr>")
    return f"<table><thead><tr>{head}</tr></thead><tbody>{''.join(body)}</tbody></table>"


def summary_table(result: Result) -> str:
    """The summary of pile responses: one row per load case."""
    u = result.units
    headers = ["Case", "Pile-head conditions", f"Axial load {_unit(u['force'])}",
               f"Head deflection {_unit(u['length'])}", f"Head rotation {_unit('rad')}",
               f"Max. moment {_unit(u['moment'])}", f"at depth {_unit(u['length'])}",
               f"Max. shear {_unit(u['force'])}", f"at depth {_unit(u['length'])}", "Iterations", "Converged"]
    rows = []
    for case in result.cases:
        conditions = (f"{case.condition1_name} = {number(case.condition1)} {case.condition1_unit}, "
                      f"{case.condition2_name.lower()} = {number(case.condition2)} {case.condition2_unit}")
        converged = '<span class="ok">yes</span>' if case.converged else '<span class="fail">no</span>'
        rows.append([html.escape(case.label), conditions, number(case.head["axial"]), number(case.head["deflection"]),
                     number(case.head["slope"]), number(case.maxima["moment"]), number(case.maxima["moment_depth"]),
                     number(case.maxima["shear"]), number(case.maxima["shear_depth"]), str(case.iterations), converged])
    return _table(headers, rows, text_columns=(0, 1))


def lrfd_table(result: Result) -> Optional[str]:
    table = result.lrfd_performance
    if table is None:
        return None
    u = result.units
    headers = ["Combination", "Section", "Resistance factor", f"Factored capacity {_unit(u['moment'])}",
               f"Max. moment {_unit(u['moment'])}", "Fraction mobilised", f"Max. shear {_unit(u['force'])}",
               "Verdict"]
    rows = []
    for i in range(len(table)):
        capacity = table.factored_capacity[i]
        fraction = "N/A" if np.isnan(capacity) else f"{table.fraction_mobilized[i]:.4f}"
        verdict = ("N/A" if np.isnan(capacity) else
                   '<span class="ok">Pass</span>' if table.passes[i] else '<span class="fail">FAIL</span>')
        rows.append([f"{int(table.combination[i])}: {html.escape(str(table.name[i]).strip())}",
                     str(int(table.section[i])), f"{table.flexure_resistance_factor[i]:g}",
                     "Infinite" if np.isnan(capacity) else number(capacity), number(table.max_moment[i]), fraction,
                     number(table.max_shear[i]), verdict])
    return _table(headers, rows, text_columns=(0,))


def _svg(fig, index: int) -> str:
    buffer = io.StringIO()
    # The same run gives the same page: no date in a metadata block, and element ids
    # from a fixed salt (one per figure, so that two figures of a page never share one).
    with matplotlib.rc_context({"svg.hashsalt": f"quarn-figure-{index}"}):
        fig.savefig(buffer, format="svg", metadata={"Creator": None, "Date": None, "Format": None, "Type": None})
    text = buffer.getvalue()
    # Drop the XML prologue and doctype: the <svg> element stands inline in the page.
    text = text[text.index("<svg"):]
    # Ids are unique in a page: every figure defines its own glyphs and clip paths.
    prefix = f"f{index}-"
    return (text.replace('id="', f'id="{prefix}').replace('href="#', f'href="#{prefix}')
            .replace("url(#", f"url(#{prefix}"))


def html_page(result: Result, name: str = "") -> str:
    """The HTML text of the page."""
    title = next((line for line in result.title if line.strip()), name or "Quarn analysis")
    parts = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">',
             f"<title>{html.escape(title)}</title><style>{_STYLE}</style></head><body>",
             f"<h1>{html.escape(title)}</h1>"]
    for line in result.title[1:]:
        if line.strip():
            parts.append(f'<p class="title">{html.escape(line)}</p>')
    status = "ok" if result.ok else "fail"
    parts.append(f'<p>Input: {html.escape(name or result.source or "(text)")} &middot; Units: '
                 f'{html.escape(result.unit_system)} &middot; Outcome: <span class="{status}">'
                 f'{html.escape(result.outcome_text)}</span> (return code {result.return_code}) &middot; '
                 f'{html.escape(result.version)}</p>')
    if result.cases:
        parts.append("<h2>Summary of pile responses</h2>")
        parts.append(summary_table(result))
    lrfd = lrfd_table(result)
    if lrfd:
        parts.append("<h2>LRFD performance by load combination</h2>")
        parts.append(lrfd)
    parts.append("<h2>Warnings</h2>")
    if result.warnings:
        for warning in result.warnings:
            times = f" ({warning.count} times)" if warning.count > 1 else ""
            parts.append(f"<p>Warning {warning.number}{times}:</p><pre>{html.escape(warning.text.strip())}</pre>")
    else:
        parts.append("<p>The run gave no warnings.</p>")
    if result.errors:
        parts.append("<h2>Errors</h2>")
        for error in result.errors:
            parts.append(f"<p>Error {error.number} (return code {error.code}):</p>"
                         f"<pre>{html.escape(result.error_text(error))}</pre>")
    elastic = [m for m in result.moment_curvature if m.nominal_moment <= 0.0 and len(m.table) > 0]
    for index, (heading, fig) in enumerate(plot.figures(result, keep_empty=True)):
        notes = elastic if heading.startswith("Moment-curvature") else []
        if fig is None and not notes:
            continue
        parts.append(f"<h2>{html.escape(heading)}</h2>")
        for mc in notes:
            parts.append(f"<p>Section {mc.section} is elastic: its bending stiffness is "
                         f"EI = {number(float(mc.table.bending_stiffness[0]))} "
                         f"{html.escape(mc.table.units['bending_stiffness'])} at every moment.</p>")
        if heading.startswith("Pile-head stiffness") and result.head_stiffness is not None:
            parts.append(f"<p>Ten load levels, fractions of the shear and the moment of load case 1, "
                         f"under an axial thrust of {number(result.head_stiffness.thrust)} "
                         f"{html.escape(result.units['force'])}.</p>")
        if fig is not None:
            fig.suptitle("")  # the heading above the figure names it
            parts.append(f"<figure>{_svg(fig, index)}</figure>")
    parts.append("</body></html>")
    return "\n".join(parts)


def write_html(result: Result, path: str, name: str = "") -> None:
    """Write the page of `result` to `path`."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(html_page(result, name))
