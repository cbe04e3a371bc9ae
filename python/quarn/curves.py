"""Pile-head response curves: the response of one load case as its head load grows.

>>> import quarn
>>> c = quarn.curve("examples/soft-clay-pipe-pile.qin", max_factor=10)
>>> c.limit, c.limit_text                       # why the curve ended
>>> c["headDeflection"], c.units["headDeflection"]  # numpy array, "in"
>>> c.plot()                                     # head load against head deflection

Both head conditions of the case are multiplied by a load factor that grows from
0 to ``max_factor`` in ``steps`` equal steps (a rotational stiffness stays as it
is), each factor a complete run of the input reduced to that case. Where a run
fails (no convergence, the input's excess-deflection limit, buckling) or passes
a limit (``allowable_deflection``, a section's nominal moment) the step is
halved ``refinements`` times, so the curve ends close to the limit.
"""

from __future__ import annotations

import dataclasses
import json
import os
from typing import Dict, List, Optional, Union

import numpy as np


@dataclasses.dataclass
class ResponseCurve:
    """A response curve: columns of equal length, one entry per load factor."""

    return_code: int
    limit: str            # "maximumLoad", "notConverged", "deflection", "nominalMoment", "buckling", ...
    limit_text: str       # the reason in words (the failing run's problem, or the section and its Mn)
    limit_factor: float   # the smallest factor found beyond the limit (0 when none was met)
    load_case: int
    load_type: int
    load_type_text: str
    axial_thrust: float
    columns: Dict[str, np.ndarray]
    labels: Dict[str, str]
    units: Dict[str, str]

    def __getitem__(self, name: str) -> np.ndarray:
        return self.columns[name]

    def __len__(self) -> int:
        return len(self.columns["factor"])

    @property
    def names(self) -> List[str]:
        return list(self.columns)

    def to_frame(self):
        """The curve as a pandas DataFrame, the columns labelled with their units."""
        import pandas as pd

        return pd.DataFrame({self._heading(n): v for n, v in self.columns.items()})

    def _heading(self, name: str) -> str:
        unit = self.units.get(name, "")
        return f"{self.labels.get(name, name)} ({unit})" if unit else self.labels.get(name, name)

    def plot(self, x: str = "headDeflection", y: str = "condition1", ax=None, label: Optional[str] = None):
        """Draws one column against another (by default the first head condition,
        usually the shear, against the head deflection) and marks the limit."""
        import matplotlib.pyplot as plt

        if ax is None:
            _, ax = plt.subplots(figsize=(5.5, 4.0))
        xs, ys = np.abs(self.columns[x]), np.abs(self.columns[y])
        ax.plot(xs, ys, "o-", ms=3, label=label or f"case {self.load_case}")
        if self.limit != "maximumLoad" and len(xs):
            ax.plot(xs[-1:], ys[-1:], "x", ms=9, color="#c0392b")
            ax.annotate(_short(self.limit), (xs[-1], ys[-1]), textcoords="offset points", xytext=(6, -12),
                        fontsize=8, color="#c0392b")
        ax.set_xlabel(self._heading(x))
        ax.set_ylabel(self._heading(y))
        ax.grid(True, alpha=0.3)
        return ax


_LIMIT_WORDS = {"notConverged": "no convergence", "deflection": "deflection limit",
                "nominalMoment": "nominal moment", "buckling": "buckling", "otherError": "run error"}


def _short(limit: str) -> str:
    return _LIMIT_WORDS.get(limit, limit)


def curve(source: Union[str, os.PathLike, dict], *, case: int = 1, max_factor: float = 5.0, steps: int = 20,
          refinements: int = 6, allowable_deflection: Optional[float] = None,
          stop_at_nominal_moment: bool = True, check: bool = True) -> ResponseCurve:
    """The response curve of load case ``case`` of an input (a path, the input
    text, or the JSON input model as a dictionary).

    Raises ValueError for options out of range or an input without load cases
    (LRFD), and `quarn.QuarnError`-like ValueError when the input has an error
    or the case fails without load (unless ``check`` is False: the curve is
    then returned without points, with its return code and reason)."""
    from . import _quarn, _input_text

    text = json.dumps(source) if isinstance(source, dict) else _input_text(source)
    raw = json.loads(_quarn.response_curve(text, case, float(max_factor), int(steps), int(refinements),
                                           allowable_deflection, bool(stop_at_nominal_moment)))
    points = raw["points"]
    columns = {c["name"]: np.asarray(points[c["name"]], dtype=float) for c in raw["columns"]}
    columns["iterations"] = np.asarray(points["iterations"], dtype=int)
    labels = {c["name"]: c["label"] for c in raw["columns"]}
    labels["iterations"] = "Iterations"
    units = {c["name"]: c["unit"] for c in raw["columns"]}
    result = ResponseCurve(raw["returnCode"], raw["limit"], raw["limitText"], raw["limitFactor"], raw["loadCase"],
                           raw["loadType"], raw["loadTypeText"], raw["axialThrust"], columns, labels, units)
    if check and len(result) == 0:
        raise ValueError(f"no curve (return code {result.return_code}): {result.limit_text}")
    return result
