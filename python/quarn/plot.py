"""Figures of a Quarn result, drawn with matplotlib.

Every function returns a `matplotlib.figure.Figure` (or None when the result
holds nothing to draw) made without pyplot, so it works headless and inside
notebooks alike; save it with ``fig.savefig("profiles.png")``.

- `profiles`: deflection, bending moment, shear force and soil reaction along
  the pile, every load case overlaid, depth downward, the ground surface and
  the layer boundaries marked;
- `py_curves`: the p-y curves at the requested depths;
- `moment_curvature`: moment against curvature and bending stiffness against
  moment of every section and axial thrust, the nominal capacity Mn marked;
- `head_stiffness`: the pile-head stiffness terms against load level;
- `length_study`: pile-head deflection against pile length.
"""

from __future__ import annotations

import re

from typing import Iterable, List, Optional, Sequence, Tuple

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure
from matplotlib.layout_engine import ConstrainedLayoutEngine
from matplotlib.ticker import FuncFormatter, ScalarFormatter

from ._tables import Result

_GROUND = "#8c564b"
_LAYER = "#7f7f7f"
_SECTION = "#9467bd"
_STYLES = ("-", "--", "-.", (0, (1, 1)))


def _figure(width: float, height: float, legend_rows: int = 0) -> Figure:
    """A figure laid out by constrained layout, with room at the bottom for a
    figure legend of `legend_rows` rows."""
    fig = Figure(figsize=(width, height))
    FigureCanvasAgg(fig)
    bottom = (0.28 * legend_rows + 0.08) / height if legend_rows else 0.0
    fig.set_layout_engine(ConstrainedLayoutEngine(rect=(0.0, bottom, 1.0, 1.0 - bottom)))
    return fig


def _figure_legend(fig: Figure, handles, labels, columns: int) -> None:
    fig.legend(handles, labels, loc="lower center", ncol=columns, fontsize=8, frameon=False)


def _label(ax, which: str, text: str, unit: str, *values) -> None:
    """Label an axis with its quantity and unit. Large or small numbers get a
    power of ten (a multiple of three) in the label, "Bending moment M
    (10^6 in-lbs)", so that the ticks read 0, 1, 2 rather than 2000000; the
    plotted data stay in the unit of the result."""
    data = np.concatenate([np.ravel(np.asarray(v, dtype=float)) for v in values]) if values else np.zeros(1)
    data = data[np.isfinite(data)]
    largest = float(np.max(np.abs(data))) if data.size else 0.0
    power = 0
    if largest >= 1e4 or 0.0 < largest < 1e-2:
        power = int(np.floor(np.log10(largest) / 3.0)) * 3
    axis = ax.xaxis if which == "x" else ax.yaxis
    if power:
        scale = 10.0 ** power
        axis.set_major_formatter(FuncFormatter(lambda v, _pos: f"{v / scale:g}".replace("-", "\u2212")))
        unit = f"$10^{{{power}}}$ {unit}".strip()
    else:
        axis.set_major_formatter(ScalarFormatter(useOffset=False))
    unit = re.sub(r"\^(\d)", r"$^\1$", unit)  # in^2 as a superscript
    axis.set_label_text(f"{text} ({unit})" if unit else text)
    # A quantity that barely changes is drawn as the flat line it is, not as
    # round-off magnified to fill the axis.
    if data.size and largest > 0.0 and float(np.ptp(data)) < 1e-4 * largest:
        middle = float(np.mean(data))
        (ax.set_xlim if which == "x" else ax.set_ylim)(middle - 0.1 * abs(middle), middle + 0.1 * abs(middle))


def depth_scale(result: Result) -> Tuple[float, str]:
    """Factor and unit that turn node depths into the depth shown on the axes:
    feet for inch results (a pile is measured in feet), else the result's unit."""
    unit = result.units.get("length", "")
    if unit == "in":
        return 1.0 / 12.0, "ft"
    return 1.0, unit


def _mark_profile(ax, result: Result, factor: float, label: bool) -> None:
    """Ground surface, layer boundaries and section boundaries on a depth axis."""
    length = (result.pile_length or 0.0) * factor
    ground = result.ground_surface
    if ground is not None:
        ax.axhline(ground * factor, color=_GROUND, lw=1.6, zorder=1)
    for layer in result.soil_layers[1:]:
        depth = layer.top * factor
        if depth < length:
            ax.axhline(depth, color=_LAYER, lw=0.9, ls="--", zorder=1)
    for depth in result.section_boundaries():
        ax.axhline(depth * factor, color=_SECTION, lw=0.9, ls=":", zorder=1)
    if label:
        # The soil layers named at the left edge of the first panel, just below their tops.
        for layer in result.soil_layers:
            top = max(layer.top * factor, 0.0)
            if top < length:
                ax.annotate(f"Layer {layer.layer}: {layer.criterion}", xy=(0.02, top), xycoords=("axes fraction", "data"),
                            xytext=(0, -3), textcoords="offset points", va="top", fontsize=7.5, color="#555555")


