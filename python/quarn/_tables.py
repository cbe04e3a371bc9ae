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
    """A warning or an error of the engine: its number and its text."""

    number: int
    text: str

    def __str__(self) -> str:
        return f"{self.number}: {self.text}"


@dataclass
class LoadCase:
    """The response of the pile to one load case (or LRFD load combination)."""

    number: int
    name: str
    nodes: Table
    head: Dict[str, float]
    maxima: Dict[str, float]
    iterations: int
    converged: bool
    units: Dict[str, str] = field(default_factory=dict)
    springs: Optional[Table] = None


@dataclass
class MomentCurvature:
    """The moment-curvature table of one pile section under one axial thrust."""

    section: int
    thrust: float
    table: Table
    nominal_moment: Optional[float]
    units: Dict[str, str] = field(default_factory=dict)


@dataclass
class PyCurve:
    """A p-y curve printed at a requested depth."""

    depth: float
    layer: int
    criterion: str
    table: Table
    units: Dict[str, str] = field(default_factory=dict)


@dataclass
class LengthStudy:
    """Pile-head deflection against pile length for one load case."""

    case: int
    table: Table


@dataclass
class SoilLayer:
    number: int
    criterion: str
    top: float
    bottom: float


@dataclass
class Result:
    """What one analysis gives: tables per load case, the summary, section
    curves, p-y curves, pile-head stiffness and length study when asked for,
    warnings, and the units of every quantity."""

    title: List[str]
    unit_system: str
    units: Dict[str, str]
    cases: List[LoadCase]
    summary: Table
    moment_curvature: List[MomentCurvature]
    py_curves: List[PyCurve]
    head_stiffness: Optional[Table]
    length_studies: List[LengthStudy]
    warnings: List[Message]
    return_code: int
    pile_length: Optional[float] = None
    ground_surface: Optional[float] = None
    layers: List[SoilLayer] = field(default_factory=list)
    section_bottoms: List[float] = field(default_factory=list)
    source: str = ""

    @property
    def lrfd(self) -> bool:
        return any(case.name for case in self.cases)

    def case(self, number: int) -> LoadCase:
        for case in self.cases:
            if case.number == number:
                return case
        raise KeyError(f"no load case {number}")
