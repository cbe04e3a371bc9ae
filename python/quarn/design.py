"""The parts of the design report that the result's figures do not show: the
input as tables, the soil profile drawn with the pile, the demand against the
capacity of every load case and the node tables, all in one depth unit.

The input comes from the input model (`quarn.Model`), its labels and units
from the engine's description of every field."""

from __future__ import annotations

import html
from typing import Dict, List, Optional, Sequence, Tuple

import numpy as np

from ._tables import LoadCase, MomentCurvature, Result

# Unit pairs of the result (moment, force) and of the section tables (in-kip,
# kips); the same unit converts by 1.
_CONVERSIONS = {("in-lbs", "in-kip"): 1e-3, ("lbs", "kips"): 1e-3}


def convert(unit: str, to: str) -> Optional[float]:
    """The factor from `unit` to `to`, None when the two are not known to compare."""
    if unit == to:
        return 1.0
    return _CONVERSIONS.get((unit, to))


def depth_unit(result: Result) -> Tuple[float, str]:
    """The one depth unit of the page: feet or metres, the unit of the input's
    pile and layer depths (node depths in inches are shown in feet)."""
    from .plot import depth_scale

    return depth_scale(result)


def _esc(text) -> str:
    return html.escape(str(text))


# --- Demand and capacity ------------------------------------------------------


def section_capacity(result: Result, section: int, thrust: float) -> Optional[MomentCurvature]:
    """The moment-curvature table of `section` at the axial thrust nearest `thrust`
    (section thrust units): the engine computes one at each case's thrust."""
    tables = [m for m in result.moment_curvature if m.section == section]
    if not tables:
        return None
    return min(tables, key=lambda m: abs(m.axial_thrust - thrust))


def demand_rows(result: Result) -> List[Dict[str, object]]:
    """One row per load case and pile section: the largest moment in the section
    and the section's nominal moment at the case's axial thrust (section moment
    units), their ratio, the factored capacity of an LRFD combination, the
    largest shear and the head deflection against the allowable deflection."""
    u = result.units
    to_moment = convert(u["moment"], u["section_moment"])
    to_thrust = convert(u["force"], u["section_thrust"])
    lrfd = result.lrfd_performance
    rows = []
    for case in result.cases:
        maxima = case.section_maxima
        for i in range(len(maxima)):
            section = int(maxima.section[i])
            thrust = case.head["axial"] * to_thrust if to_thrust is not None else np.nan
            table = section_capacity(result, section, thrust)
            moment = abs(float(maxima.moment[i])) * to_moment if to_moment is not None else np.nan
            nominal = table.nominal_moment if table is not None and table.nominal_moment > 0.0 else np.nan
            factored = np.nan
            if lrfd is not None and case.lrfd:
                match = [k for k in range(len(lrfd)) if int(lrfd.combination[k]) == case.number
                         and int(lrfd.section[k]) == section]
                if match:
                    factored = float(lrfd.factored_capacity[match[0]])
            rows.append({"case": case, "section": section, "thrust": table.axial_thrust if table else np.nan,
                         "moment": moment, "nominal": nominal, "ratio": moment / nominal,
                         "factored": factored, "factored_ratio": moment / factored,
                         "shear": abs(float(maxima.shear[i])), "deflection": abs(case.head["deflection"])})
    return rows


# --- The input as tables ----------------------------------------------------


def _value(value, unit: str) -> str:
    from .report import number

    def show(v) -> str:
        # Counts and codes as the input holds them (200, not 200.00).
        return f"{v:,}" if isinstance(v, int) else number(v)

    if isinstance(value, bool):
        return "yes" if value else "no"
    if isinstance(value, list) and len(value) == 2 and all(isinstance(v, (int, float)) for v in value):
        text = show(value[0]) if value[0] == value[1] else f"{show(value[0])} to {show(value[1])}"
    elif isinstance(value, (int, float)):
        text = show(value)
    else:
        return _esc(value)
    return f"{text} {_esc(unit)}" if unit else text


