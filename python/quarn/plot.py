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

from typing import Iterable, List, Optional, Sequence, Tuple

import numpy as np
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure
from matplotlib.ticker import ScalarFormatter

from ._tables import Result

_GROUND = "#8c564b"
_LAYER = "#7f7f7f"
_SECTION = "#9467bd"


def _figure(width: float, height: float) -> Figure:
    fig = Figure(figsize=(width, height), layout="constrained")
    FigureCanvasAgg(fig)
    return fig


def _formatter() -> ScalarFormatter:
    formatter = ScalarFormatter(useMathText=True)
    formatter.set_powerlimits((-3, 4))
    return formatter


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
                            xytext=(0, -3), textcoords="offset points", va="top", fontsize=7, color=_LAYER)


def profiles(result: Result, cases: Optional[Sequence[int]] = None) -> Optional[Figure]:
    """Deflection, moment, shear and soil reaction along the pile, load cases overlaid."""
    chosen = [c for c in result.cases if cases is None or c.number in cases]
    if not chosen:
        return None
    factor, depth_unit = depth_scale(result)
    fig = _figure(11.0, 6.2)
    axes = fig.subplots(1, 4, sharey=True)
    quantities = ("deflection", "moment", "shear", "soil_reaction")
    for ax, name in zip(axes, quantities):
        for case in chosen:
            nodes = case.nodes
            ax.plot(nodes[name], nodes.depth * factor, lw=1.5, label=case.label)
        ax.axvline(0.0, color="black", lw=0.6)
        ax.set_xlabel(chosen[0].nodes.label(name))
        ax.xaxis.set_major_formatter(_formatter())
        ax.grid(True, lw=0.4, alpha=0.5)
        _mark_profile(ax, result, factor, label=(name == "deflection"))
    length = (result.pile_length or 0.0) * factor
    axes[0].set_ylim(length * 1.02 if length > 0 else 1.0, min(0.0, (result.ground_surface or 0.0) * factor))
    axes[0].set_ylabel(f"Depth below pile head ({depth_unit})")
    handles, labels = axes[0].get_legend_handles_labels()
    handles += [_line(_GROUND, "-"), _line(_LAYER, "--")]
    labels += ["Ground surface", "Layer boundary"]
    if result.section_boundaries():
        handles.append(_line(_SECTION, ":"))
        labels.append("Section boundary")
    fig.legend(handles, labels, loc="outside lower center", ncol=min(len(labels), 5), fontsize=8, frameon=False)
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
        ax.plot(table.y, table.p, marker="o", ms=2.5, lw=1.4)
        ax.set_xlabel(table.label("y"))
        ax.set_ylabel(table.label("p"))
        ax.set_title(f"{curve.depth * depth_factor:g} {depth_unit}: layer {curve.layer}, {curve.criterion}",
                     fontsize=9)
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        ax.xaxis.set_major_formatter(_formatter())
        ax.yaxis.set_major_formatter(_formatter())
        ax.grid(True, lw=0.4, alpha=0.5)
    for ax in axes[len(curves):]:
        ax.set_visible(False)
    fig.suptitle("p-y curves at the requested depths")
    return fig


def moment_curvature(result: Result) -> Optional[Figure]:
    """Moment against curvature and bending stiffness against moment for every
    section and axial thrust, with the nominal moment capacity Mn marked."""
    tables = [m for m in result.moment_curvature if len(m.table) > 0]
    if not tables:
        return None
    fig = _figure(11.0, 4.8)
    left, right = fig.subplots(1, 2)
    thrust_unit = result.units.get("section_thrust", "")
    moment_unit = tables[0].table.units["moment"]
    for index, mc in enumerate(tables):
        color = f"C{index % 10}"
        table = mc.table
        label = f"Section {mc.section}, thrust {mc.axial_thrust:g} {thrust_unit}"
        left.plot(table.curvature, table.moment, color=color, lw=1.5, label=label)
        right.plot(table.moment, table.bending_stiffness, color=color, lw=1.5, label=label)
        if mc.nominal_moment > 0.0:
            # Mn: a dashed level on the moment-curvature curve, a dashed vertical on EI against M.
            left.axhline(mc.nominal_moment, color=color, lw=0.9, ls="--")
            right.axvline(mc.nominal_moment, color=color, lw=0.9, ls="--")
            left.annotate(f"Mn = {mc.nominal_moment:.6g} {moment_unit}", xy=(1.0, mc.nominal_moment),
                          xycoords=("axes fraction", "data"), xytext=(-4, 3), textcoords="offset points",
                          ha="right", va="bottom", fontsize=8, color=color)
    left.set_xlabel(tables[0].table.label("curvature"))
    left.set_ylabel(tables[0].table.label("moment"))
    right.set_xlabel(tables[0].table.label("moment"))
    right.set_ylabel(tables[0].table.label("bending_stiffness"))
    for ax in (left, right):
        ax.set_xlim(left=0.0)
        ax.set_ylim(bottom=0.0)
        ax.xaxis.set_major_formatter(_formatter())
        ax.yaxis.set_major_formatter(_formatter())
        ax.grid(True, lw=0.4, alpha=0.5)
    handles, labels = left.get_legend_handles_labels()
    handles.append(_line("black", "--"))
    labels.append("Nominal moment capacity Mn")
    fig.legend(handles, labels, loc="outside lower center", ncol=min(len(labels), 3), fontsize=8, frameon=False)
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
        ax.plot(table[load], table[term], marker="o", ms=3, lw=1.4)
        ax.set_xlabel(f"Pile-head {load} of the load level ({table.units[load]})")
        ax.set_ylabel(f"{term} ({table.units[term]})")
        ax.xaxis.set_major_formatter(_formatter())
        ax.yaxis.set_major_formatter(_formatter())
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
    ax.set_xlabel(f"Pile length ({table.units['pile_length']})")
    ax.set_ylabel(f"Pile-head deflection ({table.units['head_deflection']})")
    ax.yaxis.set_major_formatter(_formatter())
    ax.grid(True, lw=0.4, alpha=0.5)
    ax.legend(fontsize=8)
    fig.suptitle("Pile-head deflection against pile length")
    return fig


def figures(result: Result) -> List[Tuple[str, Figure]]:
    """Every figure the result holds, with its heading, in report order."""
    drawn = [("Pile response along the pile", profiles(result)),
             ("p-y curves at the requested depths", py_curves(result)),
             ("Moment-curvature and bending stiffness", moment_curvature(result)),
             ("Pile-head stiffness terms", head_stiffness(result)),
             ("Pile-head deflection against pile length", length_study(result))]
    return [(title, fig) for title, fig in drawn if fig is not None]
