"""Checks, their rows, and the manual they make (self-contained HTML, Markdown summary)."""
import dataclasses
import datetime
import html
import io
import math
import re

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from .references import REFERENCES  # noqa: E402

# The same run gives the same SVG: no date, a fixed salt for the ids of the figures.
plt.rcParams.update({"svg.hashsalt": "quarn-verification", "svg.fonttype": "none",
                     "font.size": 9, "axes.grid": True, "grid.alpha": 0.3,
                     "figure.dpi": 100, "lines.linewidth": 1.4})


@dataclasses.dataclass
class Row:
    """One compared number: Quarn's value beside the reference's, with the allowed difference."""
    quantity: str
    unit: str
    quarn: float
    reference: float
    tolerance: float
    scale: float = None     # the value relative differences are shown against (default: the reference)

    @property
    def difference(self):
        return self.quarn - self.reference

    @property
    def passed(self):
        d = self.difference
        return math.isfinite(d) and abs(d) <= self.tolerance


@dataclasses.dataclass
class Check:
    """One verification check of the manual."""
    id: str
    title: str
    verifies: str
    reference: str          # the source, with where in it (may hold <a href="#ref-key"> links)
    cites: list             # keys of REFERENCES
    inputs: list            # input file names (in inputs/), with how they were varied
    rows: list
    tolerance: str          # why this tolerance
    figure: str = ""        # inline SVG
    notes: str = ""
    condition: tuple = None  # (text, passed) for a check that is a yes/no fact, not a number
    study: bool = False     # an observation shown with its explanation, not a pass/fail check

    @property
    def passed(self):
        if self.study:
            return True
        ok = all(r.passed for r in self.rows)
        if self.condition is not None:
            ok = ok and self.condition[1]
        return bool(ok and (self.rows or self.condition is not None))


def cite(key, where=""):
    """A link to a reference of the bibliography, with the place in it."""
    label = {"hetenyi1946": "Hetényi (1946)", "matlock1960": "Matlock and Reese (1960)",
             "reese2001": "Reese and Van Impe (2001)", "richardson1911": "Richardson (1911)",
             "matlock1970": "Matlock (1970)", "reese1975": "Reese, Cox and Koop (1975)",
             "welch1972": "Welch and Reese (1972)", "reese1974": "Reese, Cox and Koop (1974)",
             "api2000": "API RP 2A-WSD (2000)", "reese1997": "Reese (1997)", "aci318": "ACI 318-19",
             "aashto2017": "AASHTO LRFD (2017)", "pci2010": "PCI Design Handbook (2010)",
             "georgiadis1983": "Georgiadis (1983)", "timoshenko1961": "Timoshenko and Gere (1961)",
             "rollins2005": "Rollins et al. (2005)", "reese1978": "Reese and Nyman (1978)",
             "terzaghi1955": "Terzaghi (1955)"}[key]
    return f'<a href="#ref-{key}">{label}</a>' + (f", {where}" if where else "")


def tidy(fig):
    """Few ticks, and large or small numbers with a common power of ten, so that labels do not collide."""
    from matplotlib.ticker import MaxNLocator
    for ax in fig.axes:
        if ax.get_xscale() == "linear":
            ax.xaxis.set_major_locator(MaxNLocator(4))
            ax.ticklabel_format(axis="x", style="sci", scilimits=(-2, 4), useMathText=True)
        if ax.get_yscale() == "linear":
            ax.ticklabel_format(axis="y", style="sci", scilimits=(-2, 4), useMathText=True)


def svg(fig):
    """The figure as inline SVG text (no XML prolog)."""
    tidy(fig)
    buf = io.StringIO()
    fig.savefig(buf, format="svg", bbox_inches="tight", metadata={"Date": None})
    plt.close(fig)
    text = buf.getvalue()
    text = text[text.index("<svg"):]
    # A figure scales with the page; the viewBox keeps its proportions.
    text = re.sub(r'<svg([^>]*?) width="([\d.]+)pt" height="([\d.]+)pt"',
                  r'<svg\1 class="figure" style="max-width:\2pt"', text, count=1)
    return text


def fmt(v):
    if v is None or (isinstance(v, float) and not math.isfinite(v)):
        return str(v)
    if v == 0:
        return "0"
    return f"{v:.6g}"


def _scale(r):
    return abs(r.scale) if r.scale else abs(r.reference)


def fmt_tol(r):
    rel = abs(r.tolerance) / _scale(r) if _scale(r) else None
    t = fmt(r.tolerance)
    suffix = " of the largest" if r.scale else ""
    return t + (f" ({rel:.2%}{suffix})" if rel is not None and rel < 10 else "")


def fmt_diff(r):
    d = r.difference
    rel = abs(d) / _scale(r) if _scale(r) else None
    suffix = " of the largest" if r.scale else ""
    return fmt(d) + (f" ({rel:.3%}{suffix})" if rel is not None and rel < 10 else "")