def _properties(record, skip: Sequence[str]) -> str:
    """The scalar fields of a record as "label value unit" lines."""
    fields = record.fields()
    lines = []
    for key, value in record.to_json().items():
        if key in skip or key not in fields or isinstance(value, dict) or (
                isinstance(value, list) and value and isinstance(value[0], dict)):
            continue
        field = fields[key]
        if field.kind == "record":
            continue
        lines.append(f"{_esc(field.label)}: {_value(value, field.unit)}")
    return "<br>".join(lines)


def _criterion_names() -> Dict[str, str]:
    """The engine's display name of each p-y criterion by its JSON key."""
    from . import _quarn

    return {c["json_key"]: c["name"] for c in _quarn.criteria().values() if c.get("json_key")}


def _named(text: str, key: str) -> str:
    """A display name with the input's key under it, smaller."""
    return f'{_esc(text)}<br><small>{_esc(key)}</small>' if text and text != key else _esc(key)


def input_tables(model, table, result: Optional[Result] = None) -> str:
    """The input summary: run options, pile sections, soil layers and loads.
    Criteria and head conditions are shown by the engine's names (from the
    result, when it is given), with the input's keys under them."""
    parts = []
    depth = model.field("soilLayers[0].top").unit if len(model.soilLayers) else ""
    top = 0.0
    rows = []
    for index, section in enumerate(model.sections):
        length = section.length or 0.0
        extra = []
        for nested in ("concrete", "reinforcement", "strands"):
            if nested in section:
                extra.append(f"<i>{nested}</i>: " + _properties(getattr(section, nested), ()).replace("<br>", "; "))
        kind = section.type + (f" ({section.shape})" if "shape" in section else "")
        rows.append([str(index + 1), _esc(kind), f"{top:g} to {top + length:g}",
                     "<br>".join([_properties(section, ("type", "shape", "length"))] + extra)])
        top += length
    parts.append("<h3>Pile sections</h3>")
    parts.append(table(["Section", "Type", f"Depth ({_esc(depth)})", "Properties"], rows, text_columns=(1, 3)))
    rows = []
    names = _criterion_names()
    for index, layer in enumerate(model.soilLayers):
        rows.append([str(index + 1), _named(names.get(layer.criterion, ""), layer.criterion),
                     f"{layer.top:g} to {layer.bottom:g}",
                     _properties(layer, ("criterion", "top", "bottom")) or "p-y curves given point by point"])
    parts.append("<h3>Soil layers</h3>")
    parts.append(table(["Layer", "p-y criterion", f"Depth ({_esc(depth)})", "Properties (top to bottom)"], rows,
                       text_columns=(1, 3)))
    if "loadCases" in model:
        # The analysed cases follow the input's, one for one, in a run of load cases.
        texts = [c.load_type_text for c in result.cases] if result is not None and not result.lrfd else []
        rows = [[str(i + 1), _named(texts[i] if i < len(texts) else "", case.headCondition),
                 _properties(case, ("headCondition",))] for i, case in enumerate(model.loadCases)]
        parts.append("<h3>Load cases</h3>")
        parts.append(table(["Case", "Head condition", "Loads"], rows, text_columns=(1, 2)))
    if "lrfdLoads" in model:
        rows = [[str(i + 1), _properties(load, ())] for i, load in enumerate(model.lrfdLoads)]
        parts.append("<h3>LRFD load groups</h3>")
        parts.append(table(["Group", "Loads"], rows, text_columns=(1,)))
        combinations = model.lrfdCombinations if "lrfdCombinations" in model else []
        rows = [[str(i + 1), _properties(c, ())] for i, c in enumerate(combinations)]
        parts.append("<h3>LRFD load combinations</h3>")
        parts.append(table(["Combination", "Factors"], rows, text_columns=(1,)))
    parts.append("<h3>Run options</h3>")
    parts.append(f"<p class=\"options\">{_properties(model.options, ())}</p>")
    return "\n".join(parts)


