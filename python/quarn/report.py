"""The design report of a Quarn result: one self-contained HTML page.

The page holds a title block (title, input, engine version, date, units), the
input as tables, the soil profile drawn with the pile to scale, the summary of
pile responses, demand against capacity for every case and section, the LRFD
performance table when there is one, the warnings and errors in full, every
figure of `quarn.plot` and the node tables (folded), with depths in one unit
(feet or metres). Figures are inline SVG: the page needs no network and no
other file. Printed (or through `write_pdf`, headless Chromium) each part
starts a page.

    python3 -m quarn report pile.qin -o pile.html --pdf pile.pdf
"""

from __future__ import annotations

import datetime
import html as html_module
import io
import os
import shutil
import subprocess
from typing import List, Optional, Sequence

import matplotlib
import numpy as np

from . import design, plot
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
table.title th { text-align: left; background: none; border: none; padding: 1px 12px 1px 0; font-weight: 600; }
table.title td { text-align: left; border: none; padding: 1px 0; }
h3 { font-size: 14px; margin: 16px 0 4px 0; }
td.ratio-high { color: #b42318; font-weight: 600; }
details summary { cursor: pointer; margin: 6px 0; }
p.options { font-size: 12px; line-height: 1.5; }
/* Paper (Letter or A4, whichever the printer has): each part of the report
   starts a page, figures and tables stay whole and fit the width. */
@page { margin: 14mm 12mm; }
@media print {
  body { margin: 0; max-width: none; font-size: 11px; }
  h2.part { break-before: page; }
  h2, h3 { break-after: avoid; }
  figure, svg.profile, tr { break-inside: avoid; }
  figure svg, svg.profile { max-width: 100%; max-height: 235mm; width: auto; height: auto; }
  table { font-size: 10px; }
  details > summary { list-style: none; }
}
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
    return f'<span class="unit">({html_module.escape(unit)})</span>'


def _table(headers: Sequence[str], rows: List[Sequence[str]], text_columns: Sequence[int] = ()) -> str:
    head = "".join(f"<th>{h}</th>" for h in headers)
    body = []
    for row in rows:
        cells = "".join(f'<td class="text">{c}</td>' if i in text_columns else f"<td>{c}</td>"
                        for i, c in enumerate(row))
        body.append(f"<tr>{cells}</tr>")
    return f"<table><thead><tr>{head}</tr></thead><tbody>{''.join(body)}</tbody></table>"


def summary_table(result: Result) -> str:
    """The summary of pile responses: one row per load case (depths in the
    page's one depth unit, feet or metres)."""
    u = result.units
    factor, depth = design.depth_unit(result)
    headers = ["Case", "Pile-head conditions", f"Axial load {_unit(u['force'])}",
               f"Head deflection {_unit(u['length'])}", f"Head rotation {_unit('rad')}",
               f"Max. moment {_unit(u['moment'])}", f"at depth {_unit(depth)}",
               f"Max. shear {_unit(u['force'])}", f"at depth {_unit(depth)}", "Iterations", "Converged"]
    rows = []
    for case in result.cases:
        conditions = (f"{case.condition1_name} = {number(case.condition1)} {case.condition1_unit}, "
                      f"{case.condition2_name.lower()} = {number(case.condition2)} {case.condition2_unit}")
        converged = '<span class="ok">yes</span>' if case.converged else '<span class="fail">no</span>'
        rows.append([html_module.escape(case.label), conditions, number(case.head["axial"]), number(case.head["deflection"]),
                     number(case.head["slope"]), number(case.maxima["moment"]),
                     number(case.maxima["moment_depth"] * factor), number(case.maxima["shear"]),
                     number(case.maxima["shear_depth"] * factor), str(case.iterations), converged])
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
        rows.append([f"{int(table.combination[i])}: {html_module.escape(str(table.name[i]).strip())}",
                     str(int(table.section[i])), f"{table.flexure_resistance_factor[i]:g}",
                     "Infinite" if np.isnan(capacity) else number(capacity), number(table.max_moment[i]), fraction,
                     number(table.max_shear[i]), verdict])
    return _table(headers, rows, text_columns=(0,))


def demand_table(result: Result, allowable: Optional[float] = None) -> str:
    """Demand against capacity for every load case and pile section: the largest
    moment against the nominal moment Mn (and the factored capacity of an LRFD
    combination), the largest shear, the head deflection against the allowable."""
    u = result.units
    rows = []
    for row in design.demand_rows(result):
        ratio = row["ratio"]
        cls = ' class="ratio-high"' if not np.isnan(ratio) and ratio > 1.0 else ""
        deflection = number(row["deflection"])
        if allowable:
            deflection += f" of {number(allowable)} ({row['deflection'] / allowable:.2f})"
        rows.append([html_module.escape(row["case"].label), str(row["section"]), number(row["thrust"]),
                     number(row["moment"]), "elastic" if np.isnan(row["nominal"]) else number(row["nominal"]),
                     f"<span{cls}>{'&ndash;' if np.isnan(ratio) else f'{ratio:.3f}'}</span>",
                     "&ndash;" if np.isnan(row["factored"]) else
                     f"{number(row['factored'])} ({row['factored_ratio']:.3f})",
                     number(row["shear"]), deflection])
    headers = ["Case", "Section", f"Axial thrust {_unit(u['section_thrust'])}",
               f"Max. moment {_unit(u['section_moment'])}", f"Mn {_unit(u['section_moment'])}", "M / Mn",
               f"Factored capacity {_unit(u['section_moment'])} (M / &phi;Mn)", f"Max. shear {_unit(u['force'])}",
               f"Head deflection {_unit(u['length'])}" + (" of the allowable (ratio)" if allowable else "")]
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


def _input_model(result: Result):
    """The input model of the run's input file, when the page can read it."""
    from .model import Model, ModelError

    if getattr(result, "input_model", None) is not None:
        return result.input_model
    if not result.source or not os.path.isfile(result.source):
        return None
    try:
        return Model.read(result.source)
    except (ModelError, OSError, ValueError):
        return None


def html(result: Result, name: str = "", model=None, date: Optional[str] = None) -> str:
    """The HTML text of the design report of `result`: the title block, the
    input (from `model`, else read from the result's input file), the soil
    profile with the pile, the responses, the demand against the capacity of
    every case, the warnings and errors, every figure and the node tables
    (folded). `date` is the date printed in the title block (default: today)."""
    title = next((line for line in result.title if line.strip()), name or "Quarn analysis")
    model = model if model is not None else _input_model(result)
    factor, depth = design.depth_unit(result)
    parts = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">',
             f"<title>{html_module.escape(title)}</title><style>{_STYLE}</style></head><body>",
             f"<h1>{html_module.escape(title)}</h1>"]
    for line in result.title[1:]:
        if line.strip():
            parts.append(f'<p class="title">{html_module.escape(line)}</p>')
    status = "ok" if result.ok else "fail"
    block = [("Input", name or result.source or "(text)"), ("Engine", result.version),
             ("Date", date or datetime.date.today().isoformat()),
             ("Units", f"{result.unit_system}; depths in {depth} throughout")]
    parts.append('<table class="title">' + "".join(
        f"<tr><th>{k}</th><td>{html_module.escape(str(v))}</td></tr>" for k, v in block) +
        f'<tr><th>Outcome</th><td><span class="{status}">{html_module.escape(result.outcome_text)}</span> '
        f"(return code {result.return_code})</td></tr></table>")
    if model is not None:
        # The input follows the title block on the first page; each later part starts a page.
        parts.append("<h2>Input summary</h2>")
        parts.append(design.input_tables(model, _table, result))
        parts.append('<h2 class="part">Soil profile and pile</h2>')
        parts.append(f"<figure>{design.profile_svg(model, result)}</figure>")
    if result.cases:
        parts.append('<h2 class="part">Summary of pile responses</h2>')
        parts.append(summary_table(result))
        allowable = None
        if model is not None and "maxDeflection" in model.options:
            allowable = model.options.maxDeflection
        parts.append("<h2>Demand and capacity</h2>")
        parts.append(demand_table(result, allowable))
    lrfd = lrfd_table(result)
    if lrfd:
        parts.append("<h2>LRFD performance by load combination</h2>")
        parts.append(lrfd)
    parts.append("<h2>Warnings</h2>")
    if result.warnings:
        for warning in result.warnings:
            times = f" ({warning.count} times)" if warning.count > 1 else ""
            parts.append(f"<p>Warning {warning.number}{times}:</p><pre>{html_module.escape(warning.text.strip())}</pre>")
    else:
        parts.append("<p>The run gave no warnings.</p>")
    if result.errors:
        parts.append("<h2>Errors</h2>")
        for error in result.errors:
            parts.append(f"<p>Error {error.number} (return code {error.code}):</p>"
                         f"<pre>{html_module.escape(result.error_text(error))}</pre>")
    elastic = [m for m in result.moment_curvature if m.nominal_moment <= 0.0 and len(m.table) > 0]
    for index, (heading, fig) in enumerate(plot.figures(result, keep_empty=True)):
        notes = elastic if heading.startswith("Moment-curvature") else []
        if fig is None and not notes:
            continue
        parts.append(f'<h2 class="part">{html_module.escape(heading)}</h2>')
        for mc in notes:
            parts.append(f"<p>Section {mc.section} is elastic: its bending stiffness is "
                         f"EI = {number(float(mc.table.bending_stiffness[0]))} "
                         f"{html_module.escape(mc.table.units['bending_stiffness'])} at every moment.</p>")
        if heading.startswith("Pile-head stiffness") and result.head_stiffness is not None:
            parts.append(f"<p>Ten load levels, fractions of the shear and the moment of load case 1, "
                         f"under an axial thrust of {number(result.head_stiffness.thrust)} "
                         f"{html_module.escape(result.units['force'])}.</p>")
        if fig is not None:
            fig.suptitle("")  # the heading above the figure names it
            parts.append(f"<figure>{_svg(fig, index)}</figure>")
    if result.cases:
        parts.append('<h2 class="part">Node tables</h2>')
        for case in result.cases:
            parts.append(design.node_table(result, case, _table))
    parts.append("</body></html>")
    return "\n".join(parts)


# The page under its earlier name.
html_page = html


def write_html(result: Result, path: str, name: str = "", model=None) -> None:
    """Write the page of `result` to `path`."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(html(result, name, model))


def write_pdf(page_path: str, pdf_path: str) -> None:
    """Print the page at `page_path` to `pdf_path` through headless Chromium
    (the paper of its locale, Letter or A4; no header or footer lines)."""
    browser = shutil.which("chromium") or "/usr/bin/chromium"
    command = [browser, "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
               "--print-to-pdf-no-header", f"--print-to-pdf={os.path.abspath(pdf_path)}",
               "file://" + os.path.abspath(page_path)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if done.returncode != 0 or not os.path.isfile(pdf_path):
        raise RuntimeError(f"chromium could not print {page_path}: {done.stderr.strip()[-400:]}")
