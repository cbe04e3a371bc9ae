"""Tables of numbers with a unit per column, and the result objects built of them.

Everything here is plain Python holding numpy arrays, so a result pickles: a Dask
worker can send it back to the client.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Dict, Iterable, List, Mapping, Optional

import numpy as np


class Table:
    """Columns of equal length, each a numpy array with a unit.

    ``table["deflection"]`` (or ``table.deflection``) is the column as a numpy
    array, ``table.units["deflection"]`` its unit ("in", "kN-m", "" for a pure
    number), ``table.columns`` the names in order.
    """

    def __init__(self, columns: Mapping[str, Iterable], units: Optional[Mapping[str, str]] = None,
                 labels: Optional[Mapping[str, str]] = None):
        self._data: Dict[str, np.ndarray] = {}
        for name, values in columns.items():
            array = np.asarray(values)
            if array.dtype.kind not in "biufUSO":
                array = array.astype(float)
            self._data[name] = array
        lengths = {len(a) for a in self._data.values()}
        if len(lengths) > 1:
            raise ValueError(f"columns of unequal length: {sorted(lengths)}")
        units = dict(units or {})
        self.units: Dict[str, str] = {name: units.get(name, "") for name in self._data}
        self.labels: Dict[str, str] = dict(labels or {})

    @property
    def columns(self) -> List[str]:
        return list(self._data)

    def __getitem__(self, name: str) -> np.ndarray:
        return self._data[name]

    def __getattr__(self, name: str) -> np.ndarray:
        data = self.__dict__.get("_data")
        if data is not None and name in data:
            return data[name]
        raise AttributeError(name)

    def __contains__(self, name: str) -> bool:
        return name in self._data

    def __len__(self) -> int:
        return len(next(iter(self._data.values()))) if self._data else 0

    def __getstate__(self):
        return self.__dict__

    def __setstate__(self, state):
        self.__dict__.update(state)

    def label(self, name: str) -> str:
        """The axis label of a column: its name in words and its unit."""
        text = self.labels.get(name, name.replace("_", " ").capitalize())
        unit = self.units.get(name, "")
        return f"{text} ({unit})" if unit else text

    def to_records(self) -> np.recarray:
        """The table as a numpy record array (one record per row)."""
        return np.rec.fromarrays([self._data[c] for c in self.columns], names=self.columns)

    def to_pandas(self):
        """The table as a pandas DataFrame; the units are in ``frame.attrs["units"]``."""
        import pandas as pd

        frame = pd.DataFrame({c: self._data[c] for c in self.columns})
        frame.attrs["units"] = dict(self.units)
        return frame

    def __repr__(self) -> str:
        cols = ", ".join(f"{c} [{u}]" if u else c for c, u in self.units.items())
        return f"<Table {len(self)} rows: {cols}>"


@dataclass
class Message:
    """A warning or an error of the engine.

    ``number`` is the engine's number (warning 3091, input error 18, runtime
    error 40), ``code`` the value the run returns for it (-3091, 118, 240),
    ``count`` how often a warning occurred, ``text`` the block the report prints."""

    number: int
    code: int
    text: str
    count: int = 1

    def __str__(self) -> str:
        return self.text.strip() or str(self.code)


@dataclass
class LoadCase:
    """The response of the pile to one load case (or LRFD load combination).

    ``nodes`` holds every node, head to tip: depth, deflection, moment, shear,
    slope, stress, bending_stiffness, soil_reaction, soil_modulus (the secant
    modulus of the final p-y spring), spring (Es*h), distributed_load, section
    and layer. ``head`` holds the computed head values (deflection, slope,
    shear, moment, axial), ``maxima`` the largest moment and shear (signed) and
    their depths. The two prescribed head values are condition1 and condition2,
    with their names ("Shear", "Moment") and unit labels."""

    number: int
    name: str
    lrfd: bool
    load_type: int
    load_type_text: str
    condition1: float
    condition2: float
    head: Dict[str, float]
    nodes: Table
    maxima: Dict[str, float]
    section_maxima: Table
    iterations: int
    converged: bool
    zero_deflection_points: int
    condition1_name: str = ""
    condition1_unit: str = ""
    condition2_name: str = ""
    condition2_unit: str = ""

    @property
    def label(self) -> str:
        return f"{self.number}: {self.name}" if self.name else f"Load case {self.number}"


@dataclass
class MomentCurvature:
    """The moment-curvature table (curvature, moment, bending_stiffness) of one
    pile section under one axial thrust, with its nominal moment capacity Mn."""

    section: int
    axial_thrust: float
    nominal_moment: float
    nominal_moment_strain: float
    table: Table
    flags: List[str]


@dataclass
class PyCurve:
    """A p-y curve printed at a requested depth (columns y and p), with the layer
    and the display name of its criterion (and the criterion's key)."""

    depth: float
    layer: int
    criterion: str
    table: Table
    key: str = ""


@dataclass
class HeadStiffness:
    """The pile-head stiffness terms K22, K23, K32, K33 at ten load levels."""

    status: str
    thrust: float
    table: Table


@dataclass
class LengthStudy:
    """Pile-head deflection (and moment, shear) against pile length for one load case."""

    load_case: int
    table: Table


@dataclass
class SoilLayer:
    """A layer of the soil profile: its p-y criterion (display name, code and the
    input's key) and the depths of its top and bottom below the pile head, in
    the unit of the node depths."""

    layer: int
    criterion: str
    criterion_code: int
    top: float
    bottom: float
    key: str = ""


@dataclass
class Result:
    """What one analysis gives: tables per load case, the summary, the section
    curves, the p-y curves, the pile-head stiffness and the length study when
    asked for, the warnings, and the unit of every quantity (``units``).
    ``outcome`` is "normal", "warnings", "input error", "runtime error" or
    "soil lookup error"."""

    return_code: int
    outcome_text: str
    version: str
    title: List[str]
    units: Dict[str, str]
    lrfd: bool
    bending_stiffness_only: bool
    cases: List[LoadCase]
    summary: Table
    lrfd_performance: Optional[Table]
    moment_curvature: List[MomentCurvature]
    soil_layers: List[SoilLayer]
    py_curves: List[PyCurve]
    head_stiffness: Optional[HeadStiffness]
    length_studies: List[LengthStudy]
    warnings: List[Message]
    errors: List[Message]
    report_text: str = ""
    plot_text: str = ""
    message_text: str = ""
    outcome: str = ""
    source: str = ""
    section_depths: List[float] = field(default_factory=list)

    @property
    def ok(self) -> bool:
        return self.return_code <= 0

    @property
    def unit_system(self) -> str:
        return self.units.get("name", "")

    @property
    def ground_surface(self) -> Optional[float]:
        """Depth of the ground surface below the pile head (node depth units)."""
        return self.soil_layers[0].top if self.soil_layers else None

    @property
    def pile_length(self) -> Optional[float]:
        """Pile length in node depth units (the depth of the tip node)."""
        return float(self.cases[0].nodes.depth[-1]) if self.cases else None

    def section_boundaries(self) -> List[float]:
        """Depths (node depth units) where one pile section ends and the next begins:
        the section depths of the engine's result, else halfway between the last
        node of one section and the first node of the next."""
        if self.section_depths:
            return list(self.section_depths)
        if not self.cases:
            return []
        nodes = self.cases[0].nodes
        change = np.nonzero(np.diff(nodes.section) != 0)[0]
        return [0.5 * (nodes.depth[i] + nodes.depth[i + 1]) for i in change]

    def error_text(self, error: Message) -> str:
        """What the report says about `error`: its numbered block as the engine
        wrote it (what was wrong and what to do), else the line that says how
        the run ended."""
        return error.text.strip()

    def case(self, number: int) -> LoadCase:
        for case in self.cases:
            if case.number == number:
                return case
        raise KeyError(f"no load case {number}")

    def save_report(self, path: str) -> None:
        """Write the fixed-format report of the run to `path`."""
        with open(path, "w", encoding="latin-1", newline="") as out:
            out.write(self.report_text)