CSS = """
body{font-family:Georgia,'DejaVu Serif',serif;max-width:60em;margin:2em auto;padding:0 1.5em;color:#222;line-height:1.45}
h1{font-size:1.8em;margin-bottom:.2em} h2{border-bottom:2px solid #345;padding-bottom:.2em;margin-top:2em}
h3{margin:0 0 .4em 0;font-size:1.1em} .meta{color:#555}
.check{border:1px solid #ccd;border-left:6px solid #2a7;padding:.8em 1em;margin:1.2em 0;border-radius:3px;background:#fcfdfd}
.check.fail{border-left-color:#c33;background:#fff6f6}
.badge{float:right;font-family:sans-serif;font-size:.8em;font-weight:bold;padding:.15em .6em;border-radius:3px;color:#fff;background:#2a7}
.fail .badge{background:#c33}
.check.study{border-left-color:#789} .study .badge{background:#789}
table{border-collapse:collapse;font-size:.86em;margin:.5em 0;font-family:'DejaVu Sans',Arial,sans-serif}
th,td{border:1px solid #ccd;padding:.2em .5em;text-align:right;vertical-align:top}
th{background:#eef1f4} td.q,th.q{text-align:left}
tr.bad td{background:#fdd}
dl{margin:.3em 0} dt{font-weight:bold;float:left;clear:left;width:8.5em} dd{margin-left:9em;margin-bottom:.3em}
svg.figure{width:100%;height:auto;display:block;margin:.5em auto}
code{font-size:.9em;background:#f2f2f2;padding:0 .2em}
.summary td.q a{text-decoration:none}
ol.refs li{margin-bottom:.4em}
@media print{body{max-width:none;margin:0;font-size:10pt}.check{break-inside:avoid;page-break-inside:avoid}
 h2{break-before:page;page-break-before:always} h2.first{break-before:auto;page-break-before:auto}
 a{color:inherit;text-decoration:none} .check{background:none}}
"""


def render_html(groups, meta):
    """The manual: groups is a list of (title, introduction, [Check])."""
    checks = [c for _, _, cs in groups for c in cs if not c.study]
    failed = [c for c in checks if not c.passed]
    out = ["<!DOCTYPE html><html lang='en'><head><meta charset='utf-8'>",
           "<title>Quarn verification manual</title><style>", CSS, "</style></head><body>",
           "<h1>Quarn verification manual</h1>",
           f"<p class='meta'>Quarn engine version {html.escape(meta['version'])} · built from commit "
           f"{html.escape(meta['commit'])} · {meta['runs']} analyses · generated "
           f"{meta['date']}</p>",
           "<p>Each check sets Quarn's numbers beside an independent reference: a closed-form solution, "
           "published coefficients or formulas evaluated here, hand arithmetic or equilibrium. Every check "
           "names its source, links the input it ran (<code>quarn INPUT --json FILE</code> reproduces it), "
           "gives Quarn's value, the reference's, the difference and the tolerance, and says why that "
           "tolerance: the error of the method (the finite-difference step, estimated from two meshes), "
           "the rounding of published tables, the single-precision constants of the engine.</p>",
           f"<p><b>{len(checks) - len(failed)} of {len(checks)} checks pass.</b>"
           + (" Failed: " + ", ".join(f"<a href='#{c.id}'>{c.id}</a>" for c in failed) if failed else "")
           + "</p>", "<h2 class='first'>Contents</h2>", summary_table(groups),
           "<p>After the checks: the <a href='#closing'>closing note</a> (where Quarn and a reference differ more "
           "than one would expect, and a check shown failing) and the <a href='#references'>references</a>.</p>"]
    for gi, (title, intro, cs) in enumerate(groups, 1):
        out.append(f"<h2 id='group-{gi}'>{gi}. {html.escape(title)}</h2>{intro}")
        for c in cs:
            out.append(render_check(c))
    out.append(meta.get("closing", ""))
    out.append("<h2 id='references'>References</h2><ol class='refs'>")
    used = {k for c in checks for k in c.cites}
    for key, text in REFERENCES.items():
        if key in used:
            out.append(f"<li id='ref-{key}'>{text}</li>")
    out.append("</ol>")
    out.append("</body></html>")
    return "\n".join(out)


SENSITIVITY = 0.03


def detects(r, change=SENSITIVITY):
    """Whether the row fails when its reference is moved up or down by `change` (of the reference,
    or of the row's scale for a profile or a reference of zero)."""
    base = abs(r.scale) if r.scale else abs(r.reference)
    if base == 0:
        return False
    return abs(r.difference + change * base) > r.tolerance and abs(r.difference - change * base) > r.tolerance


def sensitivity(c):
    """'k of n': the rows of a check that a change of 3 % in their reference makes fail."""
    if c.study or not c.rows:
        return "–"
    return f"{sum(detects(r) for r in c.rows)} of {len(c.rows)}"


def worst(c):
    """The largest ratio of difference to tolerance over the rows of a check."""
    return max((abs(r.difference) / r.tolerance if r.tolerance > 0 else
                (0.0 if r.difference == 0 else math.inf)) for r in c.rows) if c.rows else 0.0