def profiles(result: Result, cases: Optional[Sequence[int]] = None) -> Optional[Figure]:
    """Deflection, moment, shear and soil reaction along the pile, load cases overlaid."""
    chosen = [c for c in result.cases if cases is None or c.number in cases]
    if not chosen:
        return None
    factor, depth_unit = depth_scale(result)
    entries = len(chosen) + 2 + (1 if result.section_boundaries() else 0)
    columns = min(entries, 4)
    fig = _figure(11.0, 6.4, legend_rows=(entries + columns - 1) // columns)
    axes = fig.subplots(1, 4, sharey=True)
    quantities = ("deflection", "moment", "shear", "soil_reaction")
    for ax, name in zip(axes, quantities):
        for index, case in enumerate(chosen):
            nodes = case.nodes
            # Line styles as well as colours: cases of nearly equal loads lie on top of each other.
            ax.plot(nodes[name], nodes.depth * factor, lw=1.5, ls=_STYLES[index % len(_STYLES)], label=case.label)
        ax.axvline(0.0, color="black", lw=0.6)
        nodes = chosen[0].nodes
        _label(ax, "x", nodes.labels[name], nodes.units[name], *[c.nodes[name] for c in chosen])
        ax.grid(True, lw=0.4, alpha=0.5)
        _mark_profile(ax, result, factor, label=(name == "deflection"))
    length = (result.pile_length or 0.0) * factor
    # A margin above the head and below the tip keeps a ground surface at the head visible.
    margin = 0.02 * length if length > 0 else 0.1
    axes[0].set_ylim(length + margin, min(0.0, (result.ground_surface or 0.0) * factor) - margin)
    axes[0].set_ylabel(f"Depth below pile head ({depth_unit})")
    handles, labels = axes[0].get_legend_handles_labels()
    handles += [_line(_GROUND, "-"), _line(_LAYER, "--")]
    labels += ["Ground surface", "Layer boundary"]
    if result.section_boundaries():
        handles.append(_line(_SECTION, ":"))
        labels.append("Section boundary")
    _figure_legend(fig, handles, labels, columns)
    fig.suptitle("Pile response along the pile")
    return fig


def _line(color: str, style: str):
    from matplotlib.lines import Line2D

    return Line2D([], [], color=color, ls=style, lw=1.2)


def _grid(count: int, columns: int = 3) -> Tuple[int, int]:
    columns = min(columns, count)
    return (count + columns - 1) // columns, columns


def py_curves(result: Result) -> Optional[Figure]:
    """The p-y curves at the requested depths, one panel each."""
    curves = result.py_curves
    if not curves:
        return None
    rows, columns = _grid(len(curves))
    fig = _figure(3.8 * columns + 0.6, 3.3 * rows + 0.6)
    axes = np.atleast_1d(fig.subplots(rows, columns, squeeze=False)).ravel()
    depth_factor, depth_unit = depth_scale(result)
    for ax, curve in zip(axes, curves):
        table = curve.table
        ax.plot(table.y, table.p, marker="o", ms=2.5, lw=1.4, label=curve.criterion)
        _label(ax, "x", table.labels["y"], table.units["y"], table.y)
        _label(ax, "y", table.labels["p"], table.units["p"], table.p)
        ax.set_title(f"{curve.depth * depth_factor:g} {depth_unit}: layer {curve.layer}, {curve.criterion}",
                     fontsize=9)
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        ax.grid(True, lw=0.4, alpha=0.5)
    for ax in axes[len(curves):]:
        ax.set_visible(False)
    fig.suptitle("p-y curves at the requested depths")
    return fig


def moment_curvature(result: Result) -> Optional[Figure]:
    """Moment against curvature and bending stiffness against moment for every
    nonlinear section and axial thrust, with the nominal moment capacity Mn marked."""
    # Sections with a nominal capacity: an elastic section has a straight line of
    # constant EI over an arbitrary range, which says nothing a figure could add.
    tables = [m for m in result.moment_curvature if len(m.table) > 0 and m.nominal_moment > 0.0]
    if not tables:
        return None
    columns = 2
    fig = _figure(11.0, 5.0, legend_rows=(len(tables) + 1 + columns - 1) // columns)
    left, right = fig.subplots(1, 2)
    thrust_unit = result.units.get("section_thrust", "")
    moment_unit = tables[0].table.units["moment"]
    for index, mc in enumerate(tables):
        color = f"C{index % 10}"
        table = mc.table
        label = (f"Section {mc.section}, thrust {mc.axial_thrust:g} {thrust_unit}: "
                 f"Mn = {mc.nominal_moment:.6g} {moment_unit}")
        left.plot(table.curvature, table.moment, color=color, lw=1.5, label=label)
        right.plot(table.moment, table.bending_stiffness, color=color, lw=1.5, label=label)
        # Mn: a dashed level on the moment-curvature curve, a dashed vertical on EI against M.
        left.axhline(mc.nominal_moment, color=color, lw=0.9, ls="--")
        right.axvline(mc.nominal_moment, color=color, lw=0.9, ls="--")
    first = tables[0].table
    curvatures = [m.table.curvature for m in tables]
    moments = [m.table.moment for m in tables]
    stiffnesses = [m.table.bending_stiffness for m in tables]
    _label(left, "x", first.labels["curvature"], first.units["curvature"], *curvatures)
    _label(left, "y", first.labels["moment"], first.units["moment"], *moments)
    _label(right, "x", first.labels["moment"], first.units["moment"], *moments)
    _label(right, "y", first.labels["bending_stiffness"], first.units["bending_stiffness"], *stiffnesses)
    for ax in (left, right):
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        ax.grid(True, lw=0.4, alpha=0.5)
    handles, labels = left.get_legend_handles_labels()
    handles.append(_line("black", "--"))
    labels.append("Nominal moment capacity Mn")
    _figure_legend(fig, handles, labels, columns)
    fig.suptitle("Moment-curvature and bending stiffness of the pile sections")
    return fig


def head_stiffness(result: Result) -> Optional[Figure]:
    """The pile-head stiffness terms K22 and K32 against the shear of the load
    level, K23 and K33 against its moment."""
    stiffness = result.head_stiffness
    if stiffness is None or len(stiffness.table) == 0:
        return None
    table = stiffness.table
    fig = _figure(9.0, 6.4)
    axes = fig.subplots(2, 2)
    for ax, (term, load) in zip(axes.ravel(), (("K22", "shear"), ("K23", "moment"), ("K32", "shear"),
                                               ("K33", "moment"))):
        ax.plot(table[load], table[term], marker="o", ms=3, lw=1.4, label=term)
        _label(ax, "x", f"Pile-head {load} of the load level", table.units[load], table[load])
        _label(ax, "y", term, table.units[term], table[term])
        ax.grid(True, lw=0.4, alpha=0.5)
    fig.suptitle(f"Pile-head stiffness terms against load level (axial thrust {stiffness.thrust:g} "
                 f"{result.units.get('force', '')})")
    return fig


def length_study(result: Result) -> Optional[Figure]:
    """Pile-head deflection against pile length of every case that asked for it."""
    studies = [s for s in result.length_studies if len(s.table) > 0]
    if not studies:
        return None
    fig = _figure(7.0, 4.6)
    ax = fig.subplots()
    for study in studies:
        table = study.table
        order = np.argsort(table.pile_length)
        ax.plot(table.pile_length[order], table.head_deflection[order], marker="o", ms=3, lw=1.4,
                label=result.case(study.load_case).label if study.load_case <= len(result.cases)
                else f"Load case {study.load_case}")
    table = studies[0].table
    _label(ax, "x", "Pile length", table.units["pile_length"], *[s.table.pile_length for s in studies])
    _label(ax, "y", "Pile-head deflection", table.units["head_deflection"],
           *[s.table.head_deflection for s in studies])
    ax.grid(True, lw=0.4, alpha=0.5)
    ax.legend(fontsize=8)
    fig.suptitle("Pile-head deflection against pile length")
    return fig


def figures(result: Result, keep_empty: bool = False) -> List[Tuple[str, Optional[Figure]]]:
    """Every figure the result holds, with its heading, in report order (with
    `keep_empty`, also the headings without a figure, paired with None)."""
    drawn = [("Pile response along the pile", profiles(result)),
             ("p-y curves at the requested depths", py_curves(result)),
             ("Moment-curvature and bending stiffness", moment_curvature(result)),
             ("Pile-head stiffness terms", head_stiffness(result)),
             ("Pile-head deflection against pile length", length_study(result))]
    return [(title, fig) for title, fig in drawn if fig is not None or keep_empty]