# --- The soil profile with the pile ------------------------------------------

_SOIL_COLOURS = {"clay": "#c9b18a", "sand": "#efd98f", "rock": "#a9a9a9", "silt": "#d8c7a0", "other": "#d6e4c8"}


def _family(criterion: str) -> str:
    name = criterion.lower()
    for family, words in (("rock", ("rock", "limestone")), ("sand", ("sand",)), ("clay", ("clay",)),
                          ("silt", ("silt", "loess", "piedmont"))):
        if any(w in name for w in words):
            return family
    return "other"


def _width(section, to_depth: float) -> float:
    """The section's width in the depth unit (diameter or width, inches or mm)."""
    for key in ("diameter", "width", "flangeWidth", "sectionDepth"):
        if key in section:
            value = getattr(section, key)
            value = value[0] if isinstance(value, list) else value
            return float(value) * to_depth
    return 0.0


def profile_svg(model, result: Result) -> str:
    """The soil layers and the pile drawn to one scale in depth and width: layer
    bands labelled with their criterion and key parameters, each pile section
    as wide as it is, casing drawn as a dark outline."""
    depth = model.field("soilLayers[0].top").unit if len(model.soilLayers) else ""
    # Section widths are in inches or millimetres, depths in feet or metres.
    to_depth = {"ft": 1.0 / 12.0, "m": 1e-3}.get(depth, 1.0)
    length = sum(s.length or 0.0 for s in model.sections if s.type != "micropile")
    bottom = max([length] + [layer.bottom for layer in model.soilLayers])
    top = min([0.0] + [layer.top for layer in model.soilLayers])
    height_px, left = 520.0, 60.0
    scale = height_px / (bottom - top) if bottom > top else 1.0
    widths = [_width(s, to_depth) for s in model.sections]
    pile_px = [w * scale for w in widths]
    column = max(pile_px + [10.0]) + 40.0
    label_x = left + column + 12.0
    total_w = label_x + 470.0

    def y(d: float) -> float:
        return 20.0 + (d - top) * scale

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" class="profile" width="{total_w:.0f}" '
           f'height="{height_px + 50:.0f}" viewBox="0 0 {total_w:.0f} {height_px + 50:.0f}" '
           f'font-family="DejaVu Sans, Arial, sans-serif" font-size="11">']
    names = _criterion_names()
    for index, layer in enumerate(model.soilLayers):
        colour = _SOIL_COLOURS[_family(layer.criterion)]
        out.append(f'<rect x="{left}" y="{y(layer.top):.1f}" width="{column:.1f}" '
                   f'height="{max(y(layer.bottom) - y(layer.top), 0.5):.1f}" fill="{colour}" stroke="#777" '
                   f'stroke-width="0.6"><title>Layer {index + 1}</title></rect>')
        key = _key_parameter(layer)
        name = names.get(layer.criterion, "")
        key = f"{_esc(name)}: {key}" if name and key else (_esc(name) or key)
        out.append(f'<text x="{label_x:.1f}" y="{y(layer.top) + 13:.1f}">Layer {index + 1}: '
                   f'{_esc(layer.criterion)}, {layer.top:g} to {layer.bottom:g} {_esc(depth)}</text>')
        if key:
            out.append(f'<text x="{label_x:.1f}" y="{y(layer.top) + 26:.1f}" fill="#444">{key}</text>')
    out.append(f'<line x1="{left - 6}" x2="{left + column + 6:.1f}" y1="{y(0):.1f}" y2="{y(0):.1f}" '
               f'stroke="#2b6a2b" stroke-width="1.6"/>')
    centre = left + column / 2.0
    at = 0.0
    for index, section in enumerate(model.sections):
        if section.type == "micropile":
            continue
        w = max(pile_px[index], 2.0)
        cased = section.type.startswith("casedShaft")
        fill = "#8a9bb0" if section.type in ("steelPipe", "elastic", "elasticPlastic") else "#bdbdbd"
        out.append(f'<rect x="{centre - w / 2:.1f}" y="{y(at):.1f}" width="{w:.1f}" '
                   f'height="{(section.length or 0.0) * scale:.1f}" fill="{fill}" '
                   f'stroke="{"#111" if cased else "#555"}" stroke-width="{2.2 if cased else 0.8}">'
                   f'<title>Section {index + 1}: {_esc(section.type)}</title></rect>')
        out.append(f'<text x="{centre + w / 2 + 4:.1f}" y="{y(at + (section.length or 0) / 2):.1f}" '
                   f'font-size="10">S{index + 1}</text>')
        at += section.length or 0.0
    # The depth axis, in the one depth unit of the page.
    step = _nice_step(bottom - top)
    tick = np.ceil(top / step) * step
    out.append(f'<line x1="{left - 6}" x2="{left - 6}" y1="{y(top):.1f}" y2="{y(bottom):.1f}" stroke="#333"/>')
    while tick <= bottom + 1e-9:
        out.append(f'<line x1="{left - 10}" x2="{left - 6}" y1="{y(tick):.1f}" y2="{y(tick):.1f}" stroke="#333"/>'
                   f'<text x="{left - 12}" y="{y(tick) + 4:.1f}" text-anchor="end">{tick:g}</text>')
        tick += step
    out.append(f'<text x="12" y="{20 + height_px / 2:.1f}" transform="rotate(-90 12 {20 + height_px / 2:.1f})" '
               f'text-anchor="middle">Depth below pile head ({_esc(depth)})</text>')
    out.append(f'<text x="{left}" y="{height_px + 42:.0f}" fill="#444">Drawn to one scale in depth and width: '
               f'1 {_esc(depth)} = {scale:.3g} px. Dark outline: steel casing.</text>')
    out.append("</svg>")
    return "".join(out)


