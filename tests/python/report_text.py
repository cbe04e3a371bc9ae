"""Reading numbers back from the fixed-format report, each with the half unit
of its last printed digit, so that a test can ask whether a value of the
Python result prints as the report prints it."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

NODE_COLUMNS = ("depth", "deflection", "moment", "shear", "slope", "stress", "bending_stiffness",
                "soil_reaction", "spring", "distributed_load")


@dataclass
class Printed:
    """A printed number: its value and half the unit of its last digit."""

    text: str
    value: float
    half_unit: float

    def matches(self, value: float) -> bool:
        # A hair over half a unit: the printed digits are the value rounded.
        return abs(value - self.value) <= self.half_unit * 1.0001 + 1e-300


def printed(text: str) -> Optional[Printed]:
    text = text.strip()
    if not text or "*" in text:
        return None
    mantissa, _, exponent = text.upper().partition("E")
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    scale = 10.0 ** int(exponent) if exponent else 1.0
    return Printed(text, float(text), 0.5 * 10.0 ** (-decimals) * scale)


def _fields(line: str, width: int, count: int) -> List[Optional[Printed]]:
    return [printed(line[i * width:(i + 1) * width]) for i in range(count)]


@dataclass
class CaseBlock:
    number: int
    rows: List[Dict[str, Printed]] = field(default_factory=list)
    summary: Dict[str, Printed] = field(default_factory=dict)


_SUMMARY_LINES = {
    "Pile-head deflection": "deflection", "Computed slope at pile head": "slope",
    "Maximum bending moment": "max_moment", "Maximum shear force": "max_shear",
    "Depth of maximum bending moment": "max_moment_depth", "Depth of maximum shear force": "max_shear_depth",
    "Number of iterations": "iterations", "Number of zero deflection points": "zero_deflection_points",
}


def load_cases(report: str) -> List[CaseBlock]:
    """The node table and the output summary of every load case."""
    lines = report.splitlines()
    cases: List[CaseBlock] = []
    i = 0
    while i < len(lines):
        match = re.search(r"for Lateral Loading for (?:LRFD )?Load Case Number\s+(\d+)", lines[i])
        if match:
            case = CaseBlock(int(match.group(1)))
            cases.append(case)
            while not lines[i].startswith("---------- ----------"):
                i += 1
            i += 1
            while lines[i].strip():
                values = _fields(lines[i], 11, len(NODE_COLUMNS))
                case.rows.append(dict(zip(NODE_COLUMNS, values)))
                i += 1
        elif lines[i].startswith("Output Summary for Load Case No.") and cases:
            i += 1
            while i < len(lines) and not lines[i].startswith("Number of zero"):
                name, _, rest = lines[i].partition("=")
                key = _SUMMARY_LINES.get(name.strip())
                if key:
                    cases[-1].summary[key] = printed(rest.split()[0])
                i += 1
            name, _, rest = lines[i].partition("=")
            cases[-1].summary[_SUMMARY_LINES[name.strip()]] = printed(rest.split()[0])
        i += 1
    return cases


def summary_rows(report: str) -> List[Dict[str, Printed]]:
    """Rows of the summary of pile responses (conditions, axial, deflection, maxima, rotation)."""
    lines = report.splitlines()
    start = next(i for i, line in enumerate(lines) if "Summary of Pile Response(s)" in line)
    rule = next(i for i in range(start, len(lines)) if lines[i].startswith("----  ----"))
    rows = []
    for line in lines[rule + 1:]:
        if not line.strip():
            break
        # Columns as written: I3, blank, 11-column label, two numbers of 11 after their labels, ...
        row = {
            "load_case": printed(line[0:3]),
            "condition1": printed(line[15:26]),
            "condition2": printed(line[31:42]),
            "axial_load": printed(line[42:57]),
            "head_deflection": printed(line[57:72]),
            "max_moment": printed(line[72:87]),
            "max_shear": printed(line[91:102]),
            "head_rotation": printed(line[102:117]),
        }
        rows.append(row)
    return rows


@dataclass
class PyBlock:
    depth: Printed
    layer: int
    y: List[Printed]
    p: List[Printed]


def py_curves(report: str) -> List[PyBlock]:
    """The p-y curves printed at the requested depths."""
    lines = report.splitlines()
    blocks = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("p-y Curve Computed"):
            depth = layer = None
            while not lines[i].startswith("----------------"):
                name, _, rest = lines[i].partition("=")
                if name.strip() == "Depth below pile head":
                    depth = printed(rest.split()[0])
                elif name.strip() == "Soil Layer Number":
                    layer = int(rest)
                i += 1
            i += 1
            ys, ps = [], []
            while i < len(lines) and lines[i].strip():
                y, p = lines[i].split()
                ys.append(printed(y))
                ps.append(printed(p))
                i += 1
            blocks.append(PyBlock(depth, layer, ys, ps))
        i += 1
    return blocks


@dataclass
class MomentCurvatureBlock:
    section: int
    thrust: Printed
    curvature: List[Printed] = field(default_factory=list)
    moment: List[Printed] = field(default_factory=list)
    stiffness: List[Printed] = field(default_factory=list)
    nominal_moment: Optional[Printed] = None


def moment_curvature(report: str) -> List[MomentCurvatureBlock]:
    """The moment-curvature tables and, from each section's capacity summary, Mn."""
    lines = report.splitlines()
    blocks: List[MomentCurvatureBlock] = []
    section = 0
    i = 0
    while i < len(lines):
        line = lines[i]
        match = re.match(r"Pile Section No\. (\d+):", line)
        if match:
            section = int(match.group(1))
        if line.startswith("Axial Thrust Force =") and section:
            block = MomentCurvatureBlock(section, printed(line.split("=")[1].split()[0]))
            while not lines[i].startswith(" --------------"):
                i += 1
            i += 1
            while lines[i].strip():
                values = _fields(lines[i], 15, 3)
                block.curvature.append(values[0])
                block.moment.append(values[1])
                block.stiffness.append(values[2])
                i += 1
            blocks.append(block)
        match = re.search(r"Nominal \(Unfactored\) Moment Capacity for Section\s+(\d+)", line)
        if match:
            number = int(match.group(1))
            rule = next((k for k in range(i, min(i + 12, len(lines))) if lines[k].startswith(" ----")), None)
            if rule is None:  # a summary without its table
                i += 1
                continue
            i = rule + 1
            mine = [b for b in blocks if b.section == number]
            k = 0
            while lines[i].strip():
                items = lines[i].split()
                if k < len(mine):
                    mine[k].nominal_moment = printed(items[2])
                k += 1
                i += 1
        i += 1
    return blocks


def lrfd_rows(report: str) -> List[Tuple[int, int, Optional[Printed], Printed]]:
    """Rows of the LRFD performance table: combination, section, factored capacity, maximum moment."""
    lines = report.splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if "LRFD Performance by Load Case Combination" in line)
    except StopIteration:
        return []
    rule = next(i for i in range(start, len(lines)) if lines[i].startswith("----   -------"))
    rows = []
    for line in lines[rule + 1:]:
        if not line.strip():
            break
        rows.append((int(line[0:3]), int(line[4:11]), printed(line[30:40]), printed(line[43:53])))
    return rows