def summary_table(groups):
    rows = ["<table class='summary'><tr><th class='q'>Check</th><th class='q'>What</th>"
            "<th>Values</th><th>Largest |difference| / tolerance</th><th>Values that a 3 % change of the reference "
            "makes fail</th><th>Result</th></tr>"]
    for _, _, cs in groups:
        for c in cs:
            ratio = worst(c)
            rows.append(f"<tr><td class='q'><a href='#{c.id}'>{c.id}</a></td><td class='q'>{html.escape(c.title)}"
                        f"</td><td>{len(c.rows)}</td><td>{'–' if c.study else f'{ratio:.2f}'}</td>"
                        f"<td>{sensitivity(c)}</td>"
                        f"<td>{'study' if c.study else 'pass' if c.passed else 'FAIL'}</td></tr>")
    rows.append("</table>")
    return "".join(rows)


def render_check(c):
    cls = "check" + (" study" if c.study else "" if c.passed else " fail")
    badge = "STUDY" if c.study else "PASS" if c.passed else "FAIL"
    def link(entry):
        name, _, note = entry.partition(" ")
        base = name.split("/")[-1]
        return f"<a href='inputs/{html.escape(base)}'>{html.escape(base)}</a> {note}"
    inputs = "; ".join(link(n) for n in c.inputs)
    parts = [f"<div class='{cls}' id='{c.id}'><span class='badge'>{badge}</span>",
             f"<h3>{c.id} · {html.escape(c.title)}</h3><dl>",
             f"<dt>Verifies</dt><dd>{c.verifies}</dd>",
             f"<dt>Reference</dt><dd>{c.reference}</dd>",
             f"<dt>Input</dt><dd>{inputs or '—'}</dd>",
             f"<dt>Tolerance</dt><dd>{c.tolerance}</dd></dl>"]
    if c.condition is not None:
        parts.append(f"<p><b>{'Holds' if c.condition[1] else 'Does not hold'}:</b> {c.condition[0]}</p>")
    if c.rows and c.study:
        parts.append("<table><tr><th class='q'>Quantity</th><th class='q'>Unit</th><th>Quarn</th>"
                     "<th>Compared with</th><th>Difference</th></tr>")
        for r in c.rows:
            parts.append(f"<tr><td class='q'>{r.quantity}</td><td class='q'>{r.unit}</td><td>{fmt(r.quarn)}</td>"
                         f"<td>{fmt(r.reference)}</td><td>{fmt_diff(r)}</td></tr>")
        parts.append("</table>")
    elif c.rows:
        parts.append("<table><tr><th class='q'>Quantity</th><th class='q'>Unit</th><th>Quarn</th>"
                     "<th>Reference</th><th>Difference</th><th>Tolerance</th><th></th></tr>")
        for r in c.rows:
            parts.append(f"<tr{'' if r.passed else ' class=bad'}><td class='q'>{r.quantity}</td>"
                         f"<td class='q'>{r.unit}</td><td>{fmt(r.quarn)}</td><td>{fmt(r.reference)}</td>"
                         f"<td>{fmt_diff(r)}</td><td>{fmt_tol(r)}</td><td>{'✓' if r.passed else '✗'}</td></tr>")
        parts.append("</table>")
    if c.notes:
        parts.append(f"<p>{c.notes}</p>")
    if c.figure:
        parts.append(c.figure)
    parts.append("</div>")
    return "".join(parts)


def render_markdown(groups, meta):
    checks = [c for _, _, cs in groups for c in cs if not c.study]
    failed = [c for c in checks if not c.passed]
    lines = ["# Quarn verification summary", "",
             f"Quarn {meta['version']}, commit {meta['commit']}, {meta['runs']} analyses, {meta['date']}.", "",
             f"**{len(checks) - len(failed)} of {len(checks)} checks pass.** The full manual with references, "
             "tolerances and figures is `index.html` beside this file.", "",
             "| Check | What | Values | Largest \\|difference\\| / tolerance | Fail at a 3 % change | Result |",
             "|---|---|---:|---:|---:|---|"]
    for gi, (title, _, cs) in enumerate(groups, 1):
        for c in cs:
            ratio = worst(c)
            result = "study" if c.study else "pass" if c.passed else "**FAIL**"
            lines.append(f"| {c.id} | {c.title} | {len(c.rows)} | {'–' if c.study else f'{ratio:.2f}'} | "
                         f"{sensitivity(c)} | {result} |")
    if failed:
        lines += ["", "## Failed checks", ""]
        for c in failed:
            for r in c.rows:
                if not r.passed:
                    lines.append(f"- {c.id} {strip(r.quantity)}: Quarn {fmt(r.quarn)}, reference {fmt(r.reference)}, "
                                 f"difference {fmt(r.difference)}, tolerance {fmt(r.tolerance)} {r.unit}")
            if c.condition is not None and not c.condition[1]:
                lines.append(f"- {c.id}: does not hold: {re.sub('<[^>]+>', '', c.condition[0])}")
    return "\n".join(lines) + "\n"


def today():
    return datetime.date.today().isoformat()


def strip(text):
    """Plain text of an HTML fragment, for the console."""
    return html.unescape(re.sub(r"<[^>]+>", "", text))