def _nice_step(span: float) -> float:
    raw = span / 8.0 if span > 0 else 1.0
    power = 10.0 ** np.floor(np.log10(raw))
    return next(m * power for m in (1, 2, 5, 10) if m * power >= raw)


def _key_parameter(layer) -> str:
    """The strength of a layer as the drawing labels it: cohesion, friction
    angle, rock strength or subgrade modulus, top to bottom, with its unit."""
    fields = layer.fields()
    for key in ("undrainedShearStrength", "frictionAngle", "compressiveStrength", "coneTipResistance",
                "sptN60", "subgradeModulus"):
        value = getattr(layer, key) if key in layer else None
        # A zero stands for a test not made (the cone of a layer known by its SPT blow count).
        if key in fields and value is not None and any(v != 0 for v in (value if isinstance(value, list) else [value])):
            field = fields[key]
            short = {"undrainedShearStrength": "c", "frictionAngle": "phi", "compressiveStrength": "qu",
                     "coneTipResistance": "qc", "sptN60": "N60", "subgradeModulus": "k"}[key]
            return f"{short} = {_value(value, field.unit)}"
    return ""


# --- Node tables -------------------------------------------------------------

_NODE_COLUMNS = ("depth", "deflection", "slope", "moment", "shear", "soil_reaction", "bending_stiffness")


def node_table(result: Result, case: LoadCase, table) -> str:
    from .report import number

    factor, unit = depth_unit(result)
    nodes = case.nodes
    columns = [c for c in _NODE_COLUMNS if c in nodes.columns]
    headers = [f"Depth ({_esc(unit)})" if c == "depth" else f"{_esc(nodes.labels.get(c, c.replace('_', ' ')))} "
               f"({_esc(nodes.units[c])})" for c in columns]
    rows = [[number(nodes.depth[i] * factor) if c == "depth" else number(nodes[c][i]) for c in columns]
            for i in range(len(nodes))]
    name = f"Load case {case.number}" + (f", {_esc(case.name)}" if case.name else "")
    return (f"<details><summary>{name} ({len(nodes)} nodes)</summary>"
            f"{table(headers, rows)}</details>")
